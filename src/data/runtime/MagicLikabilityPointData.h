#pragma once

#include "data/master/LikabilityRows.h"
#include "data/runtime/AbstractGroupData.h"
#include "engine/core/Ordered.h"

namespace vesper {

/// The rules by which one spirit's likability moves after a run.
class MagicLikabilityPointData final : public AbstractGroupData<MagicLikabilityPointMasterData> {
public:
    /// The run, as the spirit saw it.
    struct Param {
        bool joinParty = false;
        bool completeQuest = false;
        OrderedSet<MagicType> joinedMagics = {};
        /// The enemy whose kills are being counted.
        std::string targetKey = {};
        uint32_t questPoint = 0;
        uint32_t likabilityLevel = 0;
        /// The medals' bonus, in percent.
        uint32_t bonusRatio = 0;
    };

    struct Result {
        int point = 0;
        int bonus = 0;
        /// A medal applied, even if it added nothing.
        bool appliedBonus = false;

        int total() const;
        Result operator+(const Result& other) const;
        bool operator==(const Result&) const = default;
    };

    /// The rules of one type.
    std::vector<const MagicLikabilityPointMasterData*> operator[](MagicLikabilityType type) const;

    /// Whether the spirit or the enemy that the rule asks about was as it asks.
    static bool isEnabledPoint(const MagicLikabilityPointMasterData& row, const Param& param);
    /// `value` is the amount measured, or 1 for a type that either happened or did not.
    Result calcPoint(MagicLikabilityType type, const Param& param, float value) const;
};

}  // namespace vesper
