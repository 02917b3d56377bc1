#pragma once

#include "engine/core/Enum.h"

#include <cstdint>

namespace vesper {

/// The names and values of an enum, in ascending order. Names match exactly: no trimming, no case folding, no numbers.
template <class T>
struct EnumUtil {
    static uint32_t count() { return static_cast<uint32_t>(getValues().size()); }
    static const std::vector<std::string_view>& getNames() { return EnumTable::of<T>().names(); }
    static const std::vector<T>& getValues() { return enumValues<T>(); }

    static bool isDefined(std::string_view key) { return parseOrNull(key).has_value(); }
    static bool isDefined(T value) { return !enumName(value).empty(); }

    static T parse(std::string_view key, T defaultValue = {}) { return parseOrNull(key).value_or(defaultValue); }
    static std::optional<T> parseOrNull(std::string_view key) { return enumFromName<T>(key); }
};

}  // namespace vesper
