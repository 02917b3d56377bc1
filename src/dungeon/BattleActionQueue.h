#pragma once

#include "app/tasks/TaskQueue.h"

#include <deque>

namespace vesper {

class DungeonScene;
class EnemyBattleCharacter;
class EnemyBattleCharacterSpec;

/// Plays the actions of a battle one at a time. After each it looks for deaths, lets the seamless events that the
/// action earned play, and takes the next that waits; when none does, the player and the clocks may go on.
///
/// `affectTimeline` stops both fighters' clocks for an action. Without it only their status effects stand still, and
/// the enemy's next action can fall due meanwhile.
class BattleActionQueue {
public:
    explicit BattleActionQueue(DungeonScene& scene) : _scene(scene) {}

    void update() { _battleActionTaskQueue.update(); }
    bool hasTasks() const { return _battleActionTaskQueue.hasTasks(); }
    /// Drops the action that is playing; nothing takes up the waiting ones afterwards.
    void clear() { _battleActionTaskQueue.clear(); }

    // A null task is ignored.

    void addBattleActionTask(TaskPtr task, bool affectTimeline);
    void addPlayerActionTask(TaskPtr task, bool affectTimeline);
    /// The enemy chooses its action when its turn comes.
    void addEnemyActionTask(Ref<EnemyBattleCharacter> enemy);
    /// Goes before all that waits, and survives a death.
    void addPriorBattleActionTask(TaskPtr task);

    void onPlayerReviving();
    /// Shows the enemy on its status panel and on the timeline.
    void applyEnemyStatus(const Ref<EnemyBattleCharacter>& enemy);

    /// Switches the player's input and the clocks together.
    void enableOperation(bool enabled, bool affectTimeline);
    void enableMagicOperation(bool enabled);
    void startTimeline(bool affectTimeline) { changeTimelineState(true, affectTimeline); }
    void stopTimeline(bool affectTimeline) { changeTimelineState(false, affectTimeline); }

    TaskPtr createTaskOnCoolDown();
    TaskPtr createWaitForMagicControllerTask();
    /// The player runs away, and the run ends as a failure.
    TaskPtr createEscapeTask();

private:
    // Each answers whether it found something to play.
    bool continueDelayedPriorBattleActionTasks();
    bool continueDelayedBattleActionTasks();
    bool beginEarnedEvent();

    void play(TaskPtr task);
    void continueAfterSeamlessEvents();
    TaskPtr createRefreshBattleTask();
    void changeTimelineState(bool enabled, bool affectTimeline);

    // Null means that the fighter lives. A task means death, even when it is empty.
    TaskPtr checkPlayerTask();
    TaskPtr checkEnemyTask();

    TaskPtr processDeadEnemyTask(const Ref<EnemyBattleCharacter>& enemy);
    TaskPtr createSpecialBossFallTask(const Ref<EnemyBattleCharacter>& enemy);
    TaskPtr createSpawnNextForm(std::shared_ptr<EnemyBattleCharacterSpec> spec);

    DungeonScene& _scene;
    TaskQueue _battleActionTaskQueue;
    std::deque<TaskPtr> _delayedPriorBattleActionTasks, _delayedBattleActionTasks;
};

}  // namespace vesper
