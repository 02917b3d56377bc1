/*
 * Tells whether the player's data is there to be read, and gathers it with the run in progress
 * into one JSON value.
 */
#include "playtest/State.h"

#include "data/runtime/DataManager.h"
#include "engine/core/JsonFields.h"

namespace vesper {

bool isPlayerLoaded() {
    const Ref<DataManager> data = DataManager::rawInstance();
    return data && data->initialized();
}

Json playerState() {
    Json state = toJson(playData());
    const std::shared_ptr<DungeonPlayData> run = dataManager().dungeonPlayData();
    state.member("run") = run ? toJson(*run) : Json();
    return state;
}

}  // namespace vesper
