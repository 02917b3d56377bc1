#include "app/scenes/GameSceneManager.h"
#include "assets/R.h"
#include "assets/loading/ResourceManager.h"
#include "data/runtime/DataManager.h"
#include "dungeon/BattleActionQueue.h"
#include "dungeon/DungeonScene.h"
#include "engine/platform/testing/TemporaryFolder.h"
#include "engine/render/Renderer.h"
#include "playtest/bot/QuestBot.h"

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <stdexcept>

namespace vesper {
namespace {

constexpr const char* bossQuest = "tower4";

/// A player who can just about win, at the last round of the quest.
void prepareBossRun() {
    const std::vector party{MagicType::Meteor, MagicType::Light, MagicType::Dark, MagicType::Heal};
    playData().setLevel(40);
    for (const MagicType type : party) playData().joinMagic(type)->setLikabilityLevel(40);
    playData().magics().currentParty().setTypes(party);

    const auto run = std::make_shared<DungeonPlayData>();
    run->setQuestKey(bossQuest);
    run->setProgress(run->quest()->count() - 1);
    dataManager().setDungeonPlayData(run);
}

/// The folder of an address: "Sounds/SE/" of "Sounds/SE/Common_Decide".
std::string directoryOf(const std::optional<std::string>& address) {
    if (!address) throw std::runtime_error("a key without an address");
    return address->substr(0, address->rfind('/') + 1);
}

double percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values.at(values.size() * percent / 100);
}

/// The bot fights the last boss through all its forms. The frames that count are those in which an action plays; the
/// targets are a median of 0.3 ms, a 99th percentile of 2 ms, 40 draw calls and no late loads.
void bossFight(benchmark::State& state) {
    const TemporaryFolder folder;
    PlaytestOptions options;
    options.dataFolder = folder.path();
    PlaytestProgress progress;
    GameRun game(options, progress);
    Driver driver(game);
    const auto isAtTitle = [&] { return GameSceneManager::isCurrentScene(R::Scene::Title) && game.takesInput(); };
    driver.waitUntil(isAtTitle, [] { return "the title does not come"; });
    prepareBossRun();
    GameSceneManager::instance()->addNextScene(R::Scene::Dungeon);

    QuestBot bot(driver);
    bot.play(&DungeonScene::canOperate);

    std::vector<double> milliseconds;
    std::size_t drawCalls = 0;
    int lateLoads = 0;
    int loads = 0;
    game.actionOnFrame().add([&, scene = DungeonScene::current()](double seconds) {
        if (scene->actions().hasTasks()) milliseconds.push_back(seconds * 1000);
        drawCalls = std::max(drawCalls, engine().get<Renderer>().compose().batches().size());
    });
    // Music and a next form's picture may come late; effect templates and sound effects may not.
    const std::string effects = directoryOf(R::getPath(R::Effect::Attack_Normal));
    const std::string sounds = directoryOf(R::getPath(R::SE::Common_Decide));
    const EventToken loadListener = ResourceManager::instance()->actionOnLoaded().add([&](const std::string& address) {
        ++loads;
        if (address.starts_with(effects) || address.starts_with(sounds)) ++lateLoads;
    });
    for ([[maybe_unused]] auto _ : state) {
        bot.play([](DungeonScene& scene) { return !scene.hasRoundsLeft() || !scene.player(); });
    }
    ResourceManager::instance()->actionOnLoaded().remove(loadListener);
    // Each frame has wound up the watchdog of a playtest, which must not end the benchmarks that follow.
    ::alarm(0);

    state.counters["frames"] = static_cast<double>(milliseconds.size());
    state.counters["median_ms"] = percentile(milliseconds, 50);
    state.counters["p99_ms"] = percentile(milliseconds, 99);
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
    state.counters["loads"] = loads;
    state.counters["late_loads"] = lateLoads;
}
BENCHMARK(bossFight)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesper
