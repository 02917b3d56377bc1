/*
 * Runs the rounds of a quest as states: Start leads to Move, Encounter and Operation, which goes
 * back to Move while rounds are left, or on to Exit and Result; a lost player leads to Lose. Most
 * states queue tasks in `enter`, and several then poll in `update` until the scene's task queue is
 * empty before asking for the next state. The order in which tasks are queued is therefore the
 * order the player sees. A waiting story event can step in at Start and Encounter, and leads back
 * to the same state.
 */
#include "dungeon/states/RoundStates.h"

#include "battle/characters/EnemyBattleCharacter.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "data/runtime/DataManager.h"
#include "dungeon/BattleActionQueue.h"
#include "dungeon/DungeonScene.h"
#include "dungeon/events/EventStage.h"
#include "dungeon/events/SeamlessEvents.h"
#include "dungeon/results/RunResults.h"
#include "dungeon/stage/BattleField.h"
#include "dungeon/stage/DungeonCamera.h"
#include "dungeon/stage/QuestRoundCutIn.h"
#include "dungeon/stage/StageEffects.h"
#include "ui/base/WaitTasks.h"
#include "ui/effects/AbstractFadeObject.h"

#include <limits>

namespace vesper {
namespace {

/// Seconds that the player walks before the first round is announced.
constexpr float firstWalkDuration = 1;

TaskPtr createWaitForEnemyTask(DungeonScene& scene) {
    return waitUntilOrGone(scene.enemy().get(), &EnemyBattleCharacter::isInitialized);
}

/// Plays the sound that says whether a command is taken.
bool answerCommand(bool accepted) {
    R::playSE(accepted ? R::SE::Common_Decide : R::SE::Common_Unavailable);
    return accepted;
}

}  // namespace

void addRoundStates(DungeonStateMachine& fsm) {
    fsm.Add(DungeonState::None, std::make_unique<NoneState>());
    fsm.Add(DungeonState::Start, std::make_unique<StartState>());
    fsm.Add(DungeonState::Move, std::make_unique<MoveState>());
    fsm.Add(DungeonState::Encounter, std::make_unique<EncounterState>());
    fsm.Add(DungeonState::Operation, std::make_unique<OperationState>());
    fsm.Add(DungeonState::Exit, std::make_unique<ExitState>());
    fsm.Add(DungeonState::Result, std::make_unique<ResultState>());
    fsm.Add(DungeonState::Lose, std::make_unique<LoseState>());
}

// A completed run does not play again: it goes to the ending or to the world map. Otherwise an
// enemy is spawned, and without one there is nothing to fight and the run goes to Exit.
void StartState::enter() {
    DungeonScene& scene = owner();
    if (dungeonPlayData().completed()) {
        // Its results have been shown and paid. A story that was skipped may still hold the ending.
        if (scene.eventStage().requestedEnding()) {
            next(State::Ending);
        } else {
            scene.results().leaveToWorldMap(true);
            next(State::None);
        }
        return;
    }
    scene.field().spawnNext();
    if (!scene.enemy()) {
        next(State::Exit);
        return;
    }
    scene.taskQueue().addWaitUntil([&scene] { return scene.isBattlePrepared(); });
    scene.taskQueue().add(createWaitForEnemyTask(scene));
    // Queued last, so it runs once the battle is prepared and the wait for the enemy is over.
    scene.taskQueue().add([this] { setOff(); });
}

void StartState::setOff() {
    // After the event this state is entered again, and gets past this line when no event is
    // waiting any more.
    if (nextSeamlessEvent(State::Start)) return;
    if (!owner().field().skipSpawnEnemy()) {
        // The walk has no end of its own. `MoveState::queueWalk` replaces the goal with a real one
        // while the player is under way.
        owner().player()->walkTo(std::numeric_limits<float>::infinity());
        owner().taskQueue().addWait(firstWalkDuration);
    }
    next(State::Move);
}

void MoveState::enter() {
    DungeonScene& scene = owner();
    // The round that the run started on is not saved again.
    if (progress() != scene.progressOnStart()) scene.saveDungeon(false);

    scene.field().spawnNext();
    if (!scene.enemy()) {
        next(State::Exit);
        return;
    }
    scene.taskQueue().add(createWaitForEnemyTask(scene));

    // Read before the flag is cleared below, as it holds for a single round. When it was set, the
    // player stays in place.
    const bool walks = !scene.field().skipSpawnEnemy();
    scene.field().setSkipSpawnEnemy(false);
    if (!scene.isOpening()) queueAnnouncement();
    if (walks) queueWalk();
}

// The choice is made when the task runs. The final round gets the boss cut-in with its sound, the
// others the banner with their number, and the queue waits until it is destroyed.
void MoveState::queueAnnouncement() {
    owner().taskQueue().add(TaskQueue::of([&scene = owner()](TaskQueue& queue) {
        if (scene.isFinalRound()) {
            R::playSE(R::SE::Battle_Boss_Encounter);
            queue.addWaitForDestroy(scene.effects().addCutIn(R::CutIn::QuestBoss));
        } else if (const auto cutIn = scene.effects().addCutIn<QuestRoundCutIn>(R::CutIn::QuestRound)) {
            cutIn->setup(scene.round(), scene.quest().count());
            queue.addWaitForDestroy(cutIn);
        }
    }));
}

void MoveState::queueWalk() {
    const Ref<PlayerBattleCharacter> player = owner().player();
    // An enemy at x = 20 and a distance of 4 make the player stop at 16.
    const float goal = owner().field().getNextEnemySpawnPositionX() - owner().field().calcEncounterDistance();
    // A standing player sets off after the tasks already queued, such as the announcement. One who
    // is walking gets the new goal at once and goes on without a stop. Either way the wait for
    // standing still is queued last.
    if (player->isIdle()) {
        owner().taskQueue().add([player, goal] { player->walkTo(goal); });
    } else {
        player->walkTo(goal);
    }
    owner().taskQueue().add(player->createWaitForIdleStateTask());
}

void MoveState::update() {
    // Without an enemy `enter` has already asked for Exit, which this must not override.
    if (!owner().taskQueue().hasTasks() && owner().enemy()) next(State::Encounter);
}

void EncounterState::enter() {
    DungeonScene& scene = owner();
    scene.actions().applyEnemyStatus(scene.enemy());
    // Cleared before the events for the start of the battle are applied, so nothing counted
    // earlier carries over.
    scene.seamlessEvents().stats().reset();
    scene.seamlessEvents().applySeamlessEvents(SeamlessEventTiming::Battle_Start, scene.round(), 0);
    // The story view is left alone when an event comes first; the return to this state gets here
    // again.
    if (!nextSeamlessEvent(State::Encounter)) scene.taskQueue().add(scene.eventStage().popStoryViewTask());
}

void EncounterState::update() {
    if (!owner().taskQueue().hasTasks()) next(State::Operation);
}

void OperationState::enter() {
    DungeonScene& scene = owner();
    if (scene.enemy()) scene.taskQueue().add(scene.eventStage().popStoryViewTask());
    scene.taskQueue().add([&actions = scene.actions()] {
        // Checked when the queue gets here, after the story view: actions that are pending by then
        // keep the commands from being enabled.
        if (!actions.hasTasks()) actions.enableOperation(true, true);
    });
}

// Decides nothing while tasks or actions are pending. A missing player means defeat; a missing
// enemy with the player alive ends the round. A player who is dead but still present keeps the
// state as it is.
void OperationState::update() {
    DungeonScene& scene = owner();
    if (scene.taskQueue().hasTasks() || scene.actions().hasTasks()) return;
    if (!scene.player()) {
        next(State::Lose);
    } else if (!scene.enemy() && scene.player()->alive()) {
        // Counts the round before asking whether any are left.
        processPostRound();
        next(scene.hasRoundsLeft() ? State::Move : State::Exit);
    }
}

void OperationState::exit() {
    if (owner().isStoryViewActive()) {
        owner().actions().stopTimeline(true);
        owner().setInteractable(true, false);
    } else {
        owner().actions().enableOperation(false, true);
    }
}

// Ignored without a sound while actions are pending or the player is gone; a player who cannot run
// gets the refusing sound. `onClickUnion` differs in that pending actions do not block it.
void OperationState::onClickRun() {
    const Ref<PlayerBattleCharacter> player = owner().player();
    if (!player || owner().actions().hasTasks()) return;
    if (answerCommand(player->canRun())) owner().actions().addPlayerActionTask(player->createMagicTask(), false);
}

void OperationState::onClickUnion() {
    const Ref<PlayerBattleCharacter> player = owner().player();
    if (!player) return;
    if (answerCommand(player->canUnion())) owner().actions().addPlayerActionTask(player->createUnionTask(), true);
}

void OperationState::onClickCoolDown() {
    if (!owner().player()) return;
    R::playSE(R::SE::Common_Decide);
    const auto count = [&stats = owner().seamlessEvents().stats()] {
        ++stats.coolDownCount;
        stats.hasCoolDown = true;
    };
    // The counting follows the cool-down task in one queue, so the statistics change when the
    // action is carried out and not at the click.
    owner().actions().addBattleActionTask(TaskQueue::of(owner().actions().createTaskOnCoolDown(), count), true);
}

// Gives up the rewards and sets progress to the full number of rounds, so a quest of 5 stands at 5
// whichever round was being fought.
void OperationState::onClickSkip() {
    DungeonScene& scene = owner();
    if (scene.taskQueue().hasTasks() || scene.actions().hasTasks() || !scene.isContinuingBattle()) return;

    R::playSE(R::SE::Common_Decide);
    scene.actions().enableOperation(false, true);
    dungeonPlayData().resetRewards();
    dungeonPlayData().setProgress(quest().count());
    dungeonPlayData().setSkipped(true);
    scene.field().setSkipExit(true);
    // While the fade is queued, `update` returns early and cannot choose another state. The change
    // to Exit waits behind it, until the fade has finished.
    scene.taskQueue().add(scene.effects().createFullFadeTask());
    scene.taskQueue().add([this] { next(State::Exit); });
}

void ExitState::enter() {
    BattleField& field = owner().field();
    // The camera stays where it is while the player walks out of view.
    field.camera()->setTarget(nullptr);
    // Nothing is queued in this case, so `update` can move on to Result straight away.
    if (field.skipExit()) return;

    owner().taskQueue().add(field.player()->createExitReviveTask());
    // The walk starts after the revive task, and its own wait joins the queue, so Result does not
    // come before the player stands still.
    owner().taskQueue().add([&field](TaskQueue& queue) {
        field.player()->walkTo(field.getPlayerExitPositionX());
        queue.add(field.player()->createWaitForIdleStateTask());
    });
}

void ExitState::update() {
    if (!owner().taskQueue().hasTasks()) next(State::Result);
}

void ResultState::enter() {
    R::playBGM(BGMType::QuestCompleted);
    // The run goes on from the callback, when the results have been read.
    owner().results().openResultDialog(true, [this] { onResultsRead(); });
}

// A quest's closing event is played unless its story was skipped. If it was, an ending in that
// event is still shown; otherwise the run leaves for the world map.
void ResultState::onResultsRead() {
    const QuestEventData* postEvent = quest().postEvent();
    if (postEvent && !playData().eventSkippedQuests().contains(quest().key())) {
        owner().eventStage().setCurrentEvent(*postEvent);
        next(State::SwitchToEvent);
    } else if (postEvent && postEvent->hasEnding()) {
        next(State::Ending);
    } else {
        owner().results().leaveToWorldMap(true);
    }
}

void LoseState::enter() {
    R::playBGM(BGMType::QuestFailed);
    // The cut-in is queued first, so the dialog opens after its wait is over.
    owner().taskQueue().add(owner().effects().createCutInTask(R::CutIn::Lose));
    owner().taskQueue().add([&results = owner().results()] { results.openFailedResult(); });
}

}  // namespace vesper
