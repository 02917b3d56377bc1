#include "engine/scene/Engine.h"
#include "playtest/Commands.h"
#include "playtest/Reach.h"

namespace vesper {
namespace {

/// Plays without sense: mostly it taps live controls, since taps at random would seldom get past a menu.
class Monkey {
public:
    // It has a source of its own, so as not to disturb the game's.
    Monkey(Driver& driver, std::uint64_t seed) : _driver(driver), _random(~seed) {}

    void act() {
        static constexpr struct {
            float share;
            void (Monkey::*action)();
        } habits[] = {
            {0.50f, &Monkey::tapControl}, {0.15f, &Monkey::tapAnywhere}, {0.10f, &Monkey::drag},
            {0.03f, &Monkey::hold},       {0.07f, &Monkey::back},
        };

        float draw = _random.value();
        for (const auto& [share, action] : habits) {
            draw -= share;
            if (draw < 0) return (this->*action)();
        }
        idle();
    }

private:
    Vec2 anyPoint() { return Vec2{_random.value(), _random.value()} * engine().screenSize(); }

    Vec2 anyControl() {
        const std::vector<Vec2> points = reach::controlPoints();
        if (points.empty()) return anyPoint();
        return points[static_cast<std::size_t>(_random.range(0, static_cast<int>(points.size())))];
    }

    void tapControl() { _driver.tapAt(anyControl()); }
    void tapAnywhere() { _driver.tapAt(anyPoint()); }
    void back() { _driver.pressBack(); }
    void idle() { _driver.wait(_random.value()); }

    void hold() {
        const Vec2 point = anyControl();
        _driver.holdAt(point, _random.range(0.f, 1.5f));
    }

    /// Lets go while still moving, which flings a list.
    void drag() {
        const Vec2 from = anyControl();
        const Vec2 to = anyPoint();
        _driver.press(from);
        _driver.moveTo(mix(from, to, 0.5f));
        _driver.release(to);
    }

    Driver& _driver;
    Random _random;
};

void monkey(Driver& driver, const ScriptLine& line) {
    GameRun& game = driver.game();
    const auto frames = static_cast<std::int64_t>(line.numberAt(0));
    std::int64_t& framesDone = game.progress().workDone;
    Monkey player(driver, game.seed() + game.progress().line);
    while (framesDone < frames) {
        const std::uint64_t start = engine().clock().frame();
        try {
            player.act();
        } catch (const GameHasQuit&) {
            // It quit in the middle of a gesture, which is as good a moment as any.
        }
        framesDone += static_cast<std::int64_t>(engine().clock().frame() - start);
        if (game.hasQuit()) game.restart();
    }
}

}  // namespace

Commands monkeyCommands() {
    return {{"monkey FRAMES", monkey}};
}

}  // namespace vesper
