/*
 * Watches for the moments of a battle at which a quest's guides and events fire. A reported moment
 * moves the matching rows from the armed list to a queue, and applyDelayedSeamlessEvents() works
 * that queue off until an event fills the stage's slot. The playing state calls it again after
 * each event, so the rest follows in order. The rows are kept as pointers, so the quest data must
 * outlive this object.
 */
#include "dungeon/events/SeamlessEvents.h"

#include "battle/characters/EnemyBattleCharacter.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "data/runtime/QuestData.h"
#include "dungeon/DungeonScene.h"
#include "dungeon/events/EventStage.h"
#include "dungeon/events/QuestEvent.h"
#include "dungeon/events/TutorialGuide.h"

namespace vesper {

namespace {

bool isAlive(const Ref<AbstractBattleCharacter>& character) {
    return character && character->alive();
}

}  // namespace

void SeamlessEvents::arm(const QuestData& quest) {
    _seamlessEvents.clear();
    for (const SeamlessEventData& row : quest.seamlessEvents()) _seamlessEvents.push_back(&row);
}

bool SeamlessEvents::applySeamlessEvents(SeamlessEventTiming timing, uint32_t round, uint32_t count) {
    const auto fires = [&](const SeamlessEventData* row) { return row->checkTiming(timing, {round, count}); };
    std::ranges::copy_if(_seamlessEvents, std::back_inserter(_delayedSeamlessEvents), fires);
    // Removing the fired rows is what makes each fire once. The same test is used for copying and
    // erasing, so no row is lost between the lists.
    std::erase_if(_seamlessEvents, fires);
    // The rows are queued before this call, so they are kept even if it returns false because an
    // event is already waiting.
    return applyDelayedSeamlessEvents();
}

bool SeamlessEvents::applyDelayedSeamlessEvents() {
    EventStage& stage = _scene.eventStage();
    if (stage.hasCurrentEvent() || _delayedSeamlessEvents.empty()) return false;

    // For a queue of guide, guide, event, guide, the first three rows are handled here and the
    // last stays queued until the event has been taken.
    while (!stage.hasCurrentEvent() && !_delayedSeamlessEvents.empty()) {
        const SeamlessEventData& row = *_delayedSeamlessEvents.front();
        _delayedSeamlessEvents.pop_front();
        _scene.guide().applyGuide(row.guide());
        if (const QuestEventData* event = row.eventData()) {
            stage.setCurrentEvent(*event, /*isSeamless=*/true);
            // Sets the scene right away, so the playing state begins with the first row that takes
            // time.
            stage.currentEvent()->preprocess();
        }
        if (stage.hasCurrentEvent() || !_scene.canOperate()) _scene.guide().pauseGuide();
    }
    return true;
}

void SeamlessEvents::reportStart() {
    if (_scene.progress() == 0) applySeamlessEvents(SeamlessEventTiming::Start, 0, 0);
}

bool SeamlessEvents::applySeamlessEventAfterAction() {
    using enum SeamlessEventTiming;
    const uint32_t round = _scene.round();
    if (std::exchange(_seamlessEventStats.hasCoolDown, false))
        applySeamlessEvents(CoolDown, round, _seamlessEventStats.coolDownCount);
    // The flag is cleared even if the fighter is dead, so the action is then dropped and not
    // reported later. Several reports in one call are fine, as their rows line up in the queue.
    if (std::exchange(_seamlessEventStats.hasPlayerAction, false) && isAlive(_scene.player())) {
        applySeamlessEvents(Action_Player, round, _seamlessEventStats.playerActionCountInRound);
    }
    if (std::exchange(_seamlessEventStats.hasEnemyAction, false) && isAlive(_scene.enemy())) {
        applySeamlessEvents(Action_Enemy, round, _seamlessEventStats.enemyActionCountInRound);
    }
    return _scene.eventStage().hasCurrentEvent();
}

void SeamlessEvents::onEncourage() {
    // Counted before reporting, so the first encouragement after a reset is number 1.
    applySeamlessEvents(SeamlessEventTiming::Tension, _scene.round(), ++_seamlessEventStats.tensionCount);
    _scene.nextSeamlessEvent(DungeonState::Operation);
    _scene.fsm().currentState()->onOperation();
}

TaskPtr SeamlessEvents::createWaitForEndOfSeamlessEvent() {
    return std::make_shared<Task>([this] {
        constexpr DungeonState playing = DungeonState::SeamlessEvent;
        const bool isPending = _scene.fsm().currentState()->nextKey() == StateKey(playing).value;
        // An event can be playing, about to be played because the current state has asked for it,
        // or still waiting in the stage's slot. Leaving one out would end the wait in the gap
        // between two of these.
        const bool isOver = _scene.state() != playing && !isPending && !_scene.eventStage().hasCurrentEvent();
        return isOver ? TaskResult::Finished : TaskResult::Continue;
    });
}

}  // namespace vesper
