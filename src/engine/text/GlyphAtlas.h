#pragma once

#include "engine/core/Asset.h"
#include "engine/render/ShelfPacker.h"
#include "engine/text/FontFace.h"

#include <map>
#include <memory>
#include <tuple>

namespace vesper {

class Texture;
struct Pixels;
struct Coverage;

/// The page on which the glyphs of all dynamic fonts are rasterised as they are needed.
///
/// A full page is never overwritten: a fresh one takes its place, and the old one lives on for as long as some
/// text is still drawn from it. So no text has to be rebuilt because of another.
class GlyphAtlas {
public:
    /// A glyph can start at this many places within a pixel, which keeps the spacing of small text even.
    static constexpr int phases = 3;
    static constexpr int defaultPageSize = 1024;
    static constexpr int maxPageSize = 4096;

    struct Glyph {
        /// In pixels from the start of the baseline; empty for a blank.
        Rect box;
        Rect uv;
    };

    GlyphAtlas() { turnPage(defaultPageSize); }

    /// Null when the page has no room for it.
    const Glyph* glyph(const std::shared_ptr<FontFace>& face, char32_t character, float size, int phase);
    void turnPage(int size);

    const AssetPtr<Texture>& page() const { return _page; }

private:
    AssetPtr<Texture> _page;
    ShelfPacker _packer{0, 0};
    std::map<std::tuple<char32_t, float, int, std::shared_ptr<FontFace>>, Glyph> _glyphs;
};

/// Transparent pixels of a glyph page are white too, so that filtering leaves no dark fringe.
constexpr Color32 blankGlyphPixel{255, 255, 255, 0};

/// Sets the alpha of those pixels to the raster's coverage.
void paintGlyph(Pixels& page, const FontFace::Raster& raster, int left, int top);
void paintGlyph(Coverage& page, const FontFace::Raster& raster, int left, int top);

}  // namespace vesper
