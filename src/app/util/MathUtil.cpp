/*
 * Draws chances from the engine's random generator and does rounding, percentage, decibel and
 * tolerance arithmetic. The 32-bit integer percentage overloads pass through the float ones and
 * round at the end, while the 64-bit ones work in double to keep more digits. Unsigned results are
 * rounded as signed integers first and then cut off at 0.
 */
#include "app/util/MathUtil.h"

#include "engine/core/Math.h"
#include "engine/scene/Engine.h"

namespace vesper::MathUtil {
namespace {

float decibelsPerDecade(bool isGain) {
    return isGain ? 20.0f : 10.0f;
}

}  // namespace

bool nextTrial(float probability) {
    // Without the first check a draw of exactly 0 would succeed at zero chance.
    return probability > 0 && engine().random().value() <= probability;
}

bool nextTrialByPercentage(uint32_t percentage) {
    return percentage > 0 && engine().random().value() * 100 <= static_cast<float>(percentage);
}

int nextIndex(size_t count) {
    return engine().random().range(0, static_cast<int>(count));
}

int nextTrialByWeight(std::span<const float> weights) {
    float sum = 0;
    for (const float weight : weights) {
        if (weight > 0) sum += weight;
    }
    if (sum <= 0) return -1;

    const float draw = engine().random().range(0.0f, sum);
    float total = 0;
    int chosen = -1;
    // Walks the running total up to the draw: with weights 1, 0 and 3, a draw of 0.5 picks index 0
    // and one of 2.5 picks index 2.
    for (size_t i = 0; i < weights.size(); ++i) {
        // Written so that NaN is skipped as well, just as in the sum.
        if (!(weights[i] > 0)) continue;
        chosen = static_cast<int>(i);
        total += weights[i];
        if (draw <= total) break;
    }
    return chosen;
}

int64_t roundToLong(double value) {
    return roundTo<int64_t>(value);
}

uint32_t roundToUint(float value) {
    // Goes through int, so large values stop at 2147483647, not at the top of uint32_t.
    return roundToUint(roundTo<int>(value));
}

uint32_t roundToUint(int value) {
    return static_cast<uint32_t>(std::max(value, 0));
}

uint64_t roundToUlong(double value) {
    return roundToUlong(roundToLong(value));
}

uint64_t roundToUlong(int64_t value) {
    return static_cast<uint64_t>(std::max<int64_t>(value, 0));
}

uint32_t toPercentage(float ratio) {
    // A ratio of 0.125 gives 12, since 12.5 rounds to the even neighbour.
    return roundToUint(ratio * 100);
}

float fromPercentage(uint32_t percentage) {
    return static_cast<float>(percentage) / 100;
}

double fromPercentageAsDouble(uint32_t percentage) {
    return static_cast<double>(percentage) / 100;
}

int multiplyByPercentage(int value, uint32_t percentage) {
    return roundTo<int>(multiplyByPercentage(static_cast<float>(value), percentage));
}

uint32_t multiplyByPercentage(uint32_t value, uint32_t percentage) {
    return roundToUint(multiplyByPercentage(static_cast<float>(value), percentage));
}

int64_t multiplyByPercentage(int64_t value, uint32_t percentage) {
    return roundToLong(fromPercentageAsDouble(percentage) * static_cast<double>(value));
}

uint64_t multiplyByPercentage(uint64_t value, uint32_t percentage) {
    return roundToUlong(fromPercentageAsDouble(percentage) * static_cast<double>(value));
}

float multiplyByPercentage(float value, uint32_t percentage) {
    return fromPercentage(percentage) * value;
}

int addPercentage(int value, uint32_t percentage) {
    return roundTo<int>(addPercentage(static_cast<float>(value), percentage));
}

uint32_t addPercentage(uint32_t value, uint32_t percentage) {
    return roundToUint(addPercentage(static_cast<float>(value), percentage));
}

float addPercentage(float value, uint32_t percentage) {
    return (fromPercentage(percentage) + 1) * value;
}

int subtractPercentage(int value, uint32_t percentage) {
    return roundTo<int>(subtractPercentage(static_cast<float>(value), percentage));
}

uint32_t subtractPercentage(uint32_t value, uint32_t percentage) {
    return roundToUint(subtractPercentage(static_cast<float>(value), percentage));
}

// Above 100 percent the factor turns negative: 150 percent off 40 is -20, which the unsigned
// overload makes 0.
float subtractPercentage(float value, uint32_t percentage) {
    return (1 - fromPercentage(percentage)) * value;
}

float calcRatio(uint32_t min, uint32_t max, uint32_t value) {
    // Rules out a division by zero; the clamp below then keeps the unsigned `value - min` from
    // wrapping.
    if (min >= max) return 0;
    return clamp01(static_cast<float>(clamp(value, min, max) - min) / static_cast<float>(max - min));
}

float fromDb(float db, bool isGain) {
    return std::pow(10.0f, db / decibelsPerDecade(isGain));
}

// A value of 0 gives minus infinity and a negative one NaN.
float toDb(float value, bool isGain) {
    return decibelsPerDecade(isGain) * std::log10(value);
}

// The tolerance is the smallest positive float, so 1 and the next float above it already differ.
// Infinity does not equal itself here, as the difference is NaN.
bool equals(float x, float y) {
    return equals(x, y, std::numeric_limits<float>::denorm_min());
}

bool equals(float x, float y, float epsilon) {
    return std::abs(x - y) <= epsilon;
}

float safeDivide(float lhs, float rhs, float defaultValue) {
    return equals(rhs, 0) ? defaultValue : lhs / rhs;
}

}  // namespace vesper::MathUtil
