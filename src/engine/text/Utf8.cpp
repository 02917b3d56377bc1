/*
 * Converts between UTF-8 and whole characters without ever failing: what cannot be decoded or
 * encoded becomes U+FFFD. Both directions share `firstOfLength` and `isCharacter`, so they agree
 * on the valid range and the shortest form.
 */
#include "engine/text/Utf8.h"

#include <bit>
#include <optional>

namespace vesper {
namespace {

constexpr char32_t replacement = 0xFFFD;
/// The first character that takes that many bytes.
constexpr char32_t firstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

std::optional<char32_t> decodeSequence(std::string_view text, std::size_t length) {
    if (length < 2 || length > 4 || text.size() < length) return std::nullopt;
    // Keeps the lead byte's own bits: for length 3 the mask is 0x0F.
    char32_t value = static_cast<unsigned char>(text[0]) & (0x7Fu >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        value = value << 6 | (byte & 0x3F);
    }
    // Refuses a character written in more bytes than it needs, such as C0 80 for zero, as well as
    // surrogates.
    if (value < firstOfLength[length] || !isCharacter(value)) return std::nullopt;
    return value;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        // The leading one bits give the length: 0 for ASCII, and 1 for a stray continuation byte,
        // which `decodeSequence` refuses.
        const auto length = static_cast<std::size_t>(std::countl_one(lead));
        const std::optional<char32_t> character = decodeSequence(text, length);
        characters += character.value_or(length == 0 ? lead : replacement);
        // After an error only one byte is skipped, so a valid character right behind it survives.
        // A lone E2 82 gives two replacements.
        text.remove_prefix(character ? length : 1);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) {
        if (!isCharacter(character)) character = replacement;
        int length = 4;
        while (character < firstOfLength[length]) --length;
        // Only the low byte survives the cast. For U+00E9, length 2, it is C0, and the bytes
        // become C3 A9.
        const unsigned marker = length == 1 ? 0 : 0xFF00u >> length;
        text += static_cast<char>(marker | character >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest) text += static_cast<char>(0x80 | (character >> 6 * rest & 0x3F));
    }
    return text;
}

}  // namespace vesper
