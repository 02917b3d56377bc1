/*
 * Handles the deaths that the refresh task of the action queue looks for. Each check returns null
 * for a living fighter, or else does the bookkeeping at once and returns a sequence to be played
 * later. For an enemy, the rewards, the advance to the next form and the outcome events are
 * therefore settled before any of the animation runs. The sequence then covers the fall, the
 * removal of the body, the entrance of a next form and the change of music.
 */
#include "assets/sound/SoundManager.h"
#include "battle/characters/EnemyBattleCharacter.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "data/runtime/BattleCharacterSpec.h"
#include "data/save/DungeonPlayData.h"
#include "dungeon/BattleActionQueue.h"
#include "dungeon/DungeonScene.h"
#include "dungeon/events/SeamlessEvents.h"
#include "dungeon/stage/BattleField.h"
#include "dungeon/stage/DungeonMusic.h"
#include "dungeon/stage/StageEffects.h"

// What the action queue does when it finds a fighter dead.

namespace vesper {
namespace {

// Seconds.
constexpr float beat = 0.5f;
constexpr float silenceAfterLastBoss = 1;
constexpr float bossMusicFade = 5;

void reportOutcome(DungeonScene& scene, SeamlessEventTiming timing) {
    SeamlessEvents& events = scene.seamlessEvents();
    events.applySeamlessEvents(timing, scene.round(), events.stats().playerActionCountInRound);
}

// Runs for each defeated form, so an enemy with three forms gives money, experience and a kill
// three times, each from that form's own spec.
void recordKill(DungeonPlayData& run, const EnemyBattleCharacterSpec& spec) {
    run.setMoney(run.money() + spec.money());
    run.setExp(run.exp() + spec.exp());
    ++run.stats().getEnemy(spec.master().key, true)->kill;
}

}  // namespace

TaskPtr BattleActionQueue::checkPlayerTask() {
    const Ref<PlayerBattleCharacter> player = _scene.player();
    // A player that no longer exists counts as dead, unlike a missing enemy, which checkEnemyTask
    // passes over.
    if (player && player->alive()) return nullptr;

    if (player) player->destroyAfterDown();
    reportOutcome(_scene, SeamlessEventTiming::Battle_Lose);
    return std::make_shared<TaskQueue>();
}

TaskPtr BattleActionQueue::checkEnemyTask() {
    if (!_scene.enemy() || _scene.enemy()->alive()) return nullptr;

    // Both answers are taken before the enemy is released and the field advances to the next form,
    // so they describe the battle in which it died.
    const bool isBeaten = !_scene.field().isSequence();
    const bool isLastBattle = _scene.isFinalBattle();
    const Ref<EnemyBattleCharacter> enemy = _scene.field().releaseEnemy();
    TaskPtr sequence = processDeadEnemyTask(enemy);

    // A special boss does not report Battle_Win here, even when beaten.
    if (isBeaten && !enemy->spec().isSpecialBoss()) reportOutcome(_scene, SeamlessEventTiming::Battle_Win);
    if (isLastBattle) _scene.seamlessEvents().applySeamlessEvents(SeamlessEventTiming::End, 0, 0);
    return sequence;
}

TaskPtr BattleActionQueue::processDeadEnemyTask(const Ref<EnemyBattleCharacter>& enemy) {
    enemy->destroyAfterDown();
    const bool isSpecialBoss = enemy->spec().isSpecialBoss();
    // Null when no form is left, which decides the rest of the sequence.
    const std::shared_ptr<EnemyBattleCharacterSpec> nextForm = _scene.field().advanceForm();
    recordKill(_scene.run(), enemy->spec());

    const auto sequence = std::make_shared<TaskQueue>();
    if (isSpecialBoss) sequence->add(createSpecialBossFallTask(enemy));
    // The next form enters only after the old body is gone.
    sequence->addWaitForDestroy(enemy);
    sequence->add(createSpawnNextForm(nextForm));
    sequence->add(_scene.effects().createFadeOutTask());

    // After the last special boss of the final round the quest music stays off. The scene is
    // silent for a second, fades fully and rests for another half second.
    if (isSpecialBoss && !nextForm && _scene.isFinalRound()) {
        _scene.field().setSkipExit(true);
        sequence->addWait(silenceAfterLastBoss);
        sequence->add(_scene.effects().createFullFadeTask());
        sequence->addWait(beat);
    } else if (isSpecialBoss) {
        sequence->add([&music = _scene.music()] { R::playBGM(music.questBGM()); });
    }
    // The waiting actions were cleared with the death, so no later step of the queue would give
    // control back for the new form.
    if (nextForm) sequence->add([this] { enableOperation(true, true); });
    return sequence;
}

TaskPtr BattleActionQueue::createSpecialBossFallTask(const Ref<EnemyBattleCharacter>& enemy) {
    const auto fall = TaskQueue::of([] { SoundManager::instance()->stopBGM(bossMusicFade); });
    fall->add(enemy->createWaitForNormalAnimationTask());
    fall->addWait(beat);
    fall->add(_scene.effects().createFadeInTask());
    fall->add([enemy] {
        // The enemy was already told to destroy itself after its fall, so it may be gone when this
        // step runs.
        if (!enemy) return;
        enemy->setUniqueAnimationTrigger(Character::Trigger::toDieBoss);
        R::playSE(R::SE::Character_Boss_Disappear);
    });
    return fall;
}

TaskPtr BattleActionQueue::createSpawnNextForm(std::shared_ptr<EnemyBattleCharacterSpec> spec) {
    if (!spec) return nullptr;
    const auto entrance = std::make_shared<TaskQueue>();
    entrance->addWait(beat);
    // The form is spawned when this step runs and not when the sequence is built, since the old
    // enemy is still on the field until then.
    entrance->add([this, spec = std::move(spec)](TaskQueue& queue) {
        const Ref<EnemyBattleCharacter> form = _scene.field().spawnEnemy(spec, false);
        form->setUniqueAnimationTrigger(Character::Trigger::toEnter);
        queue.add(form->createWaitForNormalAnimationTask());
        // The panel and the timeline switch to the new form once its entrance animation has ended.
        queue.add([this, form] {
            applyEnemyStatus(form);
            _scene.fsm().currentState()->next(DungeonState::Operation);
        });
    });
    return entrance;
}

}  // namespace vesper
