/*
 * Answers the battle's calls on its stage by forwarding them: characters and positions come from
 * the field, visual effects and their tasks from the stage effects, enemy actions and revivals go
 * to the action queue, and damage to the command view. The scene keeps no battle state of its own
 * here except the flag that preparation is over. The two questions about the battle's course
 * combine the field's characters with the run's round count.
 */
#include "battle/characters/EnemyBattleCharacter.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "battle/view/BattleCommandView.h"
#include "dungeon/BattleActionQueue.h"
#include "dungeon/DungeonScene.h"
#include "dungeon/stage/BattleField.h"
#include "dungeon/stage/StageEffects.h"

// The dungeon scene as the stage of a battle.

namespace vesper {

// Runs three waits in turn, for the effects, the command view and the enemy, and raises the flag
// only after the last one. initialize() starts it, and waits for it unless an event comes first.
Routine DungeonScene::coPrepareBattle() {
    co_yield _effects->coLoadEffects();
    co_yield WaitUntil{[this] { return _bottomView.commandView->isInitialized(); }};
    // The enemy is looked up again at each check, so one that replaces another is waited for as
    // well. With no enemy on the field the wait ends at once.
    co_yield WaitUntil{[this] { return !enemy() || enemy()->isInitialized(); }};
    _preparedBattle = true;
}

Ref<PlayerBattleCharacter> DungeonScene::player() const {
    return _field->player();
}

Ref<EnemyBattleCharacter> DungeonScene::enemy() const {
    return _field->enemy();
}

// Both characters must exist and be alive, so this is also false while the field has no enemy.
bool DungeonScene::isContinuingBattle() const {
    return player() && player()->alive() && enemy() && enemy()->alive();
}

// The last round alone is not enough. In round 3 of 3 this stays false as long as the field
// reports a sequence, and turns true when it no longer does.
bool DungeonScene::isFinalBattle() const {
    return isFinalRound() && !_field->isSequence();
}

float DungeonScene::getCenterPositionX() const {
    return _field->getCenterPositionX();
}

void DungeonScene::addEnemyActionTask(Ref<EnemyBattleCharacter> enemy) {
    _actions->addEnemyActionTask(std::move(enemy));
}

void DungeonScene::onPlayerDamaged() {
    _bottomView.commandView->onDamaged();
}

void DungeonScene::onPlayerReviving() {
    _actions->onPlayerReviving();
}

// The effects take a plain pointer, so the reference held by this parameter lasts only for the
// call.
Ref<AnimatorEffect> DungeonScene::addEffect(std::optional<R::Effect> type, Ref<AbstractBattleCharacter> character) {
    return _effects->addEffect(type, character.get());
}

Ref<AnimatorUIEffect> DungeonScene::addHpDamageEffect(AbstractBattleCharacter& character,
                                                      const BattleActionResult& result, const DamageInformation& info) {
    return _effects->addHpDamageEffect(character, result, info);
}

Ref<AnimatorUIEffect> DungeonScene::addMpDamageEffect(AbstractBattleCharacter& character,
                                                      const BattleActionResult& result) {
    return _effects->addMpDamageEffect(character, result);
}

Ref<AnimatorUIEffect> DungeonScene::addHpHealEffect(AbstractBattleCharacter& character,
                                                    const BattleActionResult& result) {
    return _effects->addHpHealEffect(character, result);
}

Ref<AnimatorUIEffect> DungeonScene::addMpHealEffect(AbstractBattleCharacter& character,
                                                    const BattleActionResult& result) {
    return _effects->addMpHealEffect(character, result);
}

Ref<SimpleTextCutIn> DungeonScene::addActionNameCutIn(const std::string& name) {
    return _effects->addActionNameCutIn(name);
}

TaskPtr DungeonScene::createFadeInTask() {
    return _effects->createFadeInTask();
}

TaskPtr DungeonScene::createFadeOutTask() {
    return _effects->createFadeOutTask();
}

TaskPtr DungeonScene::createWaitForEffectDestructionTask() {
    return _effects->createWaitForEffectDestructionTask();
}

TaskPtr DungeonScene::createUnionCutInTask(const AbstractUnion& battleUnion) {
    return _effects->createUnionCutInTask(battleUnion);
}

TaskPtr DungeonScene::createTearingTask() {
    return _effects->createTearingTask();
}

}  // namespace vesper
