/*
 * Looks the run's quest up by its saved key at each call, and names the fields that make up the
 * saved run.
 */
#include "data/save/DungeonPlayData.h"

#include "data/runtime/DataManager.h"

namespace vesper {

const QuestData* DungeonPlayData::quest() const {
    return dataManager().quests().find(_questKey);
}

void DungeonPlayData::fields(Fields& f) {
    f("_version", _version);
    f("_questKey", _questKey);
    f("_progress", _progress);
    f("_skipped", _skipped);
    f("_completed", _completed);
    f("_money", _money);
    f("_exp", _exp);
    f("_status", _status);
    f("_stats", _stats);
}

}  // namespace vesper
