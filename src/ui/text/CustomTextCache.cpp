/*
 * Breaks a text into lines, measured in font units, and turns them into quads. createDispLines
 * stores the settings, has analysisString fill _lineInfos and then calls generateVertex, so
 * findBase and overflows speak of whatever was laid out last. Size is held as a divisor,
 * _settings.scaleFactor: the rectangle is multiplied by it to compare with font units, so a larger
 * divisor means smaller text. Best fit raises that divisor while lines are still being measured,
 * which is why the wrap test changes state.
 */
#include "ui/text/CustomTextCache.h"

#include "app/util/MathUtil.h"
#include "engine/text/BitmapFont.h"

#include <ranges>

namespace vesper {
namespace {

/// Forgives the rounding of a rectangle that was sized from the text itself.
constexpr float overflowTolerance = 0.5f;

bool isLineEnd(char32_t character) {
    return character == U'\n' || character == U'\r';
}

}  // namespace

float CustomTextCache::createDispLines(std::u32string_view text, const Settings& settings) {
    setTextSettings(settings, true);
    clearLists();
    if (!settings.font) return 1;
    const float nativeSize = settings.font->fontSize();
    // The smallest size gives the largest divisor: a font of 40 with sizes from 10 to 80 yields 4
    // and 0.5. Both limits must be set before analysisString, whose wrap test clamps to them.
    _minScale =
        MathUtil::safeDivide(nativeSize, static_cast<float>(settings.style.minSize), std::numeric_limits<float>::max());
    _maxScale = MathUtil::safeDivide(nativeSize, static_cast<float>(settings.style.maxSize), 0.f);
    analysisString(text);
    generateVertex(text);
    // Best fit may have raised the divisor above the one passed in, so callers must scale by this
    // result.
    return _settings.scaleFactor;
}

void CustomTextCache::analysisString(std::u32string_view text) {
    if (!_settings.font) return;
    const float kerning = _settings.kerning;
    const float spaceWidth = _settings.font->advance(BLANK_CHAR).value_or(0);
    const int last = static_cast<int>(text.size()) - 1;
    int lineStart = 0;
    float lineWidth = 0;
    const auto finishLine = [&](int lineEnd) {
        // Each chunk brought a kerning after it, and the last one on the line has no neighbour to
        // be set apart from.
        _lineInfos.push_back({lineWidth - kerning, lineStart, lineEnd});
        lineStart = lineEnd + 1;
        lineWidth = 0;
    };

    for (int index = 0; index <= last; ++index) {
        const char32_t character = text[index];
        if (character != U'\n' && _settings.font->glyph(character)) {
            const Chunk chunk = hyphenation(text, lineWidth, index);
            // A chunk at the very start of a line stays there even if it is too wide, since
            // wrapping it would leave an empty line behind.
            if (isWrapHorizontal(lineWidth, chunk.width) && index > lineStart) {
                finishLine(index - 1);
                // The new line drops the chunk's leading spaces. With advances of 10, no kerning
                // and room for 35, "ab cd" breaks at the space: the first line ends at index 1,
                // the next starts at 3, and its width goes to -10, then to 10 once the chunk of 20
                // is added.
                lineStart += chunk.spaces;
                lineWidth -= spaceWidth * static_cast<float>(chunk.spaces);
            }
            lineWidth += kerning + chunk.width;
            index = chunk.last;
            if (index < last) continue;
        }
        // A chunk that ran to the end of the text can leave index one past the last character.
        finishLine(std::min(index, last));
        if (character == U'\0') break;
    }
    // The number of lines is known only now, so the height is weighed last, and still within the
    // smallest size.
    setScaleFactor(std::min(std::max(_settings.scaleFactor, calcCharScaleByHeight(_lineInfos.size())), _minScale));
}

CustomTextCache::Chunk CustomTextCache::hyphenation(std::u32string_view text, float lineWidth, int index) {
    // Ruby is tried before blanks, so a space at the start of a base does not split it.
    if (const RubyText::Group* group = rubyMainAt(index)) {
        Chunk chunk{.type = HYPHNATION_TYPE::RUBY, .last = index};
        rubyHyphenation(text, *group, chunk);
        return chunk;
    }
    if (text[index] == BLANK_CHAR) return spaceHyphenation(text, lineWidth, index);
    return {.last = index, .width = isLineEnd(text[index]) ? 0 : _settings.font->advance(text[index]).value_or(0)};
}

// Measures the spaces and the word after them together, but stops once they no longer fit;
// analysisString then takes the rest of the word character by character.
CustomTextCache::Chunk CustomTextCache::spaceHyphenation(std::u32string_view text, float lineWidth, int index) {
    Chunk chunk{.type = HYPHNATION_TYPE::SPACE, .last = index};
    bool inWord = false;
    for (; chunk.last < std::ssize(text); ++chunk.last) {
        const char32_t character = text[chunk.last];
        const std::optional<float> advance = _settings.font->advance(character);
        const bool endsWord = inWord && advance && (character == BLANK_CHAR || character == U'\r');
        if (character == U'\n' || character == U'\0' || endsWord) {
            // analysisString adds one kerning per chunk, so the trailing one goes, and the
            // character that ended the word is left to the next chunk. The chunk starts with a
            // blank, so its last index cannot fall before its first.
            chunk.width -= _settings.kerning;
            --chunk.last;
            break;
        }
        if (!advance) break;

        if (!inWord && character != BLANK_CHAR) {
            chunk.spaces = chunk.last - index;
            inWord = true;
        }
        const RubyText::Group* group = rubyMainAt(chunk.last);
        if (group) {
            // This moves chunk.last to the end of the base, and the loop goes on after it.
            rubyHyphenation(text, *group, chunk);
        } else {
            chunk.width += *advance + _settings.kerning;
        }
        // Leading spaces alone are not tested, so they neither wrap nor make best fit shrink the
        // text before a word or base follows.
        if ((group || inWord) && isWrapHorizontal(lineWidth, chunk.width)) break;
    }
    return chunk;
}

void CustomTextCache::rubyHyphenation(std::u32string_view text, const RubyText::Group& group, Chunk& chunk) const {
    for (; chunk.last < std::ssize(text); ++chunk.last) {
        const std::optional<float> advance = _settings.font->advance(text[chunk.last]);
        if (!advance || isLineEnd(text[chunk.last])) return;
        chunk.width += *advance + _settings.kerning;
        if (chunk.last == group.baseEndIndex) {
            chunk.width -= _settings.kerning;
            return;
        }
    }
}

const RubyText::Group* CustomTextCache::rubyMainAt(int index) const {
    // The groups must be in text order and must not overlap. The search finds the first base that
    // ends at or after index: with bases 2 to 3 and 6 to 7, index 5 finds the second, whose start
    // of 6 then rules it out.
    const auto group = std::ranges::lower_bound(_settings.rubyGroups, index, {}, &RubyText::Group::baseEndIndex);
    return group != _settings.rubyGroups.end() && group->baseStartIndex <= index ? &*group : nullptr;
}

bool CustomTextCache::isWrapHorizontal(float lineWidth, float chunkWidth) {
    if (_settings.style.horizontalOverflow != HorizontalWrapMode::Wrap) return false;
    const float divisor = _settings.scaleFactor;
    if (_settings.style.bestFit && divisor < _minScale) {
        // The current line is not in _lineInfos yet, hence the one added. The divisor only grows
        // here, and once it reaches _minScale later calls fall through to real wrapping.
        setScaleFactor(std::max(divisor, calcCharScale(lineWidth + chunkWidth, _lineInfos.size() + 1)));
        return false;
    }
    return lineWidth + chunkWidth > divisor * _settings.extents.x;
}

float CustomTextCache::calcCharScale(float width, std::size_t lines) const {
    const float divisor = std::max(calcCharScaleByWidth(width), calcCharScaleByHeight(lines));
    // With limits of 0.5 and 4, a width of 300 in a rectangle of 100 gives 3, while a width of 500
    // asks for 5 and gets 4.
    return divisor < _maxScale ? _maxScale : std::min(divisor, _minScale);
}

float CustomTextCache::calcCharScaleByWidth(float width) const {
    const TextStyle& style = _settings.style;
    if (!style.bestFit || style.horizontalOverflow != HorizontalWrapMode::Wrap) return _settings.scaleFactor;
    return MathUtil::safeDivide(width, _settings.extents.x, _settings.extents.x);
}

float CustomTextCache::calcCharScaleByHeight(std::size_t lines) const {
    const TextStyle& style = _settings.style;
    if (!style.bestFit || style.verticalOverflow != VerticalWrapMode::Truncate) return _settings.scaleFactor;
    const float height = static_cast<float>(lines) * getActualLineHeight();
    return MathUtil::safeDivide(height, _settings.extents.y, _settings.extents.y);
}

int CustomTextCache::getLineMax() const {
    if (!_settings.font) return 0;
    const int lines = AbstractTextCache::getLineMax();
    if (_settings.style.verticalOverflow == VerticalWrapMode::Overflow) return lines;
    // The first line needs the font size and each further one a pitch. With a font of 40, a pitch
    // of 50, a divisor of 1 and a height of 100, the room is 60.1, so one more line fits and the
    // result is 2; a height of 30 gives 0.
    const float room = _settings.scaleFactor * _settings.extents.y - _settings.font->fontSize() + PREFERRED_SIZE_BUFFER;
    const float pitch = getActualLineHeight() * std::abs(_settings.style.lineSpacing);
    const int fitting = saturate<int>(std::floor(MathUtil::safeDivide(room, pitch, 1.f)) + 1);
    return std::clamp(fitting, 0, lines);
}

Vec2 CustomTextCache::getStartPosition(float width, int lineNum, int lineMax, float charScale) const {
    Vec2 start = AbstractTextCache::getStartPosition(width, lineNum, lineMax, charScale);
    // Makes room for the readings in proportion to the vertical anchor, so an anchor fraction of
    // zero moves nothing.
    if (_settings.font && !_settings.rubyGroups.empty()) {
        start.y -= getAnchorPos().y * _settings.font->fontSize() * charScale * _settings.rubyScale;
    }
    return start;
}

std::optional<CustomTextCache::BaseCorners> CustomTextCache::findBase(const RubyText::Group& group) const {
    if (group.baseEndIndex >= std::ssize(_quadOfCharacter)) return std::nullopt;
    const auto quads =
        std::span(_quadOfCharacter).subspan(group.baseStartIndex, group.baseEndIndex - group.baseStartIndex + 1);
    // A single undrawn character rejects the whole base; its noQuad must not reach the vertex
    // index below.
    if (std::ranges::count(quads, noQuad) > 0) return std::nullopt;
    const auto corner = [this](std::size_t quad, std::size_t which) {
        return _verts[quad * VERTEXNUM + which].vertex.position;
    };
    return BaseCorners{corner(quads.front(), 0), corner(quads.back(), 1)};
}

float CustomTextCache::getPreferredWidth(std::u32string_view text, const Settings& settings) {
    if (!settings.font) return 0;
    setTextSettings(settings, true);
    const float charScale = MathUtil::safeDivide(1.f, settings.scaleFactor, 1.f);
    // Works in displayed units. With a divisor of 2 and a kerning of 4, advances of 20 and 30 give
    // 10 + 2 + 15 + 2, less the last gap: 27.
    const float gap = charScale * settings.kerning;
    float widest = 0;
    for (const auto line : std::views::split(text, U'\n')) {
        float width = 0;
        for (const char32_t character : line) {
            if (const std::optional<float> advance = settings.font->advance(character))
                width += charScale * *advance + gap;
        }
        widest = std::max(widest, width - gap);
    }
    return widest;
}

float CustomTextCache::getPreferredHeight(std::u32string_view text, const Settings& settings) {
    if (!settings.font) return 0;
    setTextSettings(settings, true);
    // Replaces the lines of the last layout, so overflows() has to be asked before this.
    clearLists();
    analysisString(text);
    return heightOfLines() * MathUtil::safeDivide(1.f, settings.scaleFactor, 1.f) + PREFERRED_SIZE_BUFFER;
}

float CustomTextCache::heightOfLines() const {
    // The floor of one keeps the unsigned subtraction from wrapping round when there are no lines.
    const auto gaps = static_cast<float>(std::max<std::size_t>(_lineInfos.size(), 1) - 1);
    const float size = _settings.font->fontSize();
    const float rubyRoom = _settings.rubyGroups.empty() ? 0 : _settings.rubyScale * size;
    return std::abs(_settings.style.lineSpacing) * getActualLineHeight() * gaps + size + rubyRoom;
}

bool CustomTextCache::overflows() const {
    if (!_settings.font || _lineInfos.empty()) return false;
    if (getLineMax() < std::ssize(_lineInfos)) return true;
    const Vec2 needed{std::ranges::max(_lineInfos, {}, &LineInfo::width).width, heightOfLines()};
    // The room is brought into font units to match the widths. A side of zero or less counts as
    // unbounded below.
    const Vec2 room = (_settings.extents + overflowTolerance) * _settings.scaleFactor;
    return (_settings.extents.x > 0 && needed.x > room.x) || (_settings.extents.y > 0 && needed.y > room.y);
}

}  // namespace vesper
