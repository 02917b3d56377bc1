/*
 * Sets measured paragraphs in a box: it chooses a size, breaks the lines for it, and gives each
 * visible character a position and a colour. `Block` holds the lines for one size, and `fitBlock`
 * builds new ones until one fits. Paragraph widths are in ems and are multiplied by the size here,
 * while y grows upwards, so the pen moves down from the first baseline.
 */
#include "engine/text/TextLayout.h"

namespace vesper {
namespace {

/// Forgives the rounding of a box that was sized from the text itself.
constexpr float tolerance = 0.05f;
constexpr float unlimited = std::numeric_limits<float>::infinity();

/// The lines of a text at one size, and the room they take.
struct Block {
    // `lines` needs `size`, so the members must stay declared in this order. A box 280 wide at
    // size 28 allows (280 + 0.05) / 28, a little over 10 ems.
    Block(const Paragraphs& text, const Font& font, const TextStyle& style, int fontSize, float boxWidth)
        : size(static_cast<float>(std::max(fontSize, 1))),
          lineHeight(size * font.lineHeight() / font.fontSize()),
          pitch(lineHeight * style.lineSpacing),
          lines(text.breakLines(style.horizontalOverflow == HorizontalWrapMode::Wrap ? (boxWidth + tolerance) / size
                                                                                     : unlimited)) {}

    // There is always a line to find, since `breakLines` returns at least one.
    float width() const { return size * std::ranges::max(lines, {}, &Paragraphs::Line::width).width; }
    // Line spacing applies only between lines: three lines of height 32 with a pitch of 40 take 2
    // * 40 + 32 = 112.
    float height() const { return pitch * static_cast<float>(lines.size() - 1) + lineHeight; }
    /// Without the air above the first line and below the last.
    float inkHeight() const { return height() - lineHeight + size; }

    // Wrapping already lets a line exceed the box by one `tolerance`; the second absorbs the
    // rounding of the way back from ems.
    bool isTooWide(const Rect& box) const { return box.width > 0 && width() > box.width + 2 * tolerance; }
    bool isTooTall(const Rect& box) const { return box.height > 0 && inkHeight() > box.height + tolerance; }
    bool fits(const Rect& box) const {
        return !isTooWide(box) && !isTooTall(box) && std::ranges::none_of(lines, &Paragraphs::Line::splitsWord);
    }

    float size, lineHeight, pitch;
    std::vector<Paragraphs::Line> lines;
};

int largestSize(const TextStyle& style) {
    return style.bestFit && style.maxSize > 0 ? style.maxSize : style.fontSize;
}

// Tries each whole size downwards and returns the smallest even if it does not fit. Without best
// fit both ends are `fontSize`, so the first block is taken. A `maxSize` below `minSize` is also
// returned at once.
Block fitBlock(const Paragraphs& text, const Font& font, const TextStyle& style, const Rect& box) {
    const int smallest = style.bestFit ? std::max(style.minSize, 1) : style.fontSize;
    for (int size = largestSize(style);; --size) {
        Block block(text, font, style, size, box.width);
        if (size <= smallest || block.fits(box)) return block;
    }
}

float firstBaseline(const Block& block, const Font& font, const Rect& box, float anchorY) {
    // A box too low for the air around the lines loses it evenly from both sides.
    const float air = std::max(std::min(block.lineHeight - block.size, box.height - block.inkHeight()), 0.f);
    // With size 20, line height 24 and one line in a box 100 high, `air` is 4 and 76 remain.
    // Anchored in the middle, `top` lies 38 below the box's top, and half the air makes it 40,
    // which centres the 20 of ink.
    const float top = box.top() - (box.height - block.inkHeight() - air) * (1 - anchorY);
    return top - air / 2 - block.size * font.ascent() / font.fontSize();
}

}  // namespace

TextLayout layOutText(const Paragraphs& text, const Font& font, const TextStyle& style, const Rect& box, Color color) {
    if (text.characters().empty()) return {};
    Block block = fitBlock(text, font, style, box);
    TextLayout layout;
    layout.fontSize = block.size;
    // Decided before any line is dropped, because the shortened block may well fit.
    layout.overflows = block.isTooWide(box) || block.isTooTall(box);
    if (style.verticalOverflow == VerticalWrapMode::Truncate) {
        while (block.lines.size() > 1 && block.isTooTall(box)) block.lines.pop_back();
    }
    layout.lineCount = static_cast<int>(block.lines.size());

    const Vec2 anchor = anchorFractions(style.alignment);
    Vec2 pen{0, firstBaseline(block, font, box, anchor.y)};
    for (const Paragraphs::Line& line : block.lines) {
        // The width leaves out trailing blanks, so they do not shift centred or right-aligned
        // text.
        pen.x = box.left() + (box.width - line.width * block.size) * anchor.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Paragraphs::Character& character = text.characters()[i];
            const Color own = character.color ? character.color->withAlpha(color.a) : color;
            if (!character.isBlank()) layout.characters.push_back({character.code, pen, Color32::from(own)});
            // Blanks are not placed, but they still move the pen.
            pen.x += character.advance * block.size;
        }
        pen.y -= block.pitch;
    }
    return layout;
}

// Needs no font, as the widths are in ems, and takes best fit at its largest size.
float preferredTextWidth(const Paragraphs& text, const TextStyle& style) {
    const float widest = std::ranges::max(text.breakLines(unlimited), {}, &Paragraphs::Line::width).width;
    return widest * static_cast<float>(largestSize(style));
}

float preferredTextHeight(const Paragraphs& text, const Font& font, const TextStyle& style, float width) {
    return Block(text, font, style, largestSize(style), width).height();
}

}  // namespace vesper
