/*
 * Builds the steps of an enemy's turn: the factory picks a class by the row's type, and the
 * class's createActionTask joins the animation, the effect and the outcome. Attacks draw their
 * outcome while the task is built, whereas healing waits for the hit. Where the side is fixed by
 * the kind of step, target() is overridden, because the effect is shown on whatever it returns.
 * Work that runs later holds the step by a shared pointer and looks up the enemy or the target
 * again, as either may have left by then.
 */
#include "battle/enemy/EnemyActions.h"

#include "app/tasks/TaskSystem.h"
#include "app/util/DebugUtil.h"
#include "app/util/MathUtil.h"
#include "battle/BattleUtil.h"
#include "battle/GuardedStep.h"
#include "battle/characters/EnemyBattleCharacter.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "data/master/SystemTable.h"

namespace vesper {

namespace {

/// Only shows an animation and an effect, and tries its status effect.
class NoneEnemyAction final : public AbstractEnemyAction {
public:
    using AbstractEnemyAction::AbstractEnemyAction;

    // There is no hit task, so the result is null when the row has neither an animation nor an
    // effect. The hit flag stays true, and the status effect is still tried.
    TaskPtr createActionTask() override { return createPerformanceTask(nullptr); }
};

/// A blow, whose outcome is drawn as its task is built.
class AbstractAttackEnemyAction : public AbstractEnemyAction {
public:
    using AbstractEnemyAction::AbstractEnemyAction;

    bool affectsDamage() const override { return true; }

protected:
    std::optional<EnemyActionAnimationType> defaultAnimation() const override {
        return EnemyActionAnimationType::Fight;
    }

    // `hitTask` must come from the same `result`, or the effect shown and the damage done would
    // disagree. The blow goes to the target even when effect() is empty, unlike in
    // createEffectTask.
    TaskPtr createAttackTask(const BattleActionResult& result, TaskPtr hitTask) {
        const TaskPtr blow = target()->createAttackEffectTask(effect(), result.effective(), {std::move(hitTask)});
        // Queued last, so the flag changes once the blow is over. After a miss it is false, which
        // keeps the status effect task that follows from trying anything.
        const auto noteHit = [self = shared_from_this(), hit = result.hit()] { self->setIsHit(hit); };
        return TaskQueue::of(createAnimationTask(), blow, noteHit);
    }
};

/// Strikes with a percentage of the enemy's power, or takes a percentage of the target's present HP.
class AttackHpEnemyAction final : public AbstractAttackEnemyAction {
public:
    using AbstractAttackEnemyAction::AbstractAttackEnemyAction;

    // A plain blow goes to the player whatever the row says, because its damage is worked out by
    // the player's calcDamageByPower. Only the ratio form follows the row, and may be turned on
    // the enemy itself.
    Ref<AbstractBattleCharacter> target() const override {
        return isByRatio() ? AbstractEnemyAction::target() : player();
    }

    TaskPtr createActionTask() override {
        const BattleActionResult result = drawResult();
        return createAttackTask(result, target()->createHpAttackedTask({result, DamageType::Normal}));
    }

private:
    bool isByRatio() const { return type() == EnemyActionType::AttackHpRatio; }

    ElementRelation relation() const {
        // The player has no element to compare, so the relation comes from getRelationToPlayer; an
        // enemy as target is compared element against element.
        if (target().as<PlayerBattleCharacter>()) return player()->getRelationToPlayer(element());
        return ElementTypeExtension::getRelation(element(), target()->element());
    }

    // Called once for each task, as every call draws afresh. Both forms share the hit chance,
    // which weighs the agility of the two sides with their modifiers.
    BattleActionResult drawResult() const {
        const uint32_t probability =
            BattleUtil::calcHitProbability(enemy()->modifiedAgility(), target()->modifiedAgility());
        if (isByRatio()) {
            // Taken from the HP at the time the task is built: 800 HP and a value of 25 give 200.
            // Neither defence nor power plays a part, and the critical chance is 0.
            const uint32_t damage = MathUtil::multiplyByPercentage(target()->hp(), value());
            return BattleUtil::createBattleActionResult(damage, relation(), nullptr, probability, 0);
        }
        // The percentage scales the power, not the damage: a modified power of 120 and a value of
        // 150 strike with 180, which calcDamageByPower then turns into damage.
        const uint32_t power = MathUtil::multiplyByPercentage(enemy()->modifiedPower(), value());
        return BattleUtil::createBattleActionResult(player()->calcDamageByPower(power), relation(),
                                                    &randomRange().playerDamage, probability,
                                                    enemy()->modifiedCritical());
    }
};

/// Takes a percentage of the player's present MP. It never misses.
class AttackMpEnemyAction final : public AbstractAttackEnemyAction {
public:
    using AbstractAttackEnemyAction::AbstractAttackEnemyAction;

    Ref<AbstractBattleCharacter> target() const override { return player(); }

    TaskPtr createActionTask() override {
        // Worked out from the MP at building time: 60 MP and a value of 50 give 30. The hit is
        // certain, so the row's status effect is not held back by a miss.
        const uint32_t damage = MathUtil::multiplyByPercentage(player()->mp(), value());
        const auto result = BattleUtil::createBattleActionResult(damage, nullptr, BattleUtil::certain, 0);
        return createAttackTask(result, player()->createMpAttackedTask(result));
    }
};

// The points are capped before the cast, so they cannot wrap to a negative number, and the
// negation cannot overflow: 4000000000 points down become -2147483647.
int signedPoints(uint32_t points, bool up) {
    const int size = static_cast<int>(std::min<uint32_t>(points, std::numeric_limits<int>::max()));
    return up ? size : -size;
}

/// Moves the tension of every spirit.
class TensionEnemyAction final : public AbstractEnemyAction {
public:
    using AbstractEnemyAction::AbstractEnemyAction;

    Ref<AbstractBattleCharacter> target() const override { return player(); }

    TaskPtr createActionTask() override {
        // The factory makes this class for TensionUp and TensionDown alone, so whatever is not up
        // is down: a TensionDown of 20 gives -20.
        const int delta = signedPoints(value(), type() == EnemyActionType::TensionUp);
        return createPerformanceTask(player()->createForceTensionTask(delta));
    }
};

/// Moves the union gauge.
class ForceUnionEnemyAction final : public AbstractEnemyAction {
public:
    using AbstractEnemyAction::AbstractEnemyAction;

    Ref<AbstractBattleCharacter> target() const override { return player(); }

    TaskPtr createActionTask() override {
        // The sign follows the type in the same way: a UnionDown of 15 gives -15.
        const int delta = signedPoints(value(), type() == EnemyActionType::UnionUp);
        return createPerformanceTask(player()->createForceUnionTask(delta));
    }
};

/// Heals a percentage of the target's maximum HP, or of the player's maximum MP. Its outcome is drawn at the hit.
class HealEnemyAction final : public AbstractEnemyAction {
public:
    using AbstractEnemyAction::AbstractEnemyAction;

    // MP belongs to the player alone, so the row's target counts only when HP is healed.
    Ref<AbstractBattleCharacter> target() const override {
        return healsMp() ? player() : AbstractEnemyAction::target();
    }
    bool affectsDamage() const override { return true; }

    TaskPtr createActionTask() override {
        // The amount and the critical are settled when this runs, not when the turn is planned. If
        // the target has gone by then, nothing is added to the queue.
        const auto heal = [self = std::static_pointer_cast<HealEnemyAction>(shared_from_this())](TaskQueue& queue) {
            if (self->target()) queue.add(self->createHealTask());
        };
        return createPerformanceTask(TaskQueue::of(heal));
    }

private:
    bool healsMp() const { return type() == EnemyActionType::HealMpRatio; }

    std::optional<R::Effect> defaultEffect() const override {
        return healsMp() ? R::Effect::Heal_MP : R::Effect::Heal_S;
    }

    TaskPtr createHealTask() const {
        // A maximum of 500 and a value of 30 heal 150, however much is left at the moment.
        const uint32_t amount =
            MathUtil::multiplyByPercentage(healsMp() ? player()->maxMp() : target()->maxHp(), value());
        // The player can still be healed after the enemy has left; the heal then has no critical
        // chance.
        const uint32_t critical = enemy() ? enemy()->modifiedCritical() : 0;
        const auto result = BattleUtil::createBattleActionResult(amount, nullptr, BattleUtil::certain, critical);
        return healsMp() ? player()->createMpHealTask(result, true) : target()->createHpHealTask(result, true);
    }
};

/// Takes away the target's buffs, debuffs or both.
class ClearStatusEffectEnemyAction final : public AbstractEnemyAction {
public:
    using AbstractEnemyAction::AbstractEnemyAction;

    TaskPtr createActionTask() override {
        return createPerformanceTask(target()->createClearStatusEffectTask(category()));
    }

private:
    // The factory also sends ClearStatusEffect here. It falls to the default, where Invalid stands
    // for buffs and debuffs alike.
    StatusEffectCategory category() const {
        switch (type()) {
            case EnemyActionType::ClearBuff: return StatusEffectCategory::Buff;
            case EnemyActionType::ClearDebuff: return StatusEffectCategory::Debuff;
            default: return StatusEffectCategory::Invalid;
        }
    }
};

/// The enemy runs off, and is destroyed.
class EscapeEnemyAction final : public AbstractEnemyAction {
public:
    using AbstractEnemyAction::AbstractEnemyAction;

    Ref<AbstractBattleCharacter> target() const override { return enemy(); }
    // Nothing is tried after an escape, even if the row names a status effect.
    TaskPtr createStatusEffectTask() override { return nullptr; }

    TaskPtr createActionTask() override {
        EnemyBattleCharacter* runaway = enemy().get();
        const auto queue = TaskQueue::of(guardedStep(runaway, [runaway] { runaway->destroyAfterEscape(); }));
        // Holds the queue until the enemy is destroyed, so that the steps after this one start
        // with it gone.
        queue->addWaitForDestroy(enemy());
        return queue;
    }
};

/// Gives the enemy another element.
class ChangeElementEnemyAction final : public AbstractEnemyAction {
public:
    using AbstractEnemyAction::AbstractEnemyAction;

    Ref<AbstractBattleCharacter> target() const override { return enemy(); }

    TaskPtr createActionTask() override {
        // The enemy is tested before element() is called, since element() reads the enemy when the
        // row names no element. Such a row sets the element the enemy already has.
        const auto change = [self = shared_from_this()] {
            if (self->enemy()) self->enemy()->setElement(self->element());
        };
        return createPerformanceTask(std::make_shared<Task>(change));
    }
};

/// Widens the tear in the stage's sky.
class TearSpaceTimeEnemyAction final : public AbstractEnemyAction {
public:
    using AbstractEnemyAction::AbstractEnemyAction;

    Ref<AbstractBattleCharacter> target() const override { return player(); }
    // The row's effect is not used: what shows is the animation and the scene's own tearing.
    TaskPtr createActionTask() override { return TaskSystem::of(createAnimationTask(), scene()->createTearingTask()); }
};

}  // namespace

// Types that share a class are told apart inside it by type(). The switch has no default, so a
// type without a case drops through to the assertion and yields null.
EnemyActionPtr EnemyActionFactory::create(EnemyBattleCharacter& enemy, const EnemyActionMasterData& row) {
    using enum EnemyActionType;
    switch (row.type()) {
        case None: return std::make_shared<NoneEnemyAction>(enemy, row);
        case AttackHp:
        case AttackHpRatio: return std::make_shared<AttackHpEnemyAction>(enemy, row);
        case AttackMpRatio: return std::make_shared<AttackMpEnemyAction>(enemy, row);
        case TensionUp:
        case TensionDown: return std::make_shared<TensionEnemyAction>(enemy, row);
        case UnionUp:
        case UnionDown: return std::make_shared<ForceUnionEnemyAction>(enemy, row);
        case HealHpRatio:
        case HealMpRatio: return std::make_shared<HealEnemyAction>(enemy, row);
        case ClearStatusEffect:
        case ClearBuff:
        case ClearDebuff: return std::make_shared<ClearStatusEffectEnemyAction>(enemy, row);
        case Escape: return std::make_shared<EscapeEnemyAction>(enemy, row);
        case ChangeElement: return std::make_shared<ChangeElementEnemyAction>(enemy, row);
        case TearSpaceTime: return std::make_shared<TearSpaceTimeEnemyAction>(enemy, row);
    }
    DebugUtil::assertThat(false, "Unexpected Type: " + std::to_string(static_cast<int>(row.type())));
    return nullptr;
}

}  // namespace vesper
