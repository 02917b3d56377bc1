#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <ranges>
#include <span>
#include <vector>

/// Chance, rounding and percentages. Rounding is half to even and saturates; unsigned results stop at 0.
namespace vesper::MathUtil {

/// These draw nothing when the chance is zero.
bool nextTrial(float probability);
bool nextTrialByPercentage(uint32_t percentage);

/// From 0 to `count` - 1.
int nextIndex(size_t count);

/// One of `items`, each as likely as the others.
template <std::ranges::sized_range Items, class T = std::ranges::range_value_t<Items>>
T nextTrial(const Items& items, std::type_identity_t<T> defalutValue = {}) {
    if (std::ranges::empty(items)) return defalutValue;
    return *std::next(items.begin(), nextIndex(std::ranges::size(items)));
}

/// An index, picked in proportion to the positive weights; -1 when there is none.
int nextTrialByWeight(std::span<const float> weights);

template <std::ranges::range Items, class T = std::ranges::range_value_t<Items>>
T nextTrialByWeight(const Items& items, auto weightGetter, std::type_identity_t<T> defalutValue = {}) {
    std::vector<float> weights;
    for (const auto& item : items) weights.push_back(static_cast<float>(std::invoke(weightGetter, item)));
    const int index = nextTrialByWeight(weights);
    return index < 0 ? defalutValue : *std::next(items.begin(), index);
}

/// Unlike `std::clamp`, it is defined when a table gives `min` above `max`.
template <class T>
constexpr T clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (value > max) return max;
    return value < min ? min : value;
}

int64_t roundToLong(double value);
uint32_t roundToUint(float value);
uint32_t roundToUint(int value);
uint64_t roundToUlong(double value);
uint64_t roundToUlong(int64_t value);

uint32_t toPercentage(float ratio);
float fromPercentage(uint32_t percentage);
double fromPercentageAsDouble(uint32_t percentage);

// The factor is rounded to a float before it is applied, and the game's balance depends on that order.

int multiplyByPercentage(int value, uint32_t percentage);
uint32_t multiplyByPercentage(uint32_t value, uint32_t percentage);
int64_t multiplyByPercentage(int64_t value, uint32_t percentage);
uint64_t multiplyByPercentage(uint64_t value, uint32_t percentage);
float multiplyByPercentage(float value, uint32_t percentage);

int addPercentage(int value, uint32_t percentage);
uint32_t addPercentage(uint32_t value, uint32_t percentage);
float addPercentage(float value, uint32_t percentage);

int subtractPercentage(int value, uint32_t percentage);
uint32_t subtractPercentage(uint32_t value, uint32_t percentage);
float subtractPercentage(float value, uint32_t percentage);

/// Where `value` lies between the bounds, from 0 to 1; 0 for an empty range.
float calcRatio(uint32_t min, uint32_t max, uint32_t value);

/// A gain is an amplitude (20 dB a decade); anything else is a power (10 dB).
float fromDb(float db, bool isGain);
float toDb(float value, bool isGain);

bool equals(float x, float y);
bool equals(float x, float y, float epsilon);
float safeDivide(float lhs, float rhs, float defaultValue = 0);

}  // namespace vesper::MathUtil
