#pragma once

#include "engine/text/Font.h"
#include "engine/text/Paragraphs.h"
#include "engine/text/TextStyle.h"

#include <vector>

namespace vesper {

/// A text set in a box.
struct TextLayout {
    /// The size that it is drawn in, after best fit.
    float fontSize = 0;
    /// Those that draw something.
    std::vector<PlacedCharacter> characters;
    /// The lines that are shown.
    int lineCount = 0;
    /// Lines were cut off, or reach out of the box. A box without width or height only marks a place, and
    /// cannot be overflowed that way.
    bool overflows = false;
};

/// The first line is shown however low the box is.
TextLayout layOutText(const Paragraphs& text, const Font& font, const TextStyle& style, const Rect& box,
                      Color color = Color::white());

/// The size that the text would like, at its largest: the width without wrapping, and the height once it is
/// wrapped to `width`.
float preferredTextWidth(const Paragraphs& text, const TextStyle& style);
float preferredTextHeight(const Paragraphs& text, const Font& font, const TextStyle& style, float width);

}  // namespace vesper
