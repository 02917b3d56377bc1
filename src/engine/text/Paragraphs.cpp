/*
 * Turns a string into measured characters once, and then breaks them into lines for any width
 * without asking the font again. The constructor strips the markup first, marks the possible
 * breaks on what remains, and then stores each advance in ems. `breakLines` only reads that
 * result, calling `takeLine` from the end of one line to the start of the next.
 */
#include "engine/text/Paragraphs.h"

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

#include <linebreak.h>

#include <charconv>

namespace vesper {
namespace {

constexpr std::u32string_view colorStart = U"<color=#";
constexpr std::u32string_view colorEnd = U"</color>";
constexpr std::size_t colorDigits = 6;
constexpr float missingGlyphAdvance = 1;
constexpr float tabAdvance = 1;

bool isLineBreak(char32_t code) {
    return code == U'\n' || code == U'\r' || code == U'\u2028' || code == U'\u2029';
}

// These get their advance without a look at the font, so they never count as missing glyphs.
bool isInvisible(char32_t code) {
    const bool isControl = code < U' ' || (code >= 0x7F && code < 0xA0);
    const bool isJoiner = (code >= U'\u200B' && code <= U'\u200F') || code == U'\u2060' || code == U'\uFEFF';
    const bool isVariationSelector = code >= U'\uFE00' && code <= U'\uFE0F';
    return isControl || isJoiner || isVariationSelector || isLineBreak(code);
}

/// Takes a colour tag off the front of `text`, if a whole one is there.
std::optional<Color> takeColorTag(std::u32string_view& text) {
    // The prefix has 8 characters and the digits 6, so `>` must stand at index 14, and a whole tag
    // is 15 characters long.
    const std::size_t close = colorStart.size() + colorDigits;
    if (!text.starts_with(colorStart) || text.size() <= close || text[close] != U'>') return std::nullopt;
    const std::string digits = encodeUtf8(text.substr(colorStart.size(), colorDigits));
    std::uint32_t rgb = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is no hexadecimal digit. With `12G456` it ends
    // early, and the tag stays in the text as it was written.
    if (std::from_chars(digits.data(), end, rgb, 16).ptr != end) return std::nullopt;
    text.remove_prefix(close + 1);
    // For `ff8000` the shifts by 16, 8 and 0 give 255, 128 and 0.
    const auto byte = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
    return Color32{byte(16), byte(8), byte(0), 255}.toColor();
}

}  // namespace

bool Paragraphs::Character::isBlank() const {
    return code == U' ' || code == U'\u3000' || isInvisible(code);
}

Paragraphs::Paragraphs(std::string_view text, const Font& font, bool richText) {
    readMarkup(decodeUtf8(text), richText);
    findBreaks();
    for (Character& character : _characters) {
        if (isInvisible(character.code)) {
            character.advance = character.code == U'\t' ? tabAdvance : 0;
        } else if (const std::optional<float> advance = font.advance(character.code)) {
            // Dividing by the font's own size gives ems: an advance of 14 in a font of size 28
            // becomes 0.5.
            character.advance = *advance / font.fontSize();
        } else {
            character.advance = missingGlyphAdvance;
            if (_missingGlyphs.find(character.code) == std::u32string::npos) _missingGlyphs += character.code;
        }
    }
}

void Paragraphs::readMarkup(std::u32string_view text, bool richText) {
    // A stack of the open colours. Its first entry means no colour and is never popped, so a
    // closing tag without an opening one is kept as text.
    std::vector<std::optional<Color>> colors(1);
    _characters.reserve(text.size());
    while (!text.empty()) {
        // A successful call has already removed the tag from `text`. Without rich text the stack
        // never grows, so closing tags stay in the text too.
        if (const std::optional<Color> color = richText ? takeColorTag(text) : std::nullopt) {
            colors.push_back(color);
        } else if (colors.size() > 1 && text.starts_with(colorEnd)) {
            colors.pop_back();
            text.remove_prefix(colorEnd.size());
        } else {
            _characters.push_back({.code = text.front(), .color = colors.back()});
            text.remove_prefix(1);
        }
    }
}

void Paragraphs::findBreaks() {
    if (_characters.empty()) return;
    [[maybe_unused]] static const bool started = (init_linebreak(), true);
    std::vector<utf32_t> codes;
    // The tags are gone by now, so a colour change inside a word does not create a place to break.
    for (const Character& character : _characters) codes.push_back(character.code);
    std::string breaks(codes.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // The library also demands a break at the end of every text, which starts no line.
        _characters[i].mustBreakAfter = breaks[i] == LINEBREAK_MUSTBREAK && isLineBreak(_characters[i].code);
        _characters[i].mayBreakAfter = breaks[i] == LINEBREAK_ALLOWBREAK;
    }
}

std::vector<Paragraphs::Line> Paragraphs::breakLines(float maxWidth) const {
    // This first call also gives an empty text its one line. Each later call takes at least one
    // character, so the loop ends.
    std::vector<Line> lines{takeLine(0, maxWidth)};
    while (lines.back().end < _characters.size()) lines.push_back(takeLine(lines.back().end, maxWidth));
    if (!_characters.empty() && _characters.back().mustBreakAfter) lines.push_back(takeLine(_characters.size(), 0));
    return lines;
}

// Trailing blanks belong to a line but not to its width. With advances of 1 and a limit of 3, `ab
// cd` reaches 4 at `c`, and the line returned is the one saved after the space: `end` 3, `width`
// 2.
Paragraphs::Line Paragraphs::takeLine(std::size_t begin, float maxWidth) const {
    Line line{.begin = begin, .end = begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    while (line.end < _characters.size()) {
        const Character& character = _characters[line.end];
        pen += character.advance;
        if (!character.isBlank()) {
            // The first character is taken even if it is too wide by itself; otherwise the line
            // would stay empty and `breakLines` would never advance.
            if (pen > maxWidth && line.end > begin) {
                // Only `line` is marked. A copy saved at an earlier break keeps `splitsWord`
                // false, since it ends between words.
                line.splitsWord = true;
                return atLastBreak.value_or(line);
            }
            line.width = pen;
        }
        ++line.end;
        if (character.mustBreakAfter) break;
        // Saved after `end` has moved on, so the character before the break stays on this line.
        if (character.mayBreakAfter) atLastBreak = line;
    }
    return line;
}

}  // namespace vesper
