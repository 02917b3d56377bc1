/*
 * Converts between glyph records and the flat list of integers in which a font is filed, and names
 * the fields of that file. `addGlyph` and `bitmapGlyphs` must agree on the order of the numbers,
 * which is the order of the members of `Glyph`.
 */
#include "engine/text/StoredFont.h"

#include "engine/core/Fields.h"

#include <bit>

namespace vesper {
namespace {

using GlyphNumbers = std::array<int, sizeof(StoredFont::Glyph) / sizeof(int)>;

}  // namespace

// The cast needs `Glyph` to consist of nothing but `int` members; reordering them changes the
// meaning of fonts already stored.
void StoredFont::addGlyph(const Glyph& glyph) {
    for (const int number : std::bit_cast<GlyphNumbers>(glyph)) glyphNumbers.push_back(number);
}

BitmapFont::Glyphs StoredFont::bitmapGlyphs() const {
    BitmapFont::Glyphs glyphs;
    GlyphNumbers numbers{};
    // A glyph takes 8 numbers, and an incomplete one at the end is skipped: 17 numbers give two
    // glyphs.
    for (std::size_t first = 0; first + numbers.size() <= glyphNumbers.size(); first += numbers.size()) {
        std::copy_n(&glyphNumbers[first], numbers.size(), numbers.begin());
        const auto glyph = std::bit_cast<Glyph>(numbers);
        const Vec2 corner(glyph.left, glyph.bottom);
        const Vec2 texel(glyph.textureX, glyph.textureY);
        const Vec2 size(glyph.width, glyph.height);
        glyphs[static_cast<char32_t>(glyph.character)] = {
            .advance = static_cast<float>(glyph.advanceIn64ths) / 64,
            .box = Rect::fromCorners(corner, corner + size),
            .uv = Rect::fromCorners(texel / textureSize, (texel + size) / textureSize)};
    }
    return glyphs;
}

void Font::Metrics::fields(Fields& f) {
    f("size", size);
    f("lineHeight", lineHeight);
    f("ascent", ascent);
}

void StoredFont::Face::fields(Fields& f) {
    f("file", file);
    f("index", index);
}

void StoredFont::fields(Fields& f) {
    // The metrics are filed beside the other fields, not in a record of their own, so their names
    // must not clash.
    metrics.fields(f);
    f("faces", faces);
    f("texture", texture);
    f("textureSize", textureSize);
    f("glyphs", glyphNumbers);
}

}  // namespace vesper
