#pragma once

#include "battle/status/AbstractStatusEffect.h"

namespace vesper {

/// Does nothing itself: the rules that it bends ask whether it is there.
class PassiveStatusEffect final : public AbstractStatusEffect {
public:
    using AbstractStatusEffect::AbstractStatusEffect;
};

/// Costs its owner about its value in HP after each action.
class PoisonStatusEffect final : public AbstractStatusEffect {
public:
    using AbstractStatusEffect::AbstractStatusEffect;

    std::optional<R::Effect> effect() const override { return R::Effect::Debuff_Poison_S; }
    TaskPtr createTaskAfterAct() override;
};

/// Gives its owner a percentage of the maximum HP or MP after each action.
class HealStatusEffect final : public AbstractStatusEffect {
public:
    using AbstractStatusEffect::AbstractStatusEffect;

    TaskPtr createTaskAfterAct() override;
};

/// Both give null for a type that is no effect.
namespace StatusEffectFactory {
/// With its whole duration ahead.
StatusEffectPtr create(const StatusEffectParam& param);
StatusEffectPtr create(std::shared_ptr<StatusEffectLocalData> data);
}  // namespace StatusEffectFactory

}  // namespace vesper
