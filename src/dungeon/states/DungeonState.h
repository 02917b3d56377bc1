#pragma once

#include "app/tasks/FSM.h"

namespace vesper {

class DungeonPlayData;
class DungeonScene;
class QuestData;

enum class DungeonState {
    None,
    Start,
    Move,
    Encounter,
    Operation,
    Exit,
    Result,
    Lose,
    Event,
    SeamlessEvent,
    Ending,
    SwitchToEvent,
    SwitchToBattle,
};

/// One phase of a run. The scene passes the player's input on to the current one.
class AbstractDungeonState : public AbstractState<DungeonScene> {
public:
    using State = DungeonState;

    /// Any use of the command view.
    virtual void onOperation() {}
    virtual void onClickRun() {}
    virtual void onClickUnion() {}
    virtual void onClickCoolDown() {}
    virtual void onClickSkip() {}
    virtual void onResetEvent() {}

    /// When an event is waiting, asks for the state that plays it, which leads on to `nextState`.
    bool nextSeamlessEvent(State nextState);

protected:
    /// Counts the current round as over.
    void processPostRound();

    DungeonPlayData& dungeonPlayData() const;
    const QuestData& quest() const;
    uint32_t progress() const;
};

using DungeonStateMachine = FSM<DungeonScene, AbstractDungeonState>;

/// None, Start, Move, Encounter, Operation, Exit, Result and Lose.
void addRoundStates(DungeonStateMachine& fsm);
/// Event, SeamlessEvent, Ending, SwitchToEvent and SwitchToBattle.
void addEventStates(DungeonStateMachine& fsm);

}  // namespace vesper
