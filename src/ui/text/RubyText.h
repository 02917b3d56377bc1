#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace vesper {

class BitmapFont;
class Fields;

/// The readings of one text, written `<ruby=reading>base</ruby>`, and how they are set above their bases.
class RubyText {
public:
    static constexpr std::size_t RUBY_MAX_COUNT = 64;
    static constexpr std::u32string_view openingTag = U"<ruby=";
    static constexpr std::u32string_view closingTag = U"</ruby>";
    static constexpr std::size_t PREFIX_RUBY_TAG = openingTag.size();
    static constexpr std::size_t POSTFIX_RUBY_TAG = closingTag.size();
    /// From the top of the base to the middle of its reading, in font sizes.
    static constexpr float DEFAULT_OFFSET_Y = 0.3f;

    /// Indices count characters of the stripped text, and the end is the base's last.
    struct Group {
        int baseStartIndex = 0;
        int baseEndIndex = 0;
        char32_t baseStartChar = 0;
        std::u32string text;

        bool operator==(const Group&) const = default;
    };

    /// Gives the text without its markup. A group stays within a line. Every group is stripped, but only the
    /// first `RUBY_MAX_COUNT` that have both a base and a reading are recorded.
    std::u32string readRuby(std::string_view text);
    /// Keeps at most that many groups.
    void init(std::size_t size);
    const std::vector<Group>& groups() const { return _groups; }

    /// The pivot that puts a centred reading over its base, in a rectangle of `rectSize`. The positions are
    /// the top-left corner of the base's first glyph and the top-right corner of its last.
    Vec2 calcPivot(Vec2 rectSize, float fontScale, Vec2 startPosition, Vec2 endPosition, std::size_t rubyIndex,
                   const BitmapFont* font) const;

    void fields(Fields& f);

    /// The size of a reading against its base.
    float scale = 0.5f;
    /// Raises the readings, in font units.
    float yoffset = 0;

private:
    void readLine(std::u32string_view line, std::u32string& stripped);

    std::vector<Group> _groups;
};

}  // namespace vesper
