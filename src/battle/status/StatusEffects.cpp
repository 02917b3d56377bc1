/*
 * Carries out what status effects do over time and after their owner acts, and creates them from
 * parameters or saved data. update() runs the clock, while createTaskAfterAct() builds the poison
 * or healing step and wraps it in a visual effect on the owner. The owner must therefore be set
 * before those tasks are built. The factory's parameter overload wraps its input in a data object
 * and shares the checks of the other.
 */
#include "battle/status/StatusEffects.h"

#include "app/util/MathUtil.h"
#include "assets/R.h"
#include "assets/references/TypedSpriteReferences.h"
#include "battle/BattleUtil.h"
#include "battle/GuardedStep.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "data/master/SystemTable.h"

namespace vesper {

std::optional<R::Effect> AbstractStatusEffect::effect() const {
    if (isBuff()) return R::Effect::Buff;
    if (isDebuff()) return R::Effect::Debuff;
    return std::nullopt;
}

AssetPtr<Sprite> AbstractStatusEffect::sprite() const {
    const auto icons = R::load<StatusEffectIconReference>(R::Reference::StatusEffectIcon);
    return icons ? icons->get(type()) : nullptr;
}

// The time is lowered first, so onUpdate() sees the new remaining time. Nothing is removed here
// when it runs out.
void AbstractStatusEffect::update(float deltaTime) {
    setRemainingTime(remainingTime() - deltaTime);
    onUpdate(deltaTime);
}

void AbstractStatusEffect::resetTime() {
    _data->resetTime();
    _isNew = true;
}

// Without an effect the hit task is dropped as well, so whatever it would have applied does not
// happen.
TaskPtr AbstractStatusEffect::createEffectTask(std::optional<R::Effect> effect, TaskPtr hitTask) const {
    return effect ? _owner->createEffectTask(effect, {std::move(hitTask)}) : nullptr;
}

// The damage is drawn while the task is built, from a range that depends on whether the owner is
// the player. It is never critical and ignores elements.
TaskPtr PoisonStatusEffect::createTaskAfterAct() {
    const bool onPlayer = static_cast<bool>(owner().as<PlayerBattleCharacter>());
    const auto& range = onPlayer ? randomRange().playerPoisonDamage : randomRange().enemyPoisonDamage;
    const uint32_t damage = BattleUtil::modifyActionEffectValue(value(), false, ElementRelation::Normal, &range, 1);
    return createEffectTask(effect(), owner()->createHpDamageTask({BattleActionResult(damage), DamageType::Poison}));
}

namespace {

// These two heal directly, so a run's statistics do not count them as healing received.

void regenerateHp(AbstractBattleCharacter& character, uint32_t percentage) {
    // A share of the maximum, not of what is left: 5 percent of 200 is 10 at any current HP. The
    // number shown is this amount, not the difference that setHp() made.
    const uint32_t amount = MathUtil::multiplyByPercentage(character.maxHp(), percentage);
    character.setHp(character.hp() + amount);
    character.scene()->addHpHealEffect(character, BattleActionResult(amount));
}

void regenerateMp(AbstractBattleCharacter& character, uint32_t percentage) {
    auto* player = dynamic_cast<PlayerBattleCharacter*>(&character);
    // An owner that is not a player character gains nothing, although the visual effect still
    // plays.
    if (!player) return;
    const uint32_t amount = MathUtil::multiplyByPercentage(player->maxMp(), percentage);
    player->setMp(player->mp() + amount);
    player->scene()->addMpHealEffect(*player, BattleActionResult(amount));
}

}  // namespace

TaskPtr HealStatusEffect::createTaskAfterAct() {
    const bool healsMp = type() == StatusEffectType::HealMP;
    const auto regenerate = healsMp ? regenerateMp : regenerateHp;
    AbstractBattleCharacter* character = owner().get();
    // The percentage is read now and the step does not use this object, so the effect may be
    // replaced before the step runs.
    const auto heal = guardedStep(character, [=, percentage = value()] { regenerate(*character, percentage); });
    return createEffectTask(healsMp ? R::Effect::Heal_MP : R::Effect::Heal_S, std::make_shared<Task>(heal));
}

StatusEffectPtr StatusEffectFactory::create(const StatusEffectParam& param) {
    return create(std::make_shared<StatusEffectLocalData>(param));
}

StatusEffectPtr StatusEffectFactory::create(std::shared_ptr<StatusEffectLocalData> data) {
    // Saved data may hold a number beyond the known types. Without this check it would reach the
    // default case and come to life as a passive effect.
    if (!data || data->type() > StatusEffectType::TensionGuard) return nullptr;
    switch (data->type()) {
        case StatusEffectType::Invalid: return nullptr;
        case StatusEffectType::Poison: return std::make_shared<PoisonStatusEffect>(std::move(data));
        case StatusEffectType::HealHP:
        case StatusEffectType::HealMP: return std::make_shared<HealStatusEffect>(std::move(data));
        default: return std::make_shared<PassiveStatusEffect>(std::move(data));
    }
}

}  // namespace vesper
