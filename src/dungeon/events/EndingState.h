#pragma once

#include "app/tasks/TaskQueue.h"
#include "dungeon/states/DungeonState.h"

namespace vesper {

/// The pictures and the credits after the last story, and then the way back to the title. It can be skipped only by
/// someone who has seen it before.
class EndingState final : public AbstractDungeonState {
public:
    void enter() override;
    void update() override;
    void exit() override { _taskQueue.clear(); }
    void onClickSkip() override;

private:
    /// Runs while the screen is covered.
    Routine coShow();
    /// False when the ending is over already.
    bool endEvents();
    void returnToTitle();

    TaskQueue _taskQueue;
};

}  // namespace vesper
