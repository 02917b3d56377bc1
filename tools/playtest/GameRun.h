#pragma once

#include "engine/core/Event.h"
#include "engine/platform/testing/TestPlatform.h"
#include "engine/scene/TypeRegistry.h"
#include "playtest/Options.h"
#include "playtest/Script.h"

#include <memory>
#include <string>
#include <vector>

namespace vesper {

class DesktopLoop;
class DesktopPlatform;
class Engine;

/// A frame was asked for after the game had quit.
struct GameHasQuit final : PlaytestFailure {
    GameHasQuit() : PlaytestFailure("the game has quit") {}
};

/// One life of the real game, on the test platform and a virtual clock. Whatever goes wrong in a frame comes out of
/// `step` as a `PlaytestFailure`. The game's own code is reached as usual, through `engine()`.
class GameRun {
public:
    /// Asks for the first scene, which wakes in the first frame.
    GameRun(const PlaytestOptions& options, PlaytestProgress& progress);
    ~GameRun();

    const PlaytestOptions& options() const { return _options; }
    PlaytestProgress& progress() { return _progress; }
    TestPlatform& platform() { return _platform; }

    /// Only with the option `inWindow`, where the game does not use `platform()`.
    DesktopLoop& loop() { return *_loop; }

    /// Runs one frame. No time passes while a load is under way.
    void step();
    /// Told the real seconds that the engine took for each frame.
    Event<double>& actionOnFrame() { return _actionOnFrame; }
    /// Virtual seconds since this life began.
    double seconds() const;
    bool hasQuit() const;
    /// False while scenes are changing, and until the new one is ready.
    bool takesInput() const;
    /// The seed of this life, which follows from the option and the number of restarts.
    std::uint64_t seed() const;

    /// Logged errors that contain `text` are expected from now on.
    void allowErrors(std::string text) { _allowed.push_back(std::move(text)); }

    /// Fails when a visible text spills out of its box.
    void checkTexts();

    /// Draws the last frame into NAME.png in the output folder and returns the file's path.
    std::string screenshot(const std::string& name);

    /// Ends the game cleanly, with its quit hooks. No frame may follow.
    void close();
    /// Starts the game again and runs the script's current line again. It dies without any clean-up, unless it had
    /// quit by itself.
    [[noreturn]] void restart();

private:
    /// Gives the real seconds that the frame took.
    double runFrame();
    bool isAllowed(std::string_view error) const;
    void throwIfTroubled();

    const PlaytestOptions& _options;
    PlaytestProgress& _progress;
    TestPlatform _platform;
    std::vector<std::string> _allowed;
    std::vector<std::string> _errors;
    EventToken _logListener{};
    Event<double> _actionOnFrame;
    TypeRegistry _types;
    std::unique_ptr<DesktopPlatform> _desktop;
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<DesktopLoop> _loop;
};

}  // namespace vesper
