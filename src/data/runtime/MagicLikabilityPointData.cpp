/*
 * Works out how many likability points a run earns or costs one spirit. `calcPoint()` takes the
 * rules of one type, drops those whose conditions the run does not meet, and sums the rest before
 * adding the medals' bonus. Points and bonus stay apart in the `Result`, so results can be added
 * up and shown separately. Sums stop at the limits of int instead of overflowing.
 */
#include "data/runtime/MagicLikabilityPointData.h"

#include "app/util/MathUtil.h"
#include "engine/core/Math.h"

namespace vesper {
namespace {

// Added as double, which holds the sum of two ints exactly, and only then clamped.
int addSaturating(int a, int b) {
    return saturate<int>(static_cast<double>(a) + b);
}

}  // namespace

int MagicLikabilityPointData::Result::total() const {
    return addSaturating(point, bonus);
}

MagicLikabilityPointData::Result MagicLikabilityPointData::Result::operator+(const Result& other) const {
    return {addSaturating(point, other.point), addSaturating(bonus, other.bonus), appliedBonus || other.appliedBonus};
}

std::vector<const MagicLikabilityPointMasterData*> MagicLikabilityPointData::operator[](
    MagicLikabilityType type) const {
    std::vector<const MagicLikabilityPointMasterData*> rows = children();
    std::erase_if(rows, [type](const MagicLikabilityPointMasterData* row) { return row->type() != type; });
    return rows;
}

bool MagicLikabilityPointData::isEnabledPoint(const MagicLikabilityPointMasterData& row, const Param& param) {
    // Without this check, an absence rule that names no spirit could hold for every party.
    const bool namesSpirit = row.targetMagic() != MagicType::Invalid;
    const bool spiritJoined = param.joinedMagics.contains(row.targetMagic());
    switch (row.type()) {
        case MagicLikabilityType::Invalid: return false;
        case MagicLikabilityType::Quest_Joined_Magic: return namesSpirit && spiritJoined;
        case MagicLikabilityType::Quest_Absent_Magic: return namesSpirit && !spiritJoined;
        case MagicLikabilityType::SpecifiedEnemyKill_Count:
            return !row.targetKey.empty() && row.targetKey == param.targetKey;
        default: return true;
    }
}

MagicLikabilityPointData::Result MagicLikabilityPointData::calcPoint(MagicLikabilityType type, const Param& param,
                                                                     float value) const {
    // These early exits leave `appliedBonus` false, even when there is a bonus ratio.
    if (type == MagicLikabilityType::Invalid) return {};
    if (MagicLikabilityTypeExtension::requireParty(type) && !param.joinParty) return {};

    int sum = 0;
    for (const MagicLikabilityPointMasterData* row : (*this)[type]) {
        if ((row->completeQuest && !param.completeQuest) || !isEnabledPoint(*row, param)) continue;
        float points = row->ratio * value;
        if (MagicLikabilityTypeExtension::requireQuestPoint(type)) points *= static_cast<float>(param.questPoint);
        if (MagicLikabilityTypeExtension::requireLikabilityLevel(type))
            points *= static_cast<float>(param.likabilityLevel);
        // Each rule is rounded before it is added: two rules worth 1.2 each give 1 + 1 = 2.
        sum = addSaturating(sum, roundTo(points));
    }
    // Only a gain earns the bonus, so a medal never deepens a loss. A sum of 40 at 25 percent
    // gives a bonus of 10 and a total of 50.
    const int bonus = sum > 0 ? MathUtil::multiplyByPercentage(sum, param.bonusRatio) : 0;
    return {sum, bonus, param.bonusRatio != 0};
}

}  // namespace vesper
