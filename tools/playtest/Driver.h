#pragma once

#include "engine/core/Ref.h"
#include "playtest/GameRun.h"
#include "playtest/Target.h"

#include <functional>
#include <optional>

namespace vesper {

/// The player's eyes and hands. It acts only through real pointer and key events, and every wait has a limit. Points
/// are pixels from the top-left corner, as in a screenshot. To fail, throw `PlaytestFailure`.
class Driver {
public:
    /// In virtual seconds.
    static constexpr double defaultLimit = 60;

    explicit Driver(GameRun& game) : _game(game) {}

    GameRun& game() { return _game; }

    void step() { _game.step(); }
    void wait(double seconds);
    /// Runs frames until `holds`, which may be at once. After `limit` seconds it fails with what `explain` says.
    void waitUntil(const std::function<bool()>& holds, const std::function<std::string()>& explain,
                   double limit = defaultLimit);

    /// The visible objects that match, in the order of the tree.
    std::vector<Ref<Object>> findAll(const Target& target) const;
    bool isVisible(const Target& target) const { return !findAll(target).empty(); }
    /// Where a tap would reach the target in this frame; no value when it is hidden, covered or dead.
    std::optional<Vec2> tapPoint(const Target& target) const;
    /// Why the target cannot be seen or tapped.
    std::string explain(const Target& target) const;

    // These wait until the target would really receive the pointer.
    void tap(const Target& target) { tapAt(awaitTapPoint(target)); }
    void hold(const Target& target, double seconds) { holdAt(awaitTapPoint(target), seconds); }
    void drag(const Target& target, Vec2 distance) { dragFrom(awaitTapPoint(target), distance); }
    void back();
    /// Both taps arrive in one frame.
    void tapBoth(const Target& first, const Target& second);

    // These act at once.
    void tapAt(Vec2 point) { holdAt(point, 0); }
    void holdAt(Vec2 point, double seconds);
    /// Comes to rest before letting go, so that a list moves by the distance and no further.
    void dragFrom(Vec2 point, Vec2 distance);
    void pressBack();

    // The pointer itself. Each of these runs one frame.
    void press(Vec2 point);
    void moveTo(Vec2 point);
    void release(Vec2 point);

private:
    Vec2 awaitTapPoint(const Target& target);

    GameRun& _game;
};

}  // namespace vesper
