/*
 * Tells whether a seamless event is due at a given moment of a quest, and finds the story event
 * behind it by key.
 */
#include "data/runtime/QuestEventData.h"

#include "data/runtime/DataManager.h"

namespace vesper {

bool QuestEventData::hasEnding() const {
    return std::ranges::count(events(), EventType::Ending, &QuestEventMasterData::type) > 0;
}

const QuestEventData* SeamlessEventData::eventData() const {
    return dataManager().events().find(_master->eventKey);
}

bool SeamlessEventData::checkTiming(SeamlessEventTiming moment, Param param) const {
    if (moment != timing()) return false;
    using enum SeamlessEventTiming;
    switch (moment) {
        case Start:
        // The start and the end belong to no round, so `param` is ignored.
        case End: return true;
        case Action_Player:
        case Action_Enemy:
        case Tension:
        // The count is a threshold within one round: a row with round 1 and count 2 also matches
        // count 3 there, but nothing in round 2.
        case CoolDown: return param.round == _master->round && param.count >= _master->count;
        case Battle_Start:
        case Battle_Win:
        case Battle_Lose:
        case Reviving:
        case Revived: return param.round == _master->round;
        case Invalid: break;
    }
    return false;
}

}  // namespace vesper
