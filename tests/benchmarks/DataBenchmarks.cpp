#include "data/runtime/DataManager.h"
#include "support/LoadedGame.h"

#include <benchmark/benchmark.h>

namespace vesper {
namespace {

/// Everything that the service loads, on a fresh engine with nothing cached. The budget is 100 ms of CPU time.
void loadAllTables(benchmark::State& state) {
    LoadedGame game;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        game.engine.emplace(game.platform, game.types);
        state.ResumeTiming();
        benchmark::DoNotOptimize(dataManager().initialized());
    }
}
BENCHMARK(loadAllTables)->Unit(benchmark::kMillisecond);

/// A player who has everything, in the middle of a run. The budget is 2 ms of CPU time; waiting for the disk, which the
/// test platform leaves out, is not CPU time.
void saveAFinishedGame(benchmark::State& state) {
    const LoadedGame game;
    DataManager& data = dataManager();
    PlayData& player = playData();
    for (const MagicType type : enumValues<MagicType>()) player.joinMagic(type);
    for (const TarotType type : enumValues<TarotType>()) player.addTarot(type, 9);
    for (const auto& [key, present] : data.presents()) player.presents().increment(key, 9);
    for (const auto& [key, quest] : data.quests()) player.questCompletions().update(key, true).completeMissions();
    data.setDungeonPlayData(std::make_shared<DungeonPlayData>());
    data.dungeonPlayData()->setStatus(std::make_shared<PlayerBattleCharacterStatusLocalData>());

    for ([[maybe_unused]] const auto iteration : state) {
        if (!data.save()) state.SkipWithError("the save failed");
    }
}
BENCHMARK(saveAFinishedGame)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace vesper
