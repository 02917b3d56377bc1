/*
 * Words a mission from its type and value, and reads its completion from the player's record of
 * the quest.
 */
#include "data/runtime/MissionData.h"

#include "data/runtime/DataManager.h"

namespace vesper {

std::string MissionData::description() const {
    return localeRef().getMissionDesc(type(), value());
}

bool MissionData::completed() const {
    // An unused slot is never achieved, so `QuestData::completedMissions` has to let it pass
    // separately.
    if (type() == MissionType::None) return false;
    const PlayData::QuestCompletion* completion = playData().questCompletions().find(_questKey);
    return completion && completion->isCompletedMission(_index);
}

}  // namespace vesper
