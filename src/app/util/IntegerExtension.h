/*
 * Formats integers with commas and does small integer arithmetic that stops at 0 instead of
 * wrapping below it.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <string>

namespace vesper::IntegerExtension {

/// 1234567 as "1,234,567".
std::string toCommaSeparatedString(std::integral auto value) {
    std::string text = std::to_string(value);
    const size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works from the right, so positions still to come do not shift. The sign is no digit: -123
    // gets no comma.
    for (size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, 1, ',');
    return text;
}

constexpr bool isEven(std::integral auto value) {
    return (value & 1) == 0;
}

/// Stops at 0.
constexpr uint32_t subtract(uint32_t value, uint32_t other) {
    return other < value ? value - other : 0;
}

/// A negative `other` stops at 0.
constexpr uint32_t add(uint32_t value, int32_t other) {
    // Unsigned negation gives the magnitude even for the lowest int32_t, where -other would
    // overflow.
    const auto bits = static_cast<uint32_t>(other);
    return other >= 0 ? value + bits : subtract(value, 0U - bits);
}

}  // namespace vesper::IntegerExtension
