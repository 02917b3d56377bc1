/*
 * Separates ruby markup from a text. readRuby feeds it line by line to readLine, which appends the
 * plain characters and records where each base lands among them; calcPivot later uses a recorded
 * group to place its reading.
 */
#include "ui/text/RubyText.h"

#include "engine/core/Fields.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Utf8.h"

namespace vesper {

std::u32string RubyText::readRuby(std::string_view text) {
    _groups.clear();
    const std::u32string characters = decodeUtf8(text);
    std::u32string stripped;
    for (std::u32string_view rest = characters; !rest.empty();) {
        // The newline stays with its line; without one, the rest of the text is taken.
        const std::size_t length = std::min(rest.find(U'\n'), rest.size() - 1) + 1;
        readLine(rest.substr(0, length), stripped);
        rest.remove_prefix(length);
    }
    return stripped;
}

void RubyText::readLine(std::u32string_view line, std::u32string& stripped) {
    while (true) {
        const std::size_t open = line.find(openingTag);
        const std::size_t readingEnd = line.find(U'>', open);
        const std::size_t close = line.find(closingTag, readingEnd);
        // A search that starts at npos also yields npos, so this one test covers a missing opening
        // tag, bracket or closing tag.
        if (close == std::u32string_view::npos) break;

        const std::size_t readingStart = open + PREFIX_RUBY_TAG;
        const std::u32string_view reading = line.substr(readingStart, readingEnd - readingStart);
        const std::u32string_view base = line.substr(readingEnd + 1, close - readingEnd - 1);
        stripped += line.substr(0, open);
        if (!base.empty() && !reading.empty() && _groups.size() < RUBY_MAX_COUNT) {
            // Taken before the base is appended, so "<ruby=ab>XY</ruby>" at the start records 0 to
            // 1.
            const int start = static_cast<int>(stripped.size());
            _groups.push_back(
                {start, start + static_cast<int>(base.size()) - 1, base.front(), std::u32string(reading)});
        }
        stripped += base;
        line.remove_prefix(close + POSTFIX_RUBY_TAG);
    }
    stripped += line;
}

void RubyText::init(std::size_t size) {
    _groups.resize(std::min(size, _groups.size()));
}

Vec2 RubyText::calcPivot(Vec2 rectSize, float fontScale, Vec2 startPosition, Vec2 endPosition, std::size_t rubyIndex,
                         const BitmapFont* font) const {
    const BitmapFont::Glyph* first = font ? font->glyph(_groups.at(rubyIndex).baseStartChar) : nullptr;
    if (!first) return Vec2(0);
    // Goes from the glyph's top down to the baseline and up by the ascent, so a low first glyph
    // does not pull its reading down.
    const float lineTop = startPosition.y - first->box.top() * fontScale + font->ascent() * fontScale;
    const float x = (startPosition.x + endPosition.x) / 2;
    const float y = lineTop + DEFAULT_OFFSET_Y * font->fontSize() * fontScale + yoffset * fontScale;
    // With a width of 100 and corners at 10 and 30, the middle is 20 and the pivot 0.3, which puts
    // the rectangle's centre at 20.
    return {rectSize.x != 0 ? (rectSize.x / 2 - x) / rectSize.x : 0.5f,
            rectSize.y != 0 ? (rectSize.y / 2 - y) / rectSize.y : 0};
}

void RubyText::fields(Fields& f) {
    f("scale", scale);
    f("yoffset", yoffset);
}

}  // namespace vesper
