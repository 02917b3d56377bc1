#pragma once

#include "engine/platform/desktop/AudioDevice.h"
#include "engine/platform/desktop/SystemOverlay.h"
#include "engine/platform/desktop/Window.h"
#include "engine/render/SdlBackend.h"

#include <chrono>

namespace vesper {

class DesktopPlatform;
class Engine;

/// Runs an engine in a window: paces its frames, feeds it the user's input, and shows and plays what it makes.
class DesktopLoop {
public:
    /// The platform and the engine must outlive the loop. Throws `std::runtime_error` when there is no display.
    DesktopLoop(DesktopPlatform& platform, Engine& engine);
    ~DesktopLoop();

    /// Returns once a quit has been asked for.
    void run();
    /// Handles the user's input until the next frame is due, and runs that frame.
    void runFrame();

    Window& window() { return _window; }
    /// How many frames have changed what the window shows.
    std::uint64_t framesPresented() const { return _framesPresented; }
    /// The real seconds that the last frame took, with its drawing.
    double lastFrameSeconds() const { return _lastFrameSeconds; }

private:
    using Time = std::chrono::steady_clock::time_point;

    void awaitFrame();
    void pumpEvents(Time until);
    void handle(const WindowEvent& event);
    void sendToGame(const WindowEvent& event);
    void sendToVideo(const WindowEvent& event);
    void fitScreen();
    void playVideo();
    void showFrame(const DrawList& list);
    void show(const DrawList& list);

    DesktopPlatform& _platform;
    Engine& _engine;
    Window _window;
    SdlBackend _backend{&_window.renderer()};
    AudioDevice _audio;
    SystemOverlay _overlay;
    Vec2 _pointer{-1};
    Time _frameStart = std::chrono::steady_clock::now();
    /// When the last frame should have started.
    Time _frameDue = _frameStart;
    Time _lastShown;
    std::uint64_t _framesPresented = 0;
    double _lastFrameSeconds = 0;
    /// Counts up to a limit from the last frame that was loading.
    int _framesSinceLoad = 0;
    /// Whether this frame follows the last one without waiting.
    bool _isRacing = true;
    /// Whether the last frame shown was what was already on the screen.
    bool _isStill = false;
};

}  // namespace vesper
