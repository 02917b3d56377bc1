#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesper {

class Font;

/// A text measured once in a font, which can then be broken into lines of any width by the rules of Unicode.
/// Widths are in ems, so lines break at the same places on every screen.
class Paragraphs {
public:
    struct Character {
        char32_t code = 0;
        float advance = 0;
        /// What markup made it; its alpha multiplies the text's.
        std::optional<Color> color;
        bool mayBreakAfter = false;
        bool mustBreakAfter = false;

        /// It draws nothing, and takes no room at the end of a line.
        bool isBlank() const;
    };

    /// `end` is one past the last character.
    struct Line {
        std::size_t begin = 0, end = 0;
        float width = 0;
        /// It ends inside a word that is wider than a whole line.
        bool splitsWord = false;
    };

    Paragraphs() = default;
    Paragraphs(std::string_view text, const Font& font, bool richText);

    const std::vector<Character>& characters() const { return _characters; }
    /// Each character that the font lacks, once.
    const std::u32string& missingGlyphs() const { return _missingGlyphs; }

    /// An empty text has one empty line, and so has the end of a text that ends in a line break.
    std::vector<Line> breakLines(float maxWidth) const;

private:
    void readMarkup(std::u32string_view text, bool richText);
    void findBreaks();
    Line takeLine(std::size_t begin, float maxWidth) const;

    std::vector<Character> _characters;
    std::u32string _missingGlyphs;
};

}  // namespace vesper
