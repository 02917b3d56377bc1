/*
 * Gives battle code its surroundings. The current stage sits in one record held by the engine,
 * which `setCurrent` replaces and `current` reads. The player and the enemy are asked of that
 * stage on each call, so the answer follows the stage, while figures, texts and run statistics
 * come from the data manager.
 */
#include "battle/BattleContext.h"

#include "data/runtime/DataManager.h"
#include "engine/scene/Engine.h"

#include <stdexcept>

namespace vesper {

namespace {

struct CurrentBattleStage {
    Ref<IBattleStage> stage;
};

}  // namespace

Ref<IBattleStage> IBattleStage::current() {
    return engine().get<CurrentBattleStage>().stage;
}

void IBattleStage::setCurrent(Ref<IBattleStage> stage) {
    engine().get<CurrentBattleStage>().stage = std::move(stage);
}

Ref<PlayerBattleCharacter> BattleContext::player() {
    const Ref<IBattleStage> stage = scene();
    return stage ? stage->player() : nullptr;
}

Ref<EnemyBattleCharacter> BattleContext::enemy() {
    const Ref<IBattleStage> stage = scene();
    return stage ? stage->enemy() : nullptr;
}

const SystemData& BattleContext::system() {
    return dataManager().system();
}

const SystemRandomRangeParam& BattleContext::randomRange() {
    return system().randomRange();
}

const LocaleData& BattleContext::locale() {
    return dataManager().locale();
}

DungeonPlayStats& BattleContext::stats() {
    const auto& run = dataManager().dungeonPlayData();
    // The run is dereferenced next to return a reference, so a missing one has to end the call
    // here.
    if (!run) throw std::logic_error("A battle needs a run in progress");
    return run->stats();
}

}  // namespace vesper
