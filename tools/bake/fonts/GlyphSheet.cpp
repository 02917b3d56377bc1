/*
 * Packs the glyphs of a font into one texture and records where each lies. Each character with an
 * advance is rasterised first, because the shapes are sorted by height before any gets a place.
 * Only when all are placed is the extent of the sheet known. It is then allocated, and each glyph
 * is painted and added to the font with matching texture coordinates.
 */
#include "bake/fonts/GlyphSheet.h"

#include "engine/render/DrawList.h"
#include "engine/render/ShelfPacker.h"
#include "engine/text/DynamicFont.h"
#include "engine/text/GlyphAtlas.h"

#include <stdexcept>

namespace vesper::bake {
namespace {

constexpr int maxSheetSize = 4096;
constexpr int sheetWidth = 2048;
/// Glyphs lie on the texels of the most reduced copy of the sheet, with one such texel between neighbours.
constexpr int grain = 1 << DrawList::maxReduction;
/// Blank pixels that belong to a glyph's box, so that its edges fade out.
constexpr int margin = grain / 2;

struct Shape {
    char32_t character = 0;
    FontFace::Raster raster;
    ShelfPacker::Place place;
};

// Adds the margin on both sides and rounds up to a whole number of grains. Were the grain 8 and
// the margin 4, a length of 10 would give 25 / 8 * 8 = 24.
int padded(int length) {
    return (length + 2 * margin + grain - 1) / grain * grain;
}

}  // namespace

Pixels drawGlyphSheet(const DynamicFont& source, const std::set<char32_t>& characters, StoredFont& font) {
    std::vector<Shape> shapes;
    for (const char32_t character : characters) {
        if (!source.advance(character)) continue;
        shapes.push_back({character, source.faceFor(character)->rasterise(character, source.fontSize())});
    }
    // Tallest first; shapes of equal height keep the set's character order, so equal input gives
    // an equal layout.
    std::ranges::stable_sort(shapes, std::greater{}, [](const Shape& shape) { return shape.raster.height; });

    ShelfPacker packer(sheetWidth, maxSheetSize);
    for (Shape& shape : shapes) {
        const auto place = packer.add(padded(shape.raster.width), padded(shape.raster.height));
        if (!place) throw std::runtime_error("the glyphs do not fit one texture: lower the font's size");
        shape.place = *place;
    }

    // With no shapes nothing is used, and the sheet is still one pixel by one.
    Pixels sheet(std::max(packer.usedWidth(), 1), std::max(packer.usedHeight(), 1), blankGlyphPixel);
    font.textureSize = Vec2(sheet.width, sheet.height);
    const int uncoloured = BitmapFont::Glyph::offsetOf(0);
    font.addGlyph({.character = U'\n', .left = uncoloured});
    for (const auto& [character, raster, place] : shapes) {
        paintGlyph(sheet, raster, place.left + margin, place.top + margin);
        const int height = raster.height + 2 * margin;
        // The box is the raster grown by the margin on every side. With top 15, height 20 and
        // margin 4, the box is 28 high and its bottom is 15 + 4 - 28 = -9. Places count from the
        // top of the sheet and textureY from its bottom, hence the subtraction.
        font.addGlyph({.character = static_cast<int>(character),
                       .advanceIn64ths = roundTo(source.advance(character).value_or(0) * 64),
                       .left = uncoloured + raster.left - margin,
                       .bottom = raster.top + margin - height,
                       .width = raster.width + 2 * margin,
                       .height = height,
                       .textureX = place.left,
                       .textureY = sheet.height - place.top - height});
    }
    return sheet;
}

}  // namespace vesper::bake
