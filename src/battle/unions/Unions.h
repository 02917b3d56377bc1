#pragma once

#include "battle/unions/AbstractUnion.h"

namespace vesper {

/// Strikes the enemy. It always hits, ignores defence, and is changed only by the elements.
class AttackUnion final : public AbstractUnion {
public:
    using AbstractUnion::AbstractUnion;

    uint32_t calcDamage() const;
    TaskPtr createTaskOnUse() const override;

private:
    uint32_t referencedPower() const;
};

/// Heals a share of the player's maximum HP.
class HealUnion final : public AbstractUnion {
public:
    using AbstractUnion::AbstractUnion;

    uint32_t calcHealValue() const;
    TaskPtr createTaskOnUse() const override;
};

namespace UnionFactory {
/// Null for no row, and for a row without a type.
std::unique_ptr<AbstractUnion> create(const UnionMasterData* master);
}  // namespace UnionFactory

}  // namespace vesper
