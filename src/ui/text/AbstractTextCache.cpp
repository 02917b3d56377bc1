/*
 * Builds textured quads for text in a bitmap font. `createDispLines` stores the settings, empties
 * the lists, has `analysisString` record the lines, and lets `generateVertex` place them; each
 * step reads what the one before left. Line widths stay in font units until they are multiplied by
 * the inverse of `scaleFactor`.
 */
#include "ui/text/AbstractTextCache.h"

#include "app/util/MathUtil.h"
#include "engine/text/BitmapFont.h"

namespace vesper {

float AbstractTextCache::getActualLineHeight() const {
    if (!_settings.font) return 0;
    const float height = _settings.font->lineHeight();
    // A height of 33 at a ruby scale of 0.5 gives 33 + 16 = 49, as the part for readings is cut to
    // a whole number.
    return _settings.rubyGroups.empty() ? height : height + std::trunc(height * _settings.rubyScale);
}

void AbstractTextCache::setTextSettings(const Settings& settings, bool isInitScaleFactor) {
    _settings = settings;
    const TextStyle& style = settings.style;
    // Text that may overflow both ways has no bounds to be fitted to, so it keeps the scale it was
    // given.
    const bool isBounded =
        style.horizontalOverflow == HorizontalWrapMode::Wrap || style.verticalOverflow == VerticalWrapMode::Truncate;
    if (isInitScaleFactor && settings.font && style.bestFit && isBounded) {
        const float nativeSize = settings.font->fontSize();
        // A font of native size 32 with a largest size of 64 gives a divisor of 0.5, which draws
        // it at twice its native size.
        setScaleFactor(MathUtil::safeDivide(nativeSize, static_cast<float>(style.maxSize), nativeSize));
    }
}

void AbstractTextCache::clearLists() {
    _lineInfos.clear();
    _verts.clear();
    _quadOfCharacter.clear();
    // Reserved here rather than at construction, as most texts have a dynamic font and never come this way.
    _lineInfos.reserve(DEFAULT_LETTER_SIZE);
    _verts.reserve(DEFAULT_LETTER_SIZE * VERTEXNUM);
}

Vec2 AbstractTextCache::getStartPosition(float width, int lineNum, int lineMax, float charScale) const {
    if (!_settings.font) return Vec2(0);
    const Vec2 anchor = getAnchorPos();
    const Vec2 anchorPoint = _settings.extents * (anchor - _settings.pivot);
    const float size = _settings.font->fontSize();
    const float pitch = _settings.style.lineSpacing * getActualLineHeight() * charScale;
    // For three lines with the anchor at 0.5 this gives 1, 0 and -1, which centres the block. At 1
    // it gives 0, -1 and -2, so the lines run down from the anchor.
    const float linesUp = static_cast<float>(lineMax) * (1 - anchor.y) - static_cast<float>(lineNum);
    const float descent = (size - 1 - _settings.font->ascent()) * charScale;
    return {anchorPoint.x - anchor.x * width, anchorPoint.y + pitch * linesUp - size * charScale * anchor.y + descent};
}

void AbstractTextCache::generateVertex(std::u32string_view text) {
    if (!_settings.font) return;
    _quadOfCharacter.assign(text.size(), noQuad);
    const float charScale = MathUtil::safeDivide(1.f, _settings.scaleFactor, 1.f);
    // A subclass may draw fewer lines than it recorded. The block is then aligned by the drawn
    // ones alone.
    const int lineCount = getLineMax();
    for (int lineNum = 0; lineNum < lineCount; ++lineNum) {
        const LineInfo& line = _lineInfos[lineNum];
        const Vec2 start = getStartPosition(line.width * charScale, lineNum, lineCount - 1, charScale);
        addLineVertices(text, line, start, charScale);
    }
}

void AbstractTextCache::addLineVertices(std::u32string_view text, const LineInfo& line, Vec2 pen, float charScale) {
    // `endIndex` is included, so a line from 0 to 4 has five characters.
    for (int index = line.startIndex; index <= line.endIndex; ++index) {
        const BitmapFont::Glyph* glyph = _settings.font->glyph(text[index]);
        // A character without a glyph does not move the pen either, which agrees with the width
        // that `RubyTextCache::analysisString` adds up.
        if (!glyph) continue;
        // Read before the four vertices are added: with 8 in the list, this glyph is quad 2.
        _quadOfCharacter[index] = static_cast<int>(_verts.size()) / VERTEXNUM;

        const int colorCode = glyph->colorCode();
        const float codeOffset = charScale * static_cast<float>(BitmapFont::Glyph::offsetOf(colorCode));
        // The offsets shift the quad but not the pen, so they do not add up along the line.
        const Vec2 origin{pen.x + X_POSITION_OFFSET - codeOffset, pen.y};
        // One corner picks both the position and the texture point, which keeps the two in step.
        for (const Vec2 corner : {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}}) {
            const Vertex vertex{.position = origin + charScale * (glyph->box.min() + corner * glyph->box.size()),
                                .color = {0, 0, 0, 0},
                                .uv0 = glyph->uv.min() + corner * glyph->uv.size()};
            _verts.push_back({vertex, colorCode});
        }
        pen.x += charScale * (glyph->advance + _settings.kerning);
    }
}

float RubyTextCache::createDispLines(std::u32string_view text, const Settings& settings) {
    // A reading does not choose its own size, so the divisor returned is the one passed in.
    setTextSettings(settings, false);
    clearLists();
    analysisString(text);
    generateVertex(text);
    return _settings.scaleFactor;
}

void RubyTextCache::analysisString(std::u32string_view text) {
    if (!_settings.font || text.empty()) return;
    float width = 0;
    for (const char32_t character : text) {
        if (const std::optional<float> advance = _settings.font->advance(character)) {
            width += *advance + _settings.kerning;
        }
    }
    // Kerning is added after each glyph, so the last one is taken off: advances of 10 and 12 with
    // a kerning of 2 make 24 - 2 = 22.
    _lineInfos.push_back({width - _settings.kerning, 0, static_cast<int>(text.size()) - 1});
}

}  // namespace vesper
