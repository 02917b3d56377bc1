#pragma once

#include "battle/BattleContext.h"
#include "data/master/EnemyTable.h"

namespace vesper {

/// One step of an enemy's action, made from its row for a single turn. The enemy asks for its tasks while both sides
/// are on the stage, but an earlier step may be an escape, so the enemy can be gone by the time they run.
class AbstractEnemyAction : public BattleContext, public std::enable_shared_from_this<AbstractEnemyAction> {
public:
    AbstractEnemyAction(EnemyBattleCharacter& enemy, const EnemyActionMasterData& master);
    virtual ~AbstractEnemyAction() = default;

    /// The one that acts.
    const Ref<EnemyBattleCharacter>& enemy() const { return _enemy; }
    const EnemyActionMasterData& master() const { return *_master; }
    const std::string& name() const { return _master->name; }
    EnemyActionType type() const { return _master->type(); }
    uint32_t value() const { return _master->value; }
    const StatusEffectActionParam& statusEffect() const { return _master->statusEffect; }

    // What the row says, or else what is usual for its type.
    virtual Ref<AbstractBattleCharacter> target() const { return getTarget(_master->target()); }
    ElementType element() const;
    std::optional<EnemyActionAnimationType> animation() const;
    std::optional<R::Effect> effect() const;
    Ref<AbstractBattleCharacter> statusEffectTarget() const { return getTarget(statusEffect().target()); }
    static Ref<AbstractBattleCharacter> resolveTarget(EnemyActionTarget target, const Ref<EnemyBattleCharacter>& actor);

    /// What it does to HP or MP is settled before the next step.
    virtual bool affectsDamage() const { return false; }
    bool isHit() const { return _isHit; }
    void setIsHit(bool isHit) { _isHit = isHit; }
    void prepare() { _isHit = true; }

    /// Null when there is nothing to show.
    virtual TaskPtr createActionTask() = 0;
    /// Tries the row's status effect, unless the step has missed.
    virtual TaskPtr createStatusEffectTask();
    void tryStatusEffect() const;
    StatusEffectParam createStatusEffectParam() const;

protected:
    virtual std::optional<EnemyActionAnimationType> defaultAnimation() const { return std::nullopt; }
    virtual std::optional<R::Effect> defaultEffect() const { return std::nullopt; }
    Ref<AbstractBattleCharacter> getTarget(std::optional<EnemyActionTarget> target) const;

    /// Null without an animation.
    TaskPtr createAnimationTask() const;
    /// The effect on the target, at whose hit `hitTask` runs. Without an effect it is `hitTask` itself.
    TaskPtr createEffectTask(TaskPtr hitTask) const;
    /// The animation, and then the effect.
    TaskPtr createPerformanceTask(TaskPtr hitTask) const;

private:
    Ref<EnemyBattleCharacter> _enemy;
    const EnemyActionMasterData* _master;
    /// Kept for a poison that outlasts the enemy.
    uint32_t _enemyPower;
    bool _isHit = true;
};

using EnemyActionPtr = std::shared_ptr<AbstractEnemyAction>;

}  // namespace vesper
