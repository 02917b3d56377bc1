/*
 * Gives the states of a run their access to the scene's data, and the detour through a waiting
 * event.
 */
#include "dungeon/states/DungeonState.h"

#include "data/save/DungeonPlayData.h"
#include "dungeon/DungeonScene.h"
#include "dungeon/events/EventStage.h"

namespace vesper {

bool AbstractDungeonState::nextSeamlessEvent(State nextState) {
    if (!owner().eventStage().hasCurrentEvent()) return false;
    // The state to return to is stored before the event state is asked for.
    owner().setPostponedState(nextState);
    next(State::SeamlessEvent);
    return true;
}

void AbstractDungeonState::processPostRound() {
    // With no rounds left, progress stays as it is.
    if (owner().hasRoundsLeft()) dungeonPlayData().setProgress(progress() + 1);
}

DungeonPlayData& AbstractDungeonState::dungeonPlayData() const {
    return owner().run();
}

const QuestData& AbstractDungeonState::quest() const {
    return owner().quest();
}

uint32_t AbstractDungeonState::progress() const {
    return owner().progress();
}

}  // namespace vesper
