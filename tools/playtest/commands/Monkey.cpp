#include "app/scenes/GameSceneManager.h"
#include "assets/R.h"
#include "dungeon/DungeonScene.h"
#include "engine/scene/Engine.h"
#include "engine/scene/World.h"
#include "playtest/Commands.h"
#include "playtest/Reach.h"
#include "playtest/Screen.h"
#include "playtest/bot/QuestBot.h"
#include "ui/dialogs/AbstractDialog.h"

#include <fmt/format.h>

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
            {0.03f, &Monkey::hold},       {0.03f, &Monkey::back},        {0.04f, &Monkey::askBot},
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

    /// The less tried of two, or the few controls that close things would keep it out of the deeper menus.
    Vec2 anyControl() {
        const std::vector<reach::Control> controls = reach::controls();
        if (controls.empty()) return anyPoint();
        const auto draw = [&] { return &controls[_random.range(0, static_cast<int>(controls.size()))]; };
        const auto tries = [this](const reach::Control* control) { return _tries[control->path]; };
        const reach::Control* control = std::ranges::min({draw(), draw()}, {}, tries);
        ++_tries[control->path];
        return control->point;
    }

    void tapControl() { _driver.tapAt(anyControl()); }
    void tapAnywhere() { _driver.tapAt(anyPoint()); }
    void idle() { _driver.wait(_random.value()); }

    /// Before the home the key quits, and a monkey that keeps starting the game sees little else.
    void back() {
        const bool mayQuit =
            GameSceneManager::isCurrentScene(R::Scene::Init) || GameSceneManager::isCurrentScene(R::Scene::Title);
        if (mayQuit && _random.value() > 0.03f) return idle();
        _driver.pressBack();
    }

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

    /// A few seconds of sense, without which it would hardly ever see the end of a quest.
    void askBot() {
        const Ref<DungeonScene> dungeon = engine().world().findComponent<DungeonScene>();
        if (!dungeon || !dungeon->isInitialized() || dungeon->isInSceneTransition()) return idle();
        const double end = _driver.game().seconds() + _random.range(0.f, 6.f);
        QuestBot(_driver).play([this, end](DungeonScene& scene) {
            return _driver.game().seconds() >= end || scene.isInSceneTransition();
        });
    }

    Driver& _driver;
    Random _random;
    std::map<std::string, int> _tries;
};

/// The frames spent in each scene and dialog, which show whether the monkey gets around.
class Travels {
public:
    void add(std::int64_t frames) {
        std::string place = engine().world().sceneName();
        screen::forEachActiveObject([&place](const Object& object) {
            if (object.get<AbstractDialog>()) place = object.name();
        });
        _frames[place] += frames;
    }

    void print() const {
        std::vector<std::string> entries;
        for (const auto& [place, frames] : _frames) entries.push_back(fmt::format("{} {}", place, frames));
        fmt::print("monkey: {}\n", fmt::join(entries, ", "));
    }

private:
    std::map<std::string, std::int64_t> _frames;
};

void monkey(Driver& driver, const ScriptLine& line) {
    GameRun& game = driver.game();
    const auto frames = static_cast<std::int64_t>(line.numberAt(0));
    std::int64_t& framesDone = game.progress().workDone;
    Monkey player(driver, game.seed() + game.progress().line);
    Travels travels;
    while (framesDone < frames && !game.hasQuit()) {
        const std::uint64_t start = engine().clock().frame();
        try {
            player.act();
        } catch (const GameHasQuit&) {
            // It quit in the middle of a gesture, which is as good a moment as any.
        }
        const auto spent = static_cast<std::int64_t>(engine().clock().frame() - start);
        framesDone += spent;
        travels.add(spent);
    }
    travels.print();
    if (game.hasQuit()) game.restart();
}

}  // namespace

Commands monkeyCommands() {
    return {{"monkey FRAMES", monkey}};
}

}  // namespace vesper
