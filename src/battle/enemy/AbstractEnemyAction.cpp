/*
 * Turns one row of an enemy's action into tasks, and fills in what the row leaves open from its
 * type or from the enemy. A step's own task usually comes from createPerformanceTask, which
 * carries the hit task inside the effect. The status effect is a task of its own that reads the
 * hit flag as it runs, so it has to follow the action task.
 */
#include "battle/enemy/AbstractEnemyAction.h"

#include "app/util/MathUtil.h"
#include "battle/BattleUtil.h"
#include "battle/characters/EnemyBattleCharacter.h"
#include "battle/characters/PlayerBattleCharacter.h"

namespace vesper {

AbstractEnemyAction::AbstractEnemyAction(EnemyBattleCharacter& enemy, const EnemyActionMasterData& master)
    : _enemy(&enemy), _master(&master), _enemyPower(enemy.power()) {}

Ref<AbstractBattleCharacter> AbstractEnemyAction::resolveTarget(EnemyActionTarget target,
                                                                const Ref<EnemyBattleCharacter>& actor) {
    if (target == EnemyActionTarget::Self) return actor;
    return player();
}

Ref<AbstractBattleCharacter> AbstractEnemyAction::getTarget(std::optional<EnemyActionTarget> target) const {
    return resolveTarget(target.value_or(EnemyActionTypeExtension::getDefaultTarget(type())), _enemy);
}

ElementType AbstractEnemyAction::element() const {
    return _master->element().value_or(_enemy->element());
}

std::optional<EnemyActionAnimationType> AbstractEnemyAction::animation() const {
    return _master->animation() ? _master->animation() : defaultAnimation();
}

std::optional<R::Effect> AbstractEnemyAction::effect() const {
    return _master->effect() ? _master->effect() : defaultEffect();
}

TaskPtr AbstractEnemyAction::createAnimationTask() const {
    const auto trigger = EnemyActionAnimationTypeExtension::toAnimationTrigger<Character::Trigger>(
        animation().value_or(EnemyActionAnimationType::None));
    return trigger ? TaskQueue::of(_enemy->createActionAnimationTask(*trigger)) : nullptr;
}

TaskPtr AbstractEnemyAction::createEffectTask(TaskPtr hitTask) const {
    // Without an effect or a target the hit task is handed back bare, so that what it does still
    // happens.
    if (!effect() || !target()) return hitTask;
    return TaskQueue::of(target()->createEffectTask(effect(), {std::move(hitTask)}));
}

TaskPtr AbstractEnemyAction::createPerformanceTask(TaskPtr hitTask) const {
    // Either part may be null; a queue that ends up with no tasks becomes null.
    const auto queue = TaskQueue::of(createAnimationTask(), createEffectTask(std::move(hitTask)));
    return queue->hasTasks() ? queue : nullptr;
}

TaskPtr AbstractEnemyAction::createStatusEffectTask() {
    if (statusEffect().type() == StatusEffectType::Invalid) return nullptr;
    // The captured pointer keeps the step alive until the task runs. isHit() is asked only then,
    // since an attack notes its outcome after the blow.
    return std::make_shared<Task>([self = shared_from_this()] {
        if (self->isHit()) self->tryStatusEffect();
    });
}

void AbstractEnemyAction::tryStatusEffect() const {
    if (statusEffect().type() == StatusEffectType::Invalid) return;
    // Drawn even for a target that is gone.
    const bool succeeds = MathUtil::nextTrialByPercentage(statusEffect().probability);
    const Ref<AbstractBattleCharacter> receiver = statusEffectTarget();
    if (succeeds && receiver && receiver->alive()) receiver->pushStatusEffect(createStatusEffectParam());
}

StatusEffectParam AbstractEnemyAction::createStatusEffectParam() const {
    StatusEffectParam param = statusEffect().StatusEffectParam::copy();
    if (param.type() == StatusEffectType::Poison) {
        // The row gives a percentage of a plain blow, with no status effect on either side.
        const uint32_t blow = BattleUtil::calcPlayerDamageByPower(_enemyPower, player()->defence());
        // With a blow of 40 and a row value of 25 the poison carries 10: from here on the value is
        // points, not a percentage.
        param.value = MathUtil::multiplyByPercentage(blow, param.value);
    }
    return param;
}

}  // namespace vesper
