#pragma once

#include "app/Definitions.h"
#include "app/util/MathUtil.h"
#include "data/master/Params.h"
#include "data/runtime/AbstractGroupData.h"

#include <algorithm>
#include <optional>

namespace vesper {

/// Values that depend on a level. Each band covers the levels up to the next band's, and its curves run from their
/// minimum at its first level to their maximum at its last.
template <std::derived_from<ILevelBandData> Band>
class AbstractLevelBandData : public AbstractGroupData<Band> {
public:
    /// The band that serves a level, and the one after it, which only ends its range.
    struct PreferredBand {
        const Band* current = nullptr;
        const Band* next = nullptr;

        uint32_t getMinLevel() const { return clampLevel(current ? current->getLevel() : 0); }
        uint32_t getMaxLevel() const {
            return next ? clampLevel(std::max(next->getLevel(), 1U) - 1) : Definitions::maxLevel;
        }
        float calcRatio(uint32_t level) const { return MathUtil::calcRatio(getMinLevel(), getMaxLevel(), level); }
    };

    /// Sorts the bands by level.
    void refresh() { std::ranges::stable_sort(this->_children, {}, &Band::getLevel); }

    /// A level below every band is served by the first. None without bands.
    std::optional<PreferredBand> getPreferredBand(uint32_t level) const {
        if (!this->hasChildren()) return std::nullopt;
        PreferredBand pair;
        for (const Band* band : this->_children) {
            if (pair.current && band->getLevel() > level) {
                pair.next = band;
                break;
            }
            pair.current = band;
        }
        return pair;
    }

    /// The value at `level` of the bands' curve `selector`.
    template <class Curve, class Value>
    Value getValue(uint32_t level, Curve Band::* selector, Value defaultValue) const {
        const std::optional<PreferredBand> pair = getPreferredBand(level);
        return pair ? (pair->current->*selector).getValue(pair->calcRatio(level)) : defaultValue;
    }

private:
    static uint32_t clampLevel(uint32_t level) {
        return std::clamp(level, Definitions::minLevel, Definitions::maxLevel);
    }
};

}  // namespace vesper
