#pragma once

#include "app/tasks/TaskQueue.h"
#include "app/tasks/TaskSystem.h"
#include "dungeon/states/DungeonState.h"

namespace vesper {

class QuestEvent;

/// Takes the waiting event and plays it step by step, until its last step and all that it left running are over.
class AbstractEventState : public AbstractDungeonState {
public:
    void enter() override;
    void update() override;
    void exit() override;
    void onResetEvent() override;

protected:
    virtual void endEvents() = 0;
    const std::shared_ptr<QuestEvent>& eventData() const { return _event; }

    std::shared_ptr<QuestEvent> _event;
    /// The current step, and the pauses before and after the event.
    TaskQueue _taskQueue;
    TaskSystem _backgroundTasks;
};

/// A story on the event stage. It leads to the ending if it asked for that, and else to the battle or the map.
class EventState final : public AbstractEventState {
public:
    void enter() override;
    void onClickSkip() override;

private:
    void endEvents() override;
};

/// The events that break into a battle, which stands still until the last of them is over.
class SeamlessEventState final : public AbstractEventState {
public:
    void enter() override;

private:
    void endEvents() override;
    void waitForFighters();
};

// The machine stands still during a switch, so these two are updated only when theirs is over.

class SwitchToEventState final : public AbstractDungeonState {
public:
    void enter() override;
    void update() override { next(State::Event); }
};

class SwitchToBattleState final : public AbstractDungeonState {
public:
    void enter() override;
    void update() override { next(State::Start); }
};

}  // namespace vesper
