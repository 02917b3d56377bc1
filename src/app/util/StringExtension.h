#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vesper {

/// Answers the names that a text holds in braces.
class INamedValues {
public:
    virtual ~INamedValues() = default;

    /// The value as text. Throws `std::out_of_range` for an unknown name.
    virtual std::string at(std::string_view name) const = 0;
};

namespace CharExtension {

constexpr bool isAscii(char32_t c) {
    return c < 0x80;
}

constexpr bool isBOM(char32_t c) {
    return c == 0xFEFF || c == 0xFFFE;
}

}  // namespace CharExtension

/// Operations on UTF-8 texts.
namespace StringExtension {

/// Replaces each `{name}` by its value. "{}" and an unclosed "{" stay as they are; there is no escape.
std::string formatByName(std::string_view text, const INamedValues& args);

/// Cuts at every separator, keeping empty pieces. Where several match, the first listed wins.
std::vector<std::string> Split(std::string_view text, std::initializer_list<std::string_view> separators);

/// These remove spaces, ideographic spaces, tabs and line breaks.
std::string TrimCustom(std::string_view text);
std::string TrimStartCustom(std::string_view text);
std::string TrimEndCustom(std::string_view text);

/// Removes every kind of Unicode white space from both ends.
std::string Trim(std::string_view text);
/// The length of the white-space character that the text starts with, or 0.
size_t leadingSpaceBytes(std::string_view text);
/// By Unicode's rules, whatever the user's language.
std::string ToLowerInvariant(std::string_view text);

/// Removes one leading byte-order mark.
std::string TrimBom(std::string_view text);

bool isAscii(std::string_view text);

}  // namespace StringExtension

}  // namespace vesper
