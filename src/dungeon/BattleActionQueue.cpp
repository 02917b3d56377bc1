/*
 * Runs battle actions through one task queue, with two lists for those that have to wait. An
 * action that starts is followed by a refresh task, which checks for deaths and then asks
 * continueDelayedBattleActionTasks for the next step: a prior task, an earned event, a waiting
 * action, or giving control back to the player. Prior tasks and events end by asking the same
 * question again, which keeps the chain going until nothing is left. A death breaks the chain and
 * hands over to the scene's own task queue.
 */
#include "dungeon/BattleActionQueue.h"

#include "battle/characters/EnemyBattleCharacter.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "battle/view/ActionTimeline.h"
#include "battle/view/BattleCommandView.h"
#include "battle/view/StatusPanels.h"
#include "dungeon/DungeonScene.h"
#include "dungeon/events/SeamlessEvents.h"
#include "dungeon/results/RunResults.h"

namespace vesper {
namespace {

// The list must not be empty; both callers check this first.
TaskPtr takeFirst(std::deque<TaskPtr>& tasks) {
    TaskPtr first = std::move(tasks.front());
    tasks.pop_front();
    return first;
}

// The character may be null, for instance once a dead enemy has been released. Clocks stopped with
// `affectTimeline` start again only through a call that also sets it.
void changeBattleCharacterTimelineState(AbstractBattleCharacter* character, bool enabled, bool affectTimeline) {
    if (!character) return;
    character->setIsWaiting(enabled);
    if (affectTimeline) character->setIsPlaying(enabled);
}

}  // namespace

void BattleActionQueue::addBattleActionTask(TaskPtr task, bool affectTimeline) {
    if (!task) return;
    if (hasTasks()) {
        // The stop travels with the waiting action, so its `affectTimeline` takes effect when its
        // turn comes and not while the earlier action still plays.
        const auto stopOperation = [this, affectTimeline] { enableOperation(false, affectTimeline); };
        _delayedBattleActionTasks.push_back(TaskQueue::of(stopOperation, std::move(task)));
    } else {
        enableOperation(false, affectTimeline);
        play(std::move(task));
    }
}

void BattleActionQueue::addPlayerActionTask(TaskPtr task, bool affectTimeline) {
    if (!task) return;
    const auto count = [&stats = _scene.seamlessEvents().stats()] {
        ++stats.playerActionCountInRound;
        stats.hasPlayerAction = true;
    };
    // The count follows the action but precedes the refresh task, so the action that kills the
    // enemy is included: a kill by the third action of a round is reported with 3.
    addBattleActionTask(TaskQueue::of(std::move(task), count), affectTimeline);
}

void BattleActionQueue::addEnemyActionTask(Ref<EnemyBattleCharacter> enemy) {
    const auto act = [enemy, &stats = _scene.seamlessEvents().stats()](TaskQueue& queue) {
        // The enemy may have died or been destroyed while this waited. Then nothing is played or
        // counted, but the refresh task still runs and keeps the chain going.
        TaskPtr action = enemy && enemy->alive() ? enemy->createTaskOnAct() : nullptr;
        if (!action) return;
        queue.add(std::move(action));
        ++stats.enemyActionCountInRound;
        stats.hasEnemyAction = true;
    };
    addBattleActionTask(TaskQueue::of(act), false);
}

void BattleActionQueue::addPriorBattleActionTask(TaskPtr task) {
    if (!task) return;
    // Input and clocks stop at once, even if another action is still playing and this task has to
    // wait for it.
    enableOperation(false, true);
    _delayedPriorBattleActionTasks.push_back(std::move(task));
    // When something is playing, the step that follows it picks this task up.
    if (!hasTasks()) continueDelayedPriorBattleActionTasks();
}

void BattleActionQueue::onPlayerReviving() {
    const auto report = [this](SeamlessEventTiming timing) {
        return [&scene = _scene, timing] {
            scene.seamlessEvents().applySeamlessEvents(timing, scene.round(), 0);
            scene.nextSeamlessEvent(DungeonState::Operation);
        };
    };
    // Reviving and Revived are separate tasks because the queue waits for the end of seamless
    // events after each prior task. The events of the first are therefore over before the revival
    // starts.
    addPriorBattleActionTask(TaskQueue::of(report(SeamlessEventTiming::Reviving)));
    // The revive task is created now and not when it plays, so the player must exist at this
    // moment.
    addPriorBattleActionTask(TaskQueue::of(_scene.player()->createReviveTask(), report(SeamlessEventTiming::Revived)));
}

void BattleActionQueue::play(TaskPtr task) {
    _battleActionTaskQueue.add(std::move(task));
    _battleActionTaskQueue.add(createRefreshBattleTask());
}

bool BattleActionQueue::continueDelayedPriorBattleActionTasks() {
    if (_delayedPriorBattleActionTasks.empty()) return false;
    enableOperation(false, true);
    // This bypasses play, so no death check follows a prior task; the next one comes after the
    // next ordinary action.
    _battleActionTaskQueue.add(takeFirst(_delayedPriorBattleActionTasks));
    continueAfterSeamlessEvents();
    return true;
}

// The order sets the priority. With a prior task, an earned event and an attack all pending, they
// play in that order, since each of the first two leads back here.
bool BattleActionQueue::continueDelayedBattleActionTasks() {
    if (continueDelayedPriorBattleActionTasks()) return true;
    if (beginEarnedEvent()) {
        continueAfterSeamlessEvents();
        return true;
    }
    if (_delayedBattleActionTasks.empty()) {
        // Both flags are true so that the clocks start again whatever mix of actions stopped them.
        enableOperation(true, true);
        return false;
    }
    play(takeFirst(_delayedBattleActionTasks));
    return true;
}

bool BattleActionQueue::beginEarnedEvent() {
    if (!_scene.seamlessEvents().applySeamlessEventAfterAction()) return false;
    enableOperation(false, true);
    _scene.nextSeamlessEvent(DungeonState::Operation);
    return true;
}

void BattleActionQueue::continueAfterSeamlessEvents() {
    _battleActionTaskQueue.add(_scene.seamlessEvents().createWaitForEndOfSeamlessEvent());
    _battleActionTaskQueue.add([this] { continueDelayedBattleActionTasks(); });
}

TaskPtr BattleActionQueue::createRefreshBattleTask() {
    return TaskQueue::of([this] {
        // The player is checked first. If both fighters are dead, the battle is lost and the
        // enemy's death is not processed.
        TaskPtr death = checkPlayerTask();
        if (!death) death = checkEnemyTask();
        if (!death) {
            continueDelayedBattleActionTasks();
            return;
        }
        // This code runs as a task of the queue that has to be cleared, so the clearing is left to
        // the scene's queue. The death sequence goes there too and is not cleared with the rest.
        // Prior tasks are kept.
        _scene.taskQueue().add([this] {
            _battleActionTaskQueue.clear();
            _delayedBattleActionTasks.clear();
        });
        _scene.taskQueue().add(std::move(death));
        // Events earned by the last action wait until the death sequence has played.
        _scene.taskQueue().add([this] { beginEarnedEvent(); });
    });
}

void BattleActionQueue::applyEnemyStatus(const Ref<EnemyBattleCharacter>& enemy) {
    _scene.hud().enemyStatus->setEnemy(enemy);
    _scene.bottomView().commandView->timeline()->setEnemy(enemy);
}

void BattleActionQueue::enableOperation(bool enabled, bool affectTimeline) {
    _scene.setInteractable(enabled, false);
    enableMagicOperation(enabled);
    // The panels are only ever shown here; switching operation off does not hide them.
    if (enabled) {
        _scene.hud().playerStatus->show();
        _scene.hud().enemyStatus->show();
    }
    changeTimelineState(enabled, affectTimeline);
}

void BattleActionQueue::enableMagicOperation(bool enabled) {
    _scene.bottomView().commandView->setInteractable(enabled);
}

void BattleActionQueue::changeTimelineState(bool enabled, bool affectTimeline) {
    changeBattleCharacterTimelineState(_scene.player().get(), enabled, affectTimeline);
    changeBattleCharacterTimelineState(_scene.enemy().get(), enabled, affectTimeline);
}

TaskPtr BattleActionQueue::createTaskOnCoolDown() {
    return _scene.bottomView().commandView->createCoolDownTask();
}

TaskPtr BattleActionQueue::createWaitForMagicControllerTask() {
    return _scene.bottomView().commandView->createWaitForMagicControllerTask();
}

TaskPtr BattleActionQueue::createEscapeTask() {
    const auto runAway = [&scene = _scene](TaskQueue& queue) {
        scene.fsm().changeState(DungeonState::None);
        // A player who gave up while falling may be gone by now.
        if (const Ref<PlayerBattleCharacter> player = scene.player(); player && player->alive()) {
            player->setUniqueAnimationTrigger(Character::Trigger::toEscape);
            R::playSE(R::SE::Character_Escape);
            queue.add(player->createWaitForEndOfUniqueAnimationTask());
        }
        // The failed result opens even when there is no living player to animate.
        queue.add([&scene] { scene.results().openFailedResult(); });
    };
    return TaskQueue::of(runAway);
}

}  // namespace vesper
