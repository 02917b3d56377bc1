#pragma once

#include "engine/text/BitmapFont.h"

namespace vesper {

/// A bitmap font that is easy to reckon with: ten units to the em and twelve to the line, with glyphs that fill
/// their em. It has none for the line feed, and "c" has the colour code 2.
inline AssetPtr<BitmapFont> gridFont() {
    BitmapFont::Glyphs glyphs;
    for (const char32_t character : std::u32string_view(U"abcdefgh <>=/ruy鐘楼の音かね")) {
        const int offset = BitmapFont::Glyph::offsetOf(character == U'c' ? 2 : 0);
        glyphs[character] = {.advance = 10, .box = {static_cast<float>(offset), -2, 10, 10}};
    }
    return std::make_shared<BitmapFont>(Font::Metrics{.size = 10, .lineHeight = 12, .ascent = 8}, glyphs, nullptr);
}

}  // namespace vesper
