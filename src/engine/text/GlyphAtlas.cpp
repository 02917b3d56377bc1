/*
 * Rasterises a glyph when it is first asked for, packs it onto the current page and remembers its
 * quad, so that a later request is only a map lookup. A null from `glyph` means that the page is
 * full: `turnPage` then has to supply a new one before the glyph is asked for again. Turning the
 * page also ends the life of every `Glyph` pointer handed out before.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/Texture.h"

namespace vesper {
namespace {

/// Blank pixels that belong to each glyph's quad, so that its edges stay smooth when it is scaled or turned.
constexpr int margin = 1;

}  // namespace

const GlyphAtlas::Glyph* GlyphAtlas::glyph(const std::shared_ptr<FontFace>& face, char32_t character, float size,
                                           int phase) {
    const std::tuple key{character, size, phase, face};
    if (const auto known = _glyphs.find(key); known != _glyphs.end()) return &known->second;

    const FontFace::Raster raster = face->rasterise(character, size, static_cast<float>(phase) / phases);
    // A blank is remembered with empty rectangles and takes no room on the page.
    if (raster.coverage.empty()) return &_glyphs[key];
    const int width = raster.width + 2 * margin;
    const int height = raster.height + 2 * margin;
    const std::optional<ShelfPacker::Place> place = _packer.add(width, height);
    // Nothing is remembered here, so the same request can succeed on the next page.
    if (!place) return nullptr;
    paintGlyph(_page->editCoverage({place->top, place->top + height}), raster, place->left + margin,
               place->top + margin);

    const Vec2 extent(width, height);
    // The box counts upwards, and this is its lower left corner. A raster 12 high with `top` 10
    // has `height` 14, so the quad starts at 10 + 1 - 14 = -3.
    const Vec2 corner(raster.left - margin, raster.top + margin - height);
    // The packer counts rows from the top and texture coordinates from the bottom, hence the flip.
    const Vec2 texel(place->left, _page->height() - place->top - height);
    // One divisor serves both axes because `turnPage` makes square pages.
    const auto pageSize = static_cast<float>(_page->width());
    return &(_glyphs[key] = {Rect::fromCorners(corner, corner + extent),
                             Rect::fromCorners(texel / pageSize, (texel + extent) / pageSize)});
}

void GlyphAtlas::turnPage(int size) {
    _page = std::make_shared<Texture>(Coverage(size, size));
    _packer = ShelfPacker(size, size);
    _glyphs.clear();
}

void paintGlyph(Pixels& page, const FontFace::Raster& raster, int left, int top) {
    auto coverage = raster.coverage.begin();
    for (int row = 0; row < raster.height; ++row) {
        for (int column = 0; column < raster.width; ++column) page.at(left + column, top + row).a = *coverage++;
    }
}

void paintGlyph(Coverage& page, const FontFace::Raster& raster, int left, int top) {
    auto coverage = raster.coverage.begin();
    for (int row = 0; row < raster.height; ++row, coverage += raster.width) {
        std::copy(coverage, coverage + raster.width, &page.at(left, top + row));
    }
}

}  // namespace vesper
