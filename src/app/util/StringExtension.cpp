/*
 * Formats, splits, trims and lower-cases UTF-8 text, leaving the input as it is. Splitting,
 * trimming and byte-order-mark removal share two helpers that measure a match at the start or end
 * in bytes, with 0 for none, and their callers cut that many bytes off the view. The trimming
 * tables hold whole encoded characters, so trimming does not cut inside one.
 */
#include "app/util/StringExtension.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <locale>
#include <span>

namespace vesper::StringExtension {
namespace {

constexpr std::string_view blanks[] = {" ", "\u3000", "\n", "\r", "\t"};
constexpr std::string_view whiteSpace[] = {
    " ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00A0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
};
constexpr std::string_view byteOrderMarks[] = {"\xEF\xBB\xBF", "\xEF\xBF\xBE"};

/// The length of the first of `candidates` that `text` starts with, or 0.
size_t matchStart(std::string_view text, std::span<const std::string_view> candidates) {
    for (std::string_view candidate : candidates) {
        // An empty candidate would match any text and end the search with 0, hiding the separators
        // listed after it.
        if (!candidate.empty() && text.starts_with(candidate)) return candidate.size();
    }
    return 0;
}

size_t matchEnd(std::string_view text, std::span<const std::string_view> candidates) {
    for (std::string_view candidate : candidates) {
        if (text.ends_with(candidate)) return candidate.size();
    }
    return 0;
}

}  // namespace

std::string formatByName(std::string_view text, const INamedValues& args) {
    std::string result;
    while (true) {
        const size_t open = text.find('{');
        // With no "{", open is npos and this search fails too, so the one test below covers both
        // cases. Searching from open lets an earlier stray "}" through as plain text.
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;

        const std::string_view name = text.substr(open + 1, close - open - 1);
        result += text.substr(0, open);
        result += name.empty() ? "{}" : args.at(name);
        text.remove_prefix(close + 1);
    }
    result += text;
    return result;
}

std::vector<std::string> Split(std::string_view text, std::initializer_list<std::string_view> separators) {
    // Starting with one piece makes an empty text give one empty string; "a,,b" cut at "," gives
    // "a", "" and "b".
    std::vector<std::string> pieces(1);
    while (!text.empty()) {
        if (const size_t length = matchStart(text, separators)) {
            pieces.emplace_back();
            text.remove_prefix(length);
        } else {
            pieces.back() += text.front();
            text.remove_prefix(1);
        }
    }
    return pieces;
}

std::string TrimCustom(std::string_view text) {
    return TrimEndCustom(TrimStartCustom(text));
}

std::string TrimStartCustom(std::string_view text) {
    while (const size_t length = matchStart(text, blanks)) text.remove_prefix(length);
    return std::string(text);
}

std::string TrimEndCustom(std::string_view text) {
    while (const size_t length = matchEnd(text, blanks)) text.remove_suffix(length);
    return std::string(text);
}

std::string Trim(std::string_view text) {
    while (const size_t length = matchStart(text, whiteSpace)) text.remove_prefix(length);
    while (const size_t length = matchEnd(text, whiteSpace)) text.remove_suffix(length);
    return std::string(text);
}

size_t leadingSpaceBytes(std::string_view text) {
    return matchStart(text, whiteSpace);
}

std::string ToLowerInvariant(std::string_view text) {
    static const std::locale unicode("C.UTF-8");
    // Decoded first, because tolower maps one character at a time and cannot work on the bytes of
    // a longer sequence.
    std::u32string characters = decodeUtf8(text);
    for (char32_t& c : characters) c = static_cast<char32_t>(std::tolower(static_cast<wchar_t>(c), unicode));
    return encodeUtf8(characters);
}

std::string TrimBom(std::string_view text) {
    return std::string(text.substr(matchStart(text, byteOrderMarks)));
}

bool isAscii(std::string_view text) {
    // Empty text counts as ASCII. In UTF-8 each byte of a longer sequence is 0x80 or above, so
    // testing bytes is enough.
    return std::ranges::all_of(text, [](unsigned char byte) { return CharExtension::isAscii(byte); });
}

}  // namespace vesper::StringExtension
