/*
 * Turns the stats of a battle into amounts by evaluating formulas whose text comes from the master
 * rows. Each calculation files its inputs in a `VariableTable` under the names of the enum values
 * and hands the table to one `Formula`. Three formulas are ready after construction; the other
 * four need `setup` with the magic row, and the effective points need `setup` with the present
 * row. The corrections for criticals, elements and spread are separate, and work on a value that
 * the caller already has.
 */
#include "data/runtime/SystemData.h"

#include "app/util/MathUtil.h"

namespace vesper {
namespace {

using Variable = SystemData::Variable;

SystemData::VariableTable castOf(uint32_t power, float tensionCorrection) {
    return SystemData::VariableTable().add(Variable::power, power).add(Variable::tension, tensionCorrection);
}

}  // namespace

SystemData::VariableTable& SystemData::VariableTable::add(Variable variable, float value) {
    emplace(enumName(variable), value);
    return *this;
}

SystemData::SystemData(const SystemMasterData& master)
    : _master(master),
      _hitProbabilityExpression(master.hitProbabilityExpression),
      _criticalExpression(master.criticalExpression),
      _playerDamageExpression(master.playerDamageExpression) {}

// The row is copied, and calling this again replaces all four formulas together. Until the first
// call they are default-constructed.
void SystemData::setup(const MagicSystemMasterData& master) {
    _magicMaster = master;
    _enemyDamageExpression = Formula(master.attackDamageExpression);
    _healExpression = Formula(master.healExpression);
    _poisonDamageExpression = Formula(master.poisonDamageExpression);
    _absorbExpression = Formula(master.absorbExpression);
}

uint32_t SystemData::calcHitProbability(uint32_t selfAgility, uint32_t targetAgility) const {
    const VariableTable values = VariableTable().add(Variable::self, selfAgility).add(Variable::target, targetAgility);
    // The limits apply to the finished result: with limits of 10 and 95, a formula that gives 120
    // yields 95.
    return MathUtil::clamp(_hitProbabilityExpression.evaluate(values), _master.minHitProbability,
                           _master.maxHitProbability);
}

uint32_t SystemData::calcCritical(uint32_t luck) const {
    // The formula's result is unsigned, so only the upper end of the percentage needs a limit.
    return std::min(_criticalExpression.evaluate(VariableTable().add(Variable::luck, luck)), 100U);
}

uint32_t SystemData::calcPlayerDamage(uint32_t power, uint32_t defence) const {
    return _playerDamageExpression.evaluate(
        VariableTable().add(Variable::power, power).add(Variable::defence, defence));
}

uint32_t SystemData::calcEnemyDamage(uint32_t power, uint32_t defence, float tensionCorrection) const {
    return _enemyDamageExpression.evaluate(castOf(power, tensionCorrection).add(Variable::defence, defence));
}

uint32_t SystemData::calcHeal(uint32_t power, float tensionCorrection) const {
    return _healExpression.evaluate(castOf(power, tensionCorrection));
}

uint32_t SystemData::calcPoisonDamage(uint32_t power, float tensionCorrection) const {
    return _poisonDamageExpression.evaluate(castOf(power, tensionCorrection));
}

uint32_t SystemData::calcAbsorb(uint32_t power, float tensionCorrection) const {
    return _absorbExpression.evaluate(castOf(power, tensionCorrection));
}

uint32_t SystemData::modifyActionEffectValue(uint32_t value, bool isCritical, ElementRelation relation,
                                             const LinearRandomRangeParam* range, float extraRatio) const {
    // Relations other than these two leave the factor at 1. A correction that comes to 0.5 makes
    // it 1.5 on an advantage and 0.5 on a disadvantage.
    float element = 1;
    if (relation == ElementRelation::Advantage) element += MathUtil::fromPercentage(_master.weaknessCorrection);
    if (relation == ElementRelation::Disadvantage) element -= MathUtil::fromPercentage(_master.reverseCorrection);
    // The element travels inside the extra ratio, so it multiplies with the critical factor and
    // the product is rounded once: 20 with 1.5 for each becomes 45.
    return modifyActionEffectValue(value, isCritical, range, element * extraRatio);
}

uint32_t SystemData::modifyActionEffectValue(uint32_t value, bool isCritical, const LinearRandomRangeParam* range,
                                             float extraRatio) const {
    const float critical = isCritical ? 1 + MathUtil::fromPercentage(_master.criticalCorrection) : 1;
    const uint32_t modified = MathUtil::roundToUint(static_cast<float>(value) * critical * extraRatio);
    // The spread works on the rounded value, after every other factor.
    return range ? range->apply(modified) : modified;
}

uint32_t SystemData::calcEffectivePoint(uint32_t point) const {
    return MathUtil::roundToUint(static_cast<float>(point) * _presentMaster.effectiveRatio);
}

}  // namespace vesper
