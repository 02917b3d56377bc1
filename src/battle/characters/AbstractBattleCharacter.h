#pragma once

#include "battle/BattleActionResult.h"
#include "battle/status/StatusEffectContainer.h"
#include "data/runtime/BattleCharacterSpec.h"
#include "ui/actors/Character.h"

namespace vesper {

class TaskSystem;

/// The player or an enemy: an actor with hit points and status effects. It never acts by itself, but offers the tasks
/// that actions are built from. A hit only shows its number and joins a pending batch, and a status effect waits in a
/// buffer, until an apply task of the same action settles them. Every task is harmless once the character is gone.
/// Call `setup` before anything else.
class AbstractBattleCharacter : public Character, public BattleContext {
public:
    using BattleContext::scene;

    /// The least distance between one number and the next, as a share of the area in which they appear.
    static constexpr float hitEffectOffset = 0.25f;

    /// Not defeated. Whether the object still exists is for a `Ref` to say.
    bool alive() const { return _alive; }
    uint32_t hp() const { return _status->hp(); }
    void setHp(uint32_t hp) { _status->setHp(std::min(hp, maxHp())); }
    float hpRatio() const;
    uint32_t maxHp() const;
    uint32_t maxHpBase() const { return _maxHpBase; }
    /// A percentage.
    uint32_t maxHpExtraRatio() const { return _hpExtraRatio; }
    void setMaxHpExtraRatio(uint32_t ratio) { _hpExtraRatio = ratio; }
    // Once the pending batch is settled.
    bool willDie() const;
    bool willBeMaxHp() const;

    virtual ElementType element() const { return ElementType::None; }
    uint32_t defenceBase() const { return _spec->defence(); }
    uint32_t defenceExtra() const { return _defenceExtra; }
    void setDefenceExtra(uint32_t extra) { _defenceExtra = extra; }
    uint32_t defence() const { return defenceBase() + _defenceExtra; }
    uint32_t modifiedDefence() const { return modifyDefence(defence()); }
    uint32_t agilityBase() const { return _spec->agility(); }
    uint32_t agilityExtra() const { return _agilityExtra; }
    void setAgilityExtra(uint32_t extra) { _agilityExtra = extra; }
    uint32_t agility() const { return agilityBase() + _agilityExtra; }
    uint32_t modifiedAgility() const { return modifyAgility(agility()); }

    // What the status effects make of a figure.
    uint32_t modifyPower(uint32_t power) const;
    uint32_t modifyDefence(uint32_t defence) const;
    uint32_t modifyAgility(uint32_t agility) const;
    uint32_t modifyLuck(uint32_t luck) const;
    uint32_t modifyCritical(uint32_t critical) const;
    virtual uint32_t modifyHpDamage(uint32_t damage) const { return damage; }

    StatusEffectContainer& statusEffects() { return _statusEffects.value(); }
    const StatusEffectContainer& statusEffects() const { return _statusEffects.value(); }
    /// Null unless it is there and enabled.
    StatusEffectPtr getStatusEffect(StatusEffectType type) const;
    bool hasStatusEffect(StatusEffectType type) const { return getStatusEffect(type) != nullptr; }
    /// Here and below, the category `Invalid` means both.
    bool hasStatusEffect(StatusEffectCategory category) const;
    bool hasBuff() const { return hasStatusEffect(StatusEffectCategory::Buff); }
    bool hasDebuff() const { return hasStatusEffect(StatusEffectCategory::Debuff); }
    /// The effect waits for the next apply task.
    void pushStatusEffect(const StatusEffectParam& param);
    void pushStatusEffect(StatusEffectPtr effect);
    void updateStatusEffects(float deltaTime);

    /// Its real-time clock may run.
    bool isPlaying() const { return _isPlaying; }
    void setIsPlaying(bool isPlaying) { _isPlaying = isPlaying; }
    /// No action is under way, so its status effects may run down.
    bool isWaiting() const { return _isWaiting; }
    void setIsWaiting(bool isWaiting) { _isWaiting = isWaiting; }
    bool canUpdate() const;
    bool canRefreshStatusEffects() const { return _isWaiting && canUpdate(); }

    /// Plays the animation up to the moment at which its action lands.
    TaskPtr createActionAnimationTask(Trigger trigger);
    /// The dead are not waited for.
    TaskPtr createWaitForReadyTask() override;
    /// Plays the effect here, and runs each hit task at the effect's hit of that number. Null with nothing to do.
    TaskPtr createEffectTask(std::optional<R::Effect> effect, std::vector<TaskPtr> hitTasks = {});
    /// Without an effect, it plays a plain blow.
    TaskPtr createAttackEffectTask(std::optional<R::Effect> effect, bool effective, std::vector<TaskPtr> hitTasks);
    TaskPtr createHpAttackedTask(DamageInformation info);
    TaskPtr createHpDamageTask(const DamageInformation& info);
    TaskPtr createHpHealTask(const BattleActionResult& result, bool delayed);
    TaskPtr createClearStatusEffectTask(StatusEffectCategory category);
    TaskPtr createExtendStatusEffectTask(StatusEffectCategory category);

    TaskPtr createApplyDamageTask();
    TaskPtr createApplyNewStatusEffectsTask();
    /// The damage, then the status effects.
    TaskPtr createApplyTask();
    /// Follows the character's own action: its status effects act, and those that wait begin.
    TaskPtr createTaskOnAfterAct();

    /// Settles the pending batch.
    virtual void applyDamage();
    /// Holds the HP within its maximum, and notices death.
    void refresh();
    /// Destroys the object at the end of its die animation.
    void destroyAfterDown();

    Vec2 effectRootPosition() const override;
    /// Where the next number appears in the world: at random, but clear of the last one.
    Vec2 getNextHitEffectRootPosition();

    void fields(Fields& f) override;

protected:
    void setSpec(std::shared_ptr<const IBattleCharacterSpec> spec);
    void setStatus(std::shared_ptr<BattleCharacterStatusLocalData> status);

    void onUpdate() override;
    virtual void onNotifyHpDamage(const DamageInformation& /*info*/) {}
    /// `actualResult` leaves out what went over the maximum.
    virtual void onNotifyHpHeal(const BattleActionResult& /*result*/, const BattleActionResult& /*actualResult*/) {}
    /// Damage was settled, and survived.
    virtual void onHpDamaged(bool attacked);
    virtual void onDead(const std::optional<DamageInformation>& info);
    virtual void onAddStatusEffect(const AbstractStatusEffect& /*effect*/) {}

    std::shared_ptr<const IBattleCharacterSpec> _spec;
    std::shared_ptr<BattleCharacterStatusLocalData> _status;

private:
    struct DelayedProcess {
        bool hpDamaged = false;
        /// Less the healing, so it may be negative.
        int64_t hpDamage = 0;
        /// The hit that made the batch lethal.
        std::optional<DamageInformation> killDamageInfo;
    };

    void receiveHpDamage(const DamageInformation& info);
    void receiveHpHeal(const BattleActionResult& result, bool delayed);
    void addHp(int64_t amount);
    void afterDamage(bool damaged, const std::optional<DamageInformation>& killInfo);

    /// 0 unless the effect is enabled.
    uint32_t statusEffectValue(StatusEffectType type) const;
    uint32_t lowerBy(StatusEffectType type, uint32_t figure) const;
    /// The buffs, then the debuffs.
    std::vector<StatusEffectPtr> enabledStatusEffects() const;
    void announceNewStatusEffects(TaskQueue& queue, TaskSystem& outer);
    TaskPtr beginStatusEffects(const std::vector<StatusEffectPtr>& effects);

    Ref<Object> _effectRoot;
    /// Its rectangle, in world units, is where numbers appear.
    Ref<Object> _hitEffectRoot;
    std::optional<Vec2> _lastHitEffectRootPosition;

    bool _alive = true;
    bool _isPlaying = false;
    bool _isWaiting = false;
    uint32_t _maxHpBase = 1;
    uint32_t _hpExtraRatio = 0;
    uint32_t _defenceExtra = 0;
    uint32_t _agilityExtra = 0;

    TaskQueue _taskQueue;
    DelayedProcess _delayedProcess;
    std::optional<StatusEffectContainer> _statusEffects;
    std::vector<StatusEffectPtr> _statusEffectBuffer;
};

/// Gives a battle character its spec and its status record by their own types, and sets it up.
template <class Spec, class StatusData>
class AbstractBattleCharacterOf : public AbstractBattleCharacter {
public:
    const Spec& spec() const { return static_cast<const Spec&>(*_spec); }
    /// The live record. Whoever keeps it sees every later change.
    std::shared_ptr<StatusData> status() const { return std::static_pointer_cast<StatusData>(_status); }

    /// Without a `status` the character starts afresh. It may be called again.
    void setup(std::shared_ptr<const Spec> spec, std::shared_ptr<StatusData> status = nullptr) {
        setSpec(std::move(spec));
        onSetupSpec();
        const bool newStatus = !status;
        setStatus(newStatus ? createStatusData() : std::move(status));
        onSetupStatus(newStatus);
        refresh();
    }

protected:
    virtual std::shared_ptr<StatusData> createStatusData() {
        auto status = std::make_shared<StatusData>();
        status->setHp(maxHp());
        return status;
    }
    virtual void onSetupSpec() {}
    virtual void onSetupStatus(bool /*newStatus*/) {}
};

}  // namespace vesper
