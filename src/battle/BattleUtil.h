#pragma once

#include "battle/BattleActionResult.h"
#include "battle/BattleContext.h"
#include "data/runtime/UnionRules.h"

namespace vesper {

struct LinearRandomRangeParam;

/// The arithmetic of one hit, and the choice of a party's union. Chances are percentages. In the opening and the
/// tutorials everything hits, luck makes nothing critical and no value scatters.
class BattleUtil final : public BattleContext {
public:
    static uint32_t calcHitProbability(uint32_t selfAgility, uint32_t targetAgility);
    static uint32_t calcCritical(uint32_t luck);
    /// Without a `range` there is no spread.
    static uint32_t modifyActionEffectValue(uint32_t value, bool isCritical, ElementRelation relation,
                                            const LinearRandomRangeParam* range, float extraRatio);

    /// Draws the hit, and only for a hit the critical and then the spread.
    static BattleActionResult createBattleActionResult(uint32_t value, ElementRelation relation,
                                                       const LinearRandomRangeParam* range, uint32_t probability,
                                                       uint32_t critical, float extraRatio = 1);
    static BattleActionResult createBattleActionResult(uint32_t value, const LinearRandomRangeParam* range,
                                                       uint32_t probability, uint32_t critical, float extraRatio = 1);

    /// The damage that the player takes.
    static uint32_t calcPlayerDamageByPower(uint32_t power, uint32_t defence);
    /// The damage that an enemy takes.
    static uint32_t calcEnemyDamageByPower(uint32_t power, uint32_t defence, float tensionCorrection);
    static uint32_t calcHeal(uint32_t power, float tensionCorrection);
    static uint32_t calcPoisonDamage(uint32_t power, float tensionCorrection);
    static uint32_t calcAbsorb(uint32_t power, float tensionCorrection);

    static constexpr auto isAvailableUnionCount = UnionRules::isAvailableUnionCount;
    static constexpr auto getAvailableUnions = UnionRules::getAvailableUnions;
    static constexpr auto getPreferredUnion = UnionRules::getPreferredUnion;
    static std::string getPreferredUnionName(const std::vector<MagicType>& types);
    /// Empty for null.
    static std::string getUnionName(const UnionMasterData* master);

    /// The probability of what cannot miss.
    static constexpr uint32_t certain = 100;
};

}  // namespace vesper
