#pragma once

#include "battle/BattleContext.h"
#include "data/save/BattleStatus.h"

namespace vesper {

class Sprite;

/// A timed buff or debuff on a battle character. Its time runs only while no action plays, and it counts only while
/// it is `enabled`.
class AbstractStatusEffect : public BattleContext {
public:
    explicit AbstractStatusEffect(std::shared_ptr<StatusEffectLocalData> data) : _data(std::move(data)) {}
    virtual ~AbstractStatusEffect() = default;

    /// What is saved of it.
    const std::shared_ptr<StatusEffectLocalData>& data() const { return _data; }
    const Ref<AbstractBattleCharacter>& owner() const { return _owner; }
    void setOwner(Ref<AbstractBattleCharacter> owner) { _owner = std::move(owner); }
    /// It has begun or been extended, and its icon has not shown that yet.
    bool isNew() const { return _isNew; }
    void setIsNew(bool isNew) { _isNew = isNew; }

    StatusEffectType type() const { return _data->type(); }
    StatusEffectCategory category() const { return StatusEffectTypeExtension::getCategory(type()); }
    bool isBuff() const { return StatusEffectTypeExtension::isBuff(type()); }
    bool isDebuff() const { return StatusEffectTypeExtension::isDebuff(type()); }
    uint32_t value() const { return _data->master().value; }

    bool enabled() const { return _data->enabled(); }
    float remainingTime() const { return _data->remainingTime(); }
    void setRemainingTime(float seconds) { _data->setRemainingTime(seconds); }
    float timeRatio() const { return _data->timeRatio(); }

    virtual std::optional<R::Effect> effect() const;
    /// Its icon; null when the table has none.
    AssetPtr<Sprite> sprite() const;

    virtual TaskPtr createTaskOnStart() { return nullptr; }
    /// What it does each time that its owner has acted.
    virtual TaskPtr createTaskAfterAct() { return nullptr; }

    void update(float deltaTime);
    /// Gives it its whole duration again.
    void resetTime();
    /// It has run out or been replaced.
    void cancel() { onCancel(); }

protected:
    /// Plays `effect` on the owner; null without one.
    TaskPtr createEffectTask(std::optional<R::Effect> effect, TaskPtr hitTask) const;
    virtual void onUpdate(float /*deltaTime*/) {}
    virtual void onCancel() {}

private:
    std::shared_ptr<StatusEffectLocalData> _data;
    Ref<AbstractBattleCharacter> _owner;
    bool _isNew = false;
};

using StatusEffectPtr = std::shared_ptr<AbstractStatusEffect>;

}  // namespace vesper
