/*
 * Works out what one hit does, from its chances to its final value, and finds the display name of
 * a union. The formulas belong to the system data; this layer adds the fixed rules of the opening
 * and the tutorials. Callers get the two chances first, then pass them to
 * `createBattleActionResult`, which draws the outcome.
 */
#include "battle/BattleUtil.h"

#include "app/util/MathUtil.h"
#include "data/runtime/SystemData.h"

namespace vesper {

namespace {

bool isOpeningOrTutorial() {
    const Ref<IBattleStage> stage = IBattleStage::current();
    return stage && stage->isOpeningOrTutorial();
}

}  // namespace

uint32_t BattleUtil::calcHitProbability(uint32_t selfAgility, uint32_t targetAgility) {
    return isOpeningOrTutorial() ? certain : system().calcHitProbability(selfAgility, targetAgility);
}

uint32_t BattleUtil::calcCritical(uint32_t luck) {
    return isOpeningOrTutorial() ? 0 : system().calcCritical(luck);
}

uint32_t BattleUtil::modifyActionEffectValue(uint32_t value, bool isCritical, ElementRelation relation,
                                             const LinearRandomRangeParam* range, float extraRatio) {
    // Only the spread is dropped; a critical or a relation passed in still counts.
    if (isOpeningOrTutorial()) range = nullptr;
    return system().modifyActionEffectValue(value, isCritical, relation, range, extraRatio);
}

BattleActionResult BattleUtil::createBattleActionResult(uint32_t value, ElementRelation relation,
                                                        const LinearRandomRangeParam* range, uint32_t probability,
                                                        uint32_t critical, float extraRatio) {
    // The `false` picks the constructor for a miss, which leaves the value 0, uncritical and of
    // normal relation. Both chances are used as given, so the opening's rule holds only if they
    // came from `calcHitProbability` and `calcCritical`.
    if (!MathUtil::nextTrialByPercentage(probability)) return BattleActionResult(false);
    const bool isCritical = MathUtil::nextTrialByPercentage(critical);
    const uint32_t amount = modifyActionEffectValue(value, isCritical, relation, range, extraRatio);
    // An amount of 0 loses its critical and its relation in the constructor, so `effective()` is
    // then false even after a critical draw.
    return BattleActionResult(amount, relation, isCritical);
}

BattleActionResult BattleUtil::createBattleActionResult(uint32_t value, const LinearRandomRangeParam* range,
                                                        uint32_t probability, uint32_t critical, float extraRatio) {
    return createBattleActionResult(value, ElementRelation::Normal, range, probability, critical, extraRatio);
}

uint32_t BattleUtil::calcPlayerDamageByPower(uint32_t power, uint32_t defence) {
    return system().calcPlayerDamage(power, defence);
}

uint32_t BattleUtil::calcEnemyDamageByPower(uint32_t power, uint32_t defence, float tensionCorrection) {
    return system().calcEnemyDamage(power, defence, tensionCorrection);
}

uint32_t BattleUtil::calcHeal(uint32_t power, float tensionCorrection) {
    return system().calcHeal(power, tensionCorrection);
}

uint32_t BattleUtil::calcPoisonDamage(uint32_t power, float tensionCorrection) {
    return system().calcPoisonDamage(power, tensionCorrection);
}

uint32_t BattleUtil::calcAbsorb(uint32_t power, float tensionCorrection) {
    return system().calcAbsorb(power, tensionCorrection);
}

std::string BattleUtil::getPreferredUnionName(const std::vector<MagicType>& types) {
    return getUnionName(getPreferredUnion(types));
}

std::string BattleUtil::getUnionName(const UnionMasterData* master) {
    // Null is tested first because the name is read next. Debug names give an empty string without
    // a locale lookup.
    if (!master || AbstractMasterData::isDebugText(master->name)) return {};
    return AbstractRuntimeData::text(LocaleCategory::Name, master->name);
}

}  // namespace vesper
