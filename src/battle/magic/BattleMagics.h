#pragma once

#include "battle/BattleActionResult.h"
#include "battle/magic/AbstractBattleMagic.h"

namespace vesper {

/// Meteor and the five elements, which damage the enemy.
class AttackBattleMagic : public AbstractBattleMagic {
public:
    using AbstractBattleMagic::AbstractBattleMagic;

    MagicType type() const override;
    uint32_t modifiedPower() const override;
    bool applyTarot(const TarotSpecMasterData& row) override;
    TaskPtr createTaskOnUse(const Callbacks& callbacks) override;

protected:
    BattleActionResult drawAttack() const;
    TaskPtr createHitTask(const BattleActionResult& result, const Callbacks& callbacks) const;
};

/// An attack that also gives the player the last digit of its damage as MP.
class AbsorbBattleMagic final : public AttackBattleMagic {
public:
    using AttackBattleMagic::AttackBattleMagic;

    MagicType type() const override { return MagicType::Absorb; }
    TaskPtr createTaskOnUse(const Callbacks& callbacks) override;
};

/// A plain attack under any type, for trying out a spirit that has no class yet.
class DummyBattleMagic final : public AttackBattleMagic {
public:
    using AttackBattleMagic::AttackBattleMagic;

    MagicType type() const override { return status().type(); }
};

/// Heals the player. It never misses.
class HealBattleMagic final : public AbstractBattleMagic {
public:
    using AbstractBattleMagic::AbstractBattleMagic;

    MagicType type() const override { return MagicType::Heal; }
    uint32_t currentHealValue() const;
    bool applyTarot(const TarotSpecMasterData& row) override;
    TaskPtr createTaskOnUse(const Callbacks& callbacks) override;
};

/// Poison, whose damage grows with the tension, and Time, whose slowing lasts longer with it.
class StatusEffectBattleMagic final : public AbstractBattleMagic {
public:
    using AbstractBattleMagic::AbstractBattleMagic;

    MagicType type() const override;
    StatusEffectType statusEffectType() const;
    uint32_t currentValue() const;
    static Ref<AbstractBattleCharacter> target();
    float modifiedDuration() const override;
    bool applyTarot(const TarotSpecMasterData& row) override;
    TaskPtr createTaskOnUse(const Callbacks& callbacks) override;
};

namespace BattleMagicFactory {
/// A magic that is set up; null for a record that names no spirit.
BattleMagicPtr create(std::shared_ptr<MagicStatusLocalData> status);
}  // namespace BattleMagicFactory

}  // namespace vesper
