#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vesper {

/// The names of an `enum class` whose values lie in 0..127, in ascending order of value. They are
/// read from the compiler's own spelling of the values, so no enum keeps a second list.
class EnumTable {
public:
    template <class E>
    static const EnumTable& of() {
        static_assert(std::is_enum_v<E> && !std::is_convertible_v<E, int>, "only an enum class has a table");
        static const EnumTable table(spellAll<E>(std::make_integer_sequence<int, 128>()));
        return table;
    }

    const std::vector<std::string_view>& names() const { return _names; }
    const std::vector<int>& values() const { return _values; }

    /// Empty for a value that is not declared.
    std::string_view nameOf(int value) const;
    std::optional<int> valueOf(std::string_view name) const;

private:
    explicit EnumTable(std::string_view spelling);

    template <auto... Values>
    static const char* spell() {
        return __PRETTY_FUNCTION__;
    }
    template <class E, int... Numbers>
    static const char* spellAll(std::integer_sequence<int, Numbers...>) {
        return spell<static_cast<E>(Numbers)...>();
    }

    std::vector<std::string_view> _names;
    std::vector<int> _values;
};

/// Empty for a value that is not declared.
template <class E>
std::string_view enumName(E value) {
    return EnumTable::of<E>().nameOf(static_cast<int>(value));
}

/// The value of exactly that name.
template <class E>
std::optional<E> enumFromName(std::string_view name) {
    const std::optional<int> value = EnumTable::of<E>().valueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
const std::vector<E>& enumValues() {
    static const std::vector<E> values = [] {
        std::vector<E> result;
        for (const int value : EnumTable::of<E>().values()) result.push_back(static_cast<E>(value));
        return result;
    }();
    return values;
}

}  // namespace vesper
