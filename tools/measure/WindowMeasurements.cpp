#include "app/scenes/GameSceneManager.h"
#include "assets/R.h"
#include "data/runtime/DataManager.h"
#include "dungeon/DungeonScene.h"
#include "engine/platform/desktop/DesktopLoop.h"
#include "measure/Measurements.h"
#include "measure/Process.h"
#include "playtest/bot/QuestBot.h"

#include <SDL.h>

namespace vesper::measure {
namespace {

using process::printFigure;
using process::wallSeconds;

constexpr double restingSeconds = 4;
constexpr double fightingSeconds = 15;
/// Long enough for a dialog to open and come to rest.
constexpr double settlingSeconds = 1.5;

void awaitScene(Driver& driver, const std::string& scene) {
    const auto isReady = [&] { return GameSceneManager::isCurrentScene(scene) && driver.game().takesInput(); };
    driver.waitUntil(isReady, [&] { return scene + " does not come"; });
}

/// Prints the rate of the frames that `play` runs, and how far apart the slowest hundredth of them lie.
void measureRate(Driver& driver, const std::string& prefix, const std::function<void()>& play) {
    std::vector<double> gaps;
    const double start = wallSeconds();
    double last = start;
    const EventToken listener = driver.game().actionOnFrame().add([&](double) {
        const double previous = std::exchange(last, wallSeconds());
        gaps.push_back(last - previous);
    });
    const double cpuBefore = process::cpuSeconds();
    play();
    driver.game().actionOnFrame().remove(listener);
    printFigure(prefix + "_rate", static_cast<double>(gaps.size()) / (last - start));
    printFigure(prefix + "_gap", percentile(gaps, 99) * 1000);
    printFigure(prefix + "_cpu", (process::cpuSeconds() - cpuBefore) / (last - start) * 100);
}

/// Runs the loop alone, without the driver's checks.
void measureRest(Driver& driver, const std::string& prefix) {
    driver.wait(settlingSeconds);
    DesktopLoop& loop = driver.game().loop();
    const std::uint64_t presentedBefore = loop.framesPresented();
    const double cpuBefore = process::cpuSeconds();
    const double start = wallSeconds();
    while (wallSeconds() < start + restingSeconds) loop.runFrame();
    printFigure(prefix + "_cpu", (process::cpuSeconds() - cpuBefore) / (wallSeconds() - start) * 100);
    printFigure(prefix + "_presented", static_cast<double>(loop.framesPresented() - presentedBefore));
}

void measureLanguageChange(Driver& driver) {
    driver.tap(Target::named("Languages"));
    driver.tap(Target::showing("简体中文"));
    const double start = wallSeconds();
    awaitScene(driver, R::Scene::Title);
    printFigure("language_change", wallSeconds() - start);
}

void measureHome(Driver& driver) {
    driver.tap(Target::named("Start"));
    awaitScene(driver, R::Scene::Home);
    measureRate(driver, "home", [&] { driver.wait(restingSeconds); });

    // Without a window manager nothing is ever minimised, but all that one does to the window is to unmap it.
    SDL_Window* window = SDL_RenderGetWindow(&driver.game().loop().window().renderer());
    SDL_HideWindow(window);
    measureRest(driver, "minimised");
    SDL_ShowWindow(window);
    driver.wait(settlingSeconds);
}

void measureDungeon(Driver& driver) {
    const auto run = std::make_shared<DungeonPlayData>();
    run->setQuestKey("tower4");
    dataManager().setDungeonPlayData(run);
    GameSceneManager::instance()->addNextScene(R::Scene::Dungeon);

    QuestBot bot(driver);
    // A tap that meets the start of an action is refused.
    while (!driver.isVisible(Target::named("PauseDialog"))) {
        bot.play(&DungeonScene::canOperate);
        driver.tap(Target::named("Pause"));
        driver.wait(0.5);
    }
    measureRest(driver, "unchanging");
    driver.back();

    const double end = wallSeconds() + fightingSeconds;
    measureRate(driver, "dungeon", [&] { bot.play([end](DungeonScene&) { return wallSeconds() > end; }); });
}

}  // namespace

void launch(Driver& driver, double launchTime) {
    const auto isLifting = [] {
        return GameSceneManager::isCurrentScene(R::Scene::Title) && GameSceneManager::instance()->isPlayingOverlay();
    };
    driver.waitUntil(isLifting, [] { return "the title does not come"; });
    // The cover may still have been opaque in the frame in which it began to lift.
    driver.step();
    printFigure("launch", wallSeconds() - launchTime);
    awaitScene(driver, R::Scene::Title);
    printFigure("launch_ready", wallSeconds() - launchTime);
    printFigure("width", engine().screenSize().x);
    printFigure("height", engine().screenSize().y);
}

void window(Driver& driver) {
    LongestFrame longest;
    const EventToken listener = driver.game().actionOnFrame().add([&](double seconds) { longest.add(seconds); });
    awaitScene(driver, R::Scene::Title);
    measureLanguageChange(driver);
    measureHome(driver);
    measureDungeon(driver);
    driver.game().actionOnFrame().remove(listener);
    longest.print("window");
}

}  // namespace vesper::measure
