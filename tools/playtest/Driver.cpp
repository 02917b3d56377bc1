/*
 * Plays the game as a user would, by queueing input events and stepping frames. Targets are looked
 * up among the active, visible objects and reduced to a point that a tap can reach. Every wait
 * goes through `waitUntil`, which steps until a condition holds or throws a `PlaytestFailure` that
 * says what was being waited for. Gestures mostly step once per event, so the game sees each in a
 * frame of its own.
 */
#include "playtest/Driver.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "playtest/Reach.h"
#include "playtest/Screen.h"
#include "playtest/Script.h"

#include <fmt/format.h>

namespace vesper {
namespace {

/// The clock stands still during loads, so a limit in seconds alone might never be reached.
constexpr int maxFramesWithoutTime = 20000;
/// How long a moving target is given to come to rest. Some never do.
constexpr int settlingFrames = 10;
constexpr int dragFrames = 8;
constexpr int restingFrames = 10;
/// Absorbs the rounding of a sum of frame times.
constexpr double timeSlack = 1e-6;

void push(InputEvent::Kind kind, Vec2 point) {
    engine().input().push({.kind = kind, .position = screen::flipped(point)});
}

std::vector<Ref<Object>> allMatching(const Target& target) {
    std::vector<Ref<Object>> found;
    screen::forEachObject([&](Object& object) {
        if (target.matches(object)) found.emplace_back(&object);
    });
    return found;
}

// The reason for being hidden comes first; an obstacle is looked for only when the object is
// visible but has no point to tap.
std::string stateOf(const Object& object) {
    if (const char* reason = screen::whyHidden(object)) return reason;
    return reach::pointOn(object) ? "visible" : "visible, " + reach::obstacleOf(object);
}

}  // namespace

// Without the slack, sixty frames of 1/60 s might add up to just under a second and cost one frame
// more. The limit lies a second beyond the end, so the condition is met first as long as time
// passes.
void Driver::wait(double seconds) {
    const double end = _game.seconds() + seconds - timeSlack;
    waitUntil([&] { return _game.seconds() >= end; }, [] { return "time does not pass"; }, seconds + 1);
}

// `holds` is checked once before each step, and before the limits, so a condition that is already
// true costs no frame. `awaitTapPoint` relies on this, as its condition counts its own calls.
void Driver::waitUntil(const std::function<bool()>& holds, const std::function<std::string()>& explain, double limit) {
    const double end = _game.seconds() + limit;
    for (int framesWithoutTime = 0; !holds();) {
        const double now = _game.seconds();
        if (now >= end) throw PlaytestFailure(fmt::format("timed out after {} s: {}", limit, explain()));
        if (framesWithoutTime > maxFramesWithoutTime) throw PlaytestFailure("loading never ends: " + explain());
        step();
        // Any progress of the clock starts the count again, so only an unbroken run of frames
        // without time is taken for an endless load.
        framesWithoutTime = _game.seconds() > now ? 0 : framesWithoutTime + 1;
    }
}

std::vector<Ref<Object>> Driver::findAll(const Target& target) const {
    std::vector<Ref<Object>> found;
    screen::forEachActiveObject([&](Object& object) {
        if (target.matches(object) && screen::isVisible(object)) found.emplace_back(&object);
    });
    return found;
}

// The first match with a reachable point wins, and covered ones before it are passed over. A
// target given as a point is not checked at all.
std::optional<Vec2> Driver::tapPoint(const Target& target) const {
    if (target.kind == Target::Kind::Point) return target.point;
    for (const Ref<Object>& object : findAll(target)) {
        if (const std::optional<Vec2> point = reach::pointOn(*object)) return point;
    }
    return std::nullopt;
}

std::string Driver::explain(const Target& target) const {
    constexpr std::size_t mostListed = 6;

    std::vector<Ref<Object>> matches = findAll(target);
    // With nothing visible to list, hidden and inactive matches are listed instead, each with the
    // reason why it cannot be seen.
    if (matches.empty()) matches = allMatching(target);
    if (matches.empty()) return "nothing matches " + target.describe();
    matches.resize(std::min(matches.size(), mostListed));
    std::string text = target.describe() + " matches";
    for (const Ref<Object>& object : matches) text += fmt::format("\n    {}: {}", object->path(), stateOf(*object));
    return text;
}

Vec2 Driver::awaitTapPoint(const Target& target) {
    if (target.kind == Target::Kind::Point) return target.point;

    std::optional<Vec2> point;
    int framesInReach = 0;
    const auto isReady = [&] {
        // Keeps the point of the previous check for comparison. The first check has none, so
        // finding an object takes at least one step.
        const std::optional<Vec2> before = std::exchange(point, tapPoint(target));
        framesInReach = point ? framesInReach + 1 : 0;
        // Ready when the point is the same in two checks running, or when a moving target has been
        // in reach for eleven. Losing reach sets the count back to zero.
        return point && (point == before || framesInReach > settlingFrames);
    };
    waitUntil(isReady, [&] { return explain(target); });
    return *point;
}

void Driver::back() {
    waitUntil([this] { return _game.takesInput(); }, [] { return "the scene takes no input"; });
    pressBack();
}

void Driver::tapBoth(const Target& first, const Target& second) {
    // Both points are found, first to last, before anything is pushed, as the second wait may step
    // frames. The four events then share a single step.
    for (const Vec2 point : {awaitTapPoint(first), awaitTapPoint(second)}) {
        push(InputEvent::Kind::PointerDown, point);
        push(InputEvent::Kind::PointerUp, point);
    }
    step();
}

void Driver::holdAt(Vec2 point, double seconds) {
    press(point);
    // The press itself may end the game, and then there is nothing left to wait for or to release.
    if (_game.hasQuit()) return;
    wait(seconds);
    release(point);
}

void Driver::dragFrom(Vec2 point, Vec2 distance) {
    press(point);
    // Frame 4 of 8 lies halfway, and the last one exactly at the full distance, where the release
    // follows.
    for (int frame = 1; frame <= dragFrames; ++frame)
        moveTo(point + distance * (static_cast<float>(frame) / dragFrames));
    // The pointer stays down and still for these frames, so the release does not follow directly
    // on a movement.
    for (int frame = 0; frame < restingFrames; ++frame) step();
    release(point + distance);
}

// Does not wait for the scene to take input, as `back` does. The pointer's position is passed on
// as the input reports it, without the flip that `push` applies.
void Driver::pressBack() {
    engine().input().push({.kind = InputEvent::Kind::BackKey, .position = engine().input().pointerPosition()});
    step();
}

void Driver::press(Vec2 point) {
    push(InputEvent::Kind::PointerDown, point);
    step();
}

void Driver::moveTo(Vec2 point) {
    push(InputEvent::Kind::PointerMove, point);
    step();
}

void Driver::release(Vec2 point) {
    push(InputEvent::Kind::PointerUp, point);
    step();
}

}  // namespace vesper
