#pragma once

#include "data/master/MagicTable.h"
#include "data/master/PresentTable.h"
#include "data/master/SystemTable.h"
#include "data/master/TarotTable.h"
#include "data/runtime/AbstractRuntimeData.h"
#include "data/runtime/Formula.h"

namespace vesper {

/// The arithmetic of battle, and the one place to find the system rows of the System, MagicSpec, Present and Tarot
/// tables. A row whose table has not loaded has its defaults.
class SystemData : public AbstractRuntimeData {
public:
    /// A formula writes one as "$" and its name.
    enum class Variable { self, target, power, defence, agility, luck, tension };

    struct VariableTable : ICustomExpression::Values {
        VariableTable& add(Variable variable, float value);
        VariableTable& add(Variable variable, uint32_t value) { return add(variable, static_cast<float>(value)); }
    };

    explicit SystemData(const SystemMasterData& master);

    void setup(const MagicSystemMasterData& master);
    void setup(const PresentSystemMasterData& master) { _presentMaster = master; }
    void setup(const TarotSystemMasterData& master) { _tarotMaster = master; }

    const SystemMasterData& master() const { return _master; }
    const MagicSystemMasterData& magicMaster() const { return _magicMaster; }
    const PresentSystemMasterData& presentMaster() const { return _presentMaster; }
    const TarotSystemMasterData& tarotMaster() const { return _tarotMaster; }
    const SystemRandomRangeParam& randomRange() const { return _master.randomRange; }

    /// These two are percentages.
    uint32_t calcHitProbability(uint32_t selfAgility, uint32_t targetAgility) const;
    uint32_t calcCritical(uint32_t luck) const;

    /// The damage that the player takes.
    uint32_t calcPlayerDamage(uint32_t power, uint32_t defence) const;
    /// The damage that an enemy takes.
    uint32_t calcEnemyDamage(uint32_t power, uint32_t defence, float tensionCorrection) const;
    uint32_t calcHeal(uint32_t power, float tensionCorrection) const;
    uint32_t calcPoisonDamage(uint32_t power, float tensionCorrection) const;
    uint32_t calcAbsorb(uint32_t power, float tensionCorrection) const;

    /// Applies the critical and element corrections and `extraRatio`, then the spread `range` unless it is null.
    uint32_t modifyActionEffectValue(uint32_t value, bool isCritical, ElementRelation relation,
                                     const LinearRandomRangeParam* range, float extraRatio) const;
    uint32_t modifyActionEffectValue(uint32_t value, bool isCritical, const LinearRandomRangeParam* range,
                                     float extraRatio) const;

    /// What a present's points are worth to the spirit that likes it most.
    uint32_t calcEffectivePoint(uint32_t point) const;

private:
    SystemMasterData _master;
    MagicSystemMasterData _magicMaster;
    PresentSystemMasterData _presentMaster;
    TarotSystemMasterData _tarotMaster;

    Formula _hitProbabilityExpression;
    Formula _criticalExpression;
    Formula _playerDamageExpression;
    Formula _enemyDamageExpression;
    Formula _healExpression;
    Formula _poisonDamageExpression;
    Formula _absorbExpression;
};

}  // namespace vesper
