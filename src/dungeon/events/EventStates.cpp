/*
 * Plays story events as states of the dungeon's state machine and changes between the event stage
 * and the battle. The base state takes the waiting event from the stage, pulls its next step
 * whenever the queue runs dry, and calls endEvents() after a pause once event, queue and
 * background tasks are over. The derived states decide there where to go. The switch states run
 * first: they start the change of stage and leave the event in place for the playing state to
 * take.
 */
#include "dungeon/events/EventStates.h"

#include "assets/R.h"
#include "battle/characters/EnemyBattleCharacter.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "dungeon/BattleActionQueue.h"
#include "dungeon/DungeonScene.h"
#include "dungeon/events/EndingState.h"
#include "dungeon/events/EventStage.h"
#include "dungeon/events/QuestEvent.h"
#include "dungeon/events/SeamlessEvents.h"
#include "dungeon/results/RunResults.h"
#include "dungeon/stage/DungeonMusic.h"

namespace vesper {

namespace {

/// The seconds of quiet before a story begins, and after any event.
constexpr float breath = 0.5f;

}  // namespace

void addEventStates(DungeonStateMachine& fsm) {
    fsm.Add(DungeonState::Event, std::make_unique<EventState>());
    fsm.Add(DungeonState::SeamlessEvent, std::make_unique<SeamlessEventState>());
    fsm.Add(DungeonState::Ending, std::make_unique<EndingState>());
    fsm.Add(DungeonState::SwitchToEvent, std::make_unique<SwitchToEventState>());
    fsm.Add(DungeonState::SwitchToBattle, std::make_unique<SwitchToBattleState>());
}

void AbstractEventState::enter() {
    _taskQueue.clear();
    _backgroundTasks.clear();
    // Taking the event empties the stage's slot. applyDelayedSeamlessEvents() returns early while
    // the slot is filled, so later events could not follow otherwise.
    _event = owner().eventStage().takeCurrentEvent();
}

void AbstractEventState::update() {
    _backgroundTasks.update();
    _taskQueue.update();
    if (_taskQueue.finished() && _event) _taskQueue.add(_event->next(_backgroundTasks));

    const bool isOver = _taskQueue.finished() && _backgroundTasks.finished() && (!_event || _event->finished());
    // The closing steps go into the same queue, which keeps isOver false during the pause, so they
    // are not added twice. After endEvents() the requested state blocks a repeat.
    if (!isOver || hasNextKey()) return;
    _taskQueue.addWait(breath);
    _taskQueue.add([this] { endEvents(); });
}

void AbstractEventState::exit() {
    _event = nullptr;
    _taskQueue.clear();
    _backgroundTasks.clear();
}

void AbstractEventState::onResetEvent() {
    // The queue holds the reset task, which never finishes by itself, so clearing it lets the
    // event go on. The cursor is already past that row, and preprocess() sets the next scene from
    // there.
    _taskQueue.clear();
    if (_event) _event->preprocess();
    owner().music().applyEventBGM();
}

void EventState::enter() {
    AbstractEventState::enter();
    _taskQueue.addWait(breath);
}

void EventState::onClickSkip() {
    if (hasNextKey()) return;
    R::playSE(R::SE::Common_Decide);
    endEvents();
}

void EventState::endEvents() {
    if (hasNextKey()) return;
    // Does nothing after a full playing, as the cursor is at the end. After a tap it applies the
    // remaining lasting rows, and must do so before requestedEnding() is read, since a row can
    // request the ending.
    if (_event) _event->skip();

    if (owner().eventStage().requestedEnding()) {
        next(State::Ending);
    } else if (owner().hasRoundsLeft()) {
        next(State::SwitchToBattle);
    } else {
        // Asking for a state keeps a second tap on the skip button from leaving twice.
        next(State::None);
        owner().results().leaveToWorldMap(/*isGoal=*/true);
    }
}

void SeamlessEventState::enter() {
    AbstractEventState::enter();
    // Added after the base has cleared the queue, so the first step starts when the fighters'
    // animations are over.
    waitForFighters();
    if (owner().isStoryViewActive()) {
        owner().setInteractable(true, /*skipAnimation=*/false);
        owner().actions().stopTimeline(/*affectTimeline=*/true);
    } else {
        owner().actions().enableOperation(false, /*affectTimeline=*/true);
    }
}

void SeamlessEventState::endEvents() {
    DungeonScene& scene = owner();
    scene.seamlessEvents().applyDelayedSeamlessEvents();
    // If another fired event is waiting, it is played without leaving this state. The postponed
    // state follows when none is left.
    if (scene.eventStage().hasCurrentEvent()) {
        _event = scene.eventStage().takeCurrentEvent();
        waitForFighters();
    } else {
        next(scene.postponedState());
        scene.setPostponedState(State::None);
    }
}

void SeamlessEventState::waitForFighters() {
    if (const auto player = owner().player()) _taskQueue.add(player->createWaitForEndOfAnimationTask());
    if (const auto enemy = owner().enemy()) _taskQueue.add(enemy->createWaitForEndOfAnimationTask());
}

void SwitchToEventState::enter() {
    const auto setTheScene = [this] {
        // The event is looked at but not taken, so that EventState::enter() still finds it, with
        // its cursor behind the rows applied here.
        if (const auto& event = owner().eventStage().currentEvent()) event->preprocess();
        owner().music().applyEventBGM();
    };
    owner().eventStage().changeEventMode(true, setTheScene, /*skipTransition=*/false);
}

void SwitchToBattleState::enter() {
    const auto reportStart = [this] { owner().seamlessEvents().reportStart(); };
    owner().eventStage().changeEventMode(false, reportStart, /*skipTransition=*/false);
    if (owner().field().skipSpawnEnemy()) owner().field().spawnNext();
}

}  // namespace vesper
