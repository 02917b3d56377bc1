/*
 * Tracks a spirit's likability as a level and the points within it. `testAddLikabilityPoint` works
 * out a result through `gain` or `lose` without storing it, and `addLikabilityPoint` stores that
 * same result, so a preview and the real change agree. The points that fill a level come from
 * `DataManager`, so its tables must be loaded first.
 */
#include "data/save/MagicLocalData.h"

#include "app/util/IntegerExtension.h"
#include "app/util/MathUtil.h"
#include "data/runtime/DataManager.h"

namespace vesper {

bool MagicLocalData::LikabilityResult::isMaxLikabilityLevel() const {
    return level >= Definitions::maxLikabilityLevel;
}

float MagicLocalData::LikabilityResult::pointRatio() const {
    return MathUtil::calcRatio(0U, requiredPoint, point);
}

MagicLocalData::MagicLocalData(MagicType type) : _type(type) {
    if (const MagicData* data = magicData()) _likabilityLevel = data->master().initialLevel;
}

const MagicData* MagicLocalData::magicData() const {
    return dataManager().magics().find(_type);
}

void MagicLocalData::setLikabilityLevel(uint32_t level) {
    _likabilityLevel = std::clamp(level, Definitions::minLikabilityLevel, Definitions::maxLikabilityLevel);
}

uint32_t MagicLocalData::getMaxPoint(uint32_t level) {
    return dataManager().getMaxLikabilityPoint(level);
}

uint32_t MagicLocalData::restPointToNextLevel() const {
    return IntegerExtension::subtract(requiredPointToNextLevel(), _likabilityPoint);
}

MagicLocalData::LikabilityResult MagicLocalData::testAddLikabilityPoint(int point) const {
    if (point == 0 || requiredPointToNextLevel() == 0) return likability();
    // Widened before negating, since the lowest `int` has no positive counterpart.
    return point > 0 ? gain(static_cast<uint32_t>(point)) : lose(static_cast<uint32_t>(-int64_t{point}));
}

int MagicLocalData::addLikabilityPoint(int point) {
    const LikabilityResult result = testAddLikabilityPoint(point);
    // Taken before the level is overwritten. Unsigned, 2 - 3 wraps round, and the cast brings it
    // back to -1.
    const auto levelsGained = static_cast<int>(result.level - _likabilityLevel);
    _likabilityLevel = result.level;
    _likabilityPoint = result.point;
    return levelsGained;
}

MagicLocalData::LikabilityResult MagicLocalData::gain(uint32_t points) const {
    uint64_t total = uint64_t{_likabilityPoint} + points;
    // If levels 1 and 2 take 100 and 200 points, a total of 250 at level 1 leaves 150 in level 2.
    // At the top level the points stop at full and the rest is lost.
    for (uint32_t level = _likabilityLevel;; ++level) {
        const uint32_t full = getMaxPoint(level);
        if (total < full) return {level, static_cast<uint32_t>(total), full};
        if (level >= Definitions::maxLikabilityLevel) return {Definitions::maxLikabilityLevel, full, full};
        total -= full;
    }
}

MagicLocalData::LikabilityResult MagicLocalData::lose(uint32_t points) const {
    LikabilityResult result = likability();
    // At level 3 with 10 points, losing 30 uses those 10, steps down to a full level 2, say 200,
    // and takes the other 20 there, leaving 180. Losing exactly 10 stays at level 3 with 0.
    while (points > result.point) {
        if (result.level <= Definitions::minLikabilityLevel)
            return {Definitions::minLikabilityLevel, 0, result.requiredPoint};
        points -= result.point;
        const uint32_t full = getMaxPoint(result.level - 1);
        result = {result.level - 1, full, full};
    }
    result.point -= points;
    return result;
}

void MagicLocalData::fields(Fields& f) {
    enumByName(f, "_typeString", _type);
    enumByName(f, "_costumeString", _costume);
    f("_enabled", _enabled);
    f("_requireMessageOnJoin", _requireMessageOnJoin);
    f("_likabilityLevel", _likabilityLevel);
    f("_likabilityPoint", _likabilityPoint);
}

}  // namespace vesper
