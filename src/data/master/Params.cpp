/*
 * Turns ranges from the master data into numbers in two ways: curve params compute a value from a
 * ratio through applyCurve(), and random params draw one through drawBetween(). Some subclasses
 * narrow the result, so raw min and max can differ from what the getters return.
 */
#include "data/master/Params.h"

#include "app/Definitions.h"
#include "app/util/IntegerExtension.h"
#include "app/util/MathUtil.h"
#include "engine/core/Fields.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <cmath>

namespace vesper {
namespace {

/// Both ends included.
uint32_t drawBetween(int64_t low, int64_t high) {
    // The upper bound of range() is exclusive, hence high + 1: 3 to 5 calls range(3, 6). In
    // int64_t that sum cannot wrap for a uint32_t end.
    const int drawn =
        engine().random().range(saturate<int>(static_cast<double>(low)), saturate<int>(static_cast<double>(high + 1)));
    return static_cast<uint32_t>(std::max(drawn, 0));
}

}  // namespace

float AbstractCurveParam::applyCurve(float min, float max, float ratio) const {
    return CurveUtil::curve(min, std::max(min, max), ratio, curve());
}

void AbstractCurveParam::fields(Fields& f) {
    f("curveString", curveString);
}

float FloatCurveParam::getValue(float ratio) const {
    return applyCurve(min, max, ratio);
}

void FloatCurveParam::fields(Fields& f) {
    AbstractCurveParam::fields(f);
    f("min", min);
    f("max", max);
}

float PositiveFloatCurveParam::getValue(float ratio) const {
    return std::max(FloatCurveParam::getValue(ratio), 0.f);
}

uint32_t UintCurveParam::getValue(float ratio) const {
    return MathUtil::roundToUint(applyCurve(static_cast<float>(min), static_cast<float>(max), ratio));
}

void UintCurveParam::fields(Fields& f) {
    AbstractCurveParam::fields(f);
    f("min", min);
    f("max", max);
}

BattleCurveParam::BattleCurveParam() {
    min = max = Definitions::minBattleParam;
}

uint32_t BattleCurveParam::getValue(float ratio) const {
    // The result is clamped, not the ends: with limits 1 and 99, a linear 50 to 150 gives 75 at
    // ratio 0.25 and 99 at 0.5.
    return std::clamp(UintCurveParam::getValue(ratio), Definitions::minBattleParam, Definitions::maxBattleParam);
}

uint32_t AbstractUintRandomParam::getNext() const {
    return drawBetween(getMin(), getMax());
}

void UintRandomParam::fields(Fields& f) {
    f("min", min);
    f("max", max);
}

RandomLevelParam::RandomLevelParam() {
    min = max = Definitions::minLevel;
}

uint32_t RandomLevelParam::getMin() const {
    return std::max(min, Definitions::minLevel);
}

uint32_t RandomLevelParam::getMax() const {
    return max > Definitions::maxLevel ? Definitions::maxLevel : std::max(getMin(), max);
}

// getMin() has no upper limit of its own, so this clamp keeps a loaded min within maxLevel. A max
// below min is left for getMax() to raise.
void RandomLevelParam::onXmlDeserialized() {
    min = std::clamp(min, Definitions::minLevel, Definitions::maxLevel);
    max = std::clamp(max, Definitions::minLevel, Definitions::maxLevel);
}

uint32_t ExpParam::getRequiredExpTo(uint32_t level, uint32_t minLevel, uint32_t maxLevel) const {
    if (level <= minLevel || level > maxLevel) return 0;
    const float growth = static_cast<float>(ratio) * 0.01f + 1;
    // Base 100 and ratio 10 give 100 for level 2, 110 for level 3 and 121 for level 4. The
    // subtraction is done in float, so a level below 2 would not wrap.
    return MathUtil::roundToUint(static_cast<float>(baseValue) * std::pow(growth, static_cast<float>(level) - 2));
}

void ExpParam::fields(Fields& f) {
    f("baseValue", baseValue);
    f("ratio", ratio);
}

uint32_t LinearRandomRangeParam::apply(uint32_t value) const {
    uint32_t spread = range1;
    // Equal values would make the division below one by zero, so range1 then applies to every
    // value.
    if (value1 != value2) {
        const auto from = static_cast<float>(value1);
        const float position = (static_cast<float>(value) - from) / (static_cast<float>(value2) - from);
        spread = CurveUtil::curve(range1, range2, position, CurveType::Linear);
    }
    // With range 2 at 10 and range 6 at 20, value 15 gets a spread of 4 and draws from 11 to 19.
    return drawBetween(IntegerExtension::subtract(value, spread), int64_t{value} + spread);
}

void LinearRandomRangeParam::fields(Fields& f) {
    f("value1", value1);
    f("range1", range1);
    f("value2", value2);
    f("range2", range2);
}

}  // namespace vesper
