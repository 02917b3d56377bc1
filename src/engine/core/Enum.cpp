/*
 * Parses the compiler's spelling of a run of template arguments into parallel lists of names and
 * values. An argument's position is its value, and one spelled as a cast and a number has no
 * declared name and is skipped.
 */
#include "engine/core/Enum.h"

#include <algorithm>

namespace vesper {
namespace {

/// Cuts the first argument off a list of template arguments, whose own brackets may hold commas.
std::string_view takeArgument(std::string_view& list) {
    std::size_t end = 0;
    for (int depth = 0; end < list.size() && (depth > 0 || list[end] != ','); ++end) {
        if (list[end] == '<' || list[end] == '(') ++depth;
        if (list[end] == '>' || list[end] == ')') --depth;
    }
    const std::string_view argument = list.substr(0, end);
    // Skips the comma and the space too; the last argument has neither, hence the limit.
    list.remove_prefix(std::min(end + 2, list.size()));
    return argument;
}

}  // namespace

// The spelling ends in "[Values = <Fruit::Apple, Fruit::Pear, (Fruit)2, ...>]".
EnumTable::EnumTable(std::string_view spelling) {
    const std::size_t first = spelling.find("= <") + 3;
    std::string_view list = spelling.substr(first, spelling.rfind('>') - first);
    for (int value = 0; !list.empty(); ++value) {
        const std::string_view argument = takeArgument(list);
        // `Fruit::Pear` leaves `Pear`, while `(Fruit)2` leaves `2`, which the digit test below
        // drops.
        const std::string_view name = argument.substr(argument.find_last_of(":)") + 1);
        if (name.front() >= '0' && name.front() <= '9') continue;
        _names.push_back(name);
        _values.push_back(value);
    }
}

std::string_view EnumTable::nameOf(int value) const {
    // The values were added in counting order, so a binary search works; the names have no such
    // order and are searched one by one.
    const auto found = std::lower_bound(_values.begin(), _values.end(), value);
    return found != _values.end() && *found == value ? _names[found - _values.begin()] : std::string_view();
}

std::optional<int> EnumTable::valueOf(std::string_view name) const {
    const auto found = std::find(_names.begin(), _names.end(), name);
    return found != _names.end() ? std::optional(_values[found - _names.begin()]) : std::nullopt;
}

}  // namespace vesper
