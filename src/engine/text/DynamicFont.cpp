/*
 * Measures text from its font faces without rasterising, and draws it with glyphs from the
 * engine's shared `GlyphAtlas`. Filling a mesh converts positions to screen pixels, asks the atlas
 * for each glyph at that size, and converts the quads back to the object's units. All quads of a
 * mesh must come from the atlas's current page, so a text that fails to fit is begun again.
 */
#include "engine/text/DynamicFont.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Bundle.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

namespace vesper {
namespace {

/// Larger text is magnified instead.
constexpr float maxPixelSize = 384;

}  // namespace

DynamicFont::DynamicFont(Metrics metrics, std::vector<std::shared_ptr<FontFace>> faces)
    : Font(metrics), _faces(std::move(faces)) {
    if (_faces.empty()) throw StorageError("a font has no face");
}

const std::shared_ptr<FontFace>& DynamicFont::faceFor(char32_t character) const {
    for (const auto& face : _faces) {
        if (face->advance(character)) return face;
    }
    return _faces.front();
}

// Faces measure in ems: 0.5 em in a font of native size 32 is 16 units. When no face has the
// character, the first face is asked and gives none.
std::optional<float> DynamicFont::advance(char32_t character) const {
    const std::optional<float> ems = faceFor(character)->advance(character);
    return ems ? std::optional(*ems * fontSize()) : std::nullopt;
}

AssetPtr<Texture> DynamicFont::fillMesh(Mesh& mesh, std::span<const PlacedCharacter> characters, float size,
                                        float pixelsPerUnit) const {
    mesh.clear();
    // Written as a negation so that a NaN is turned away too, along with text smaller than a
    // pixel.
    if (characters.empty() || !(size * pixelsPerUnit >= 1)) return nullptr;
    // At size 40 with 16 pixels to the unit, text would need 640 pixels; the scale drops to 384 /
    // 40 = 9.6. The quads are divided by this same scale, so they keep their place and size.
    pixelsPerUnit = std::min(pixelsPerUnit, maxPixelSize / size);

    // A mesh has one texture, so a text that does not fit on the rest of the page starts over on a fresh one.
    GlyphAtlas& atlas = engine().get<GlyphAtlas>();
    int pageSize = GlyphAtlas::defaultPageSize;
    // The first try uses what is left of the current page. Each failure drops the quads made so
    // far, whose coordinates belong to the old page, and doubles the size for the next turn. If
    // the last page tried is still too small, the quads that fitted remain.
    while (!addQuads(mesh, characters, size, pixelsPerUnit) && pageSize <= GlyphAtlas::maxPageSize) {
        mesh.clear();
        atlas.turnPage(pageSize);
        pageSize *= 2;
    }
    mesh.pixelAligned = true;
    return atlas.page();
}

bool DynamicFont::addQuads(Mesh& mesh, std::span<const PlacedCharacter> characters, float size,
                           float pixelsPerUnit) const {
    GlyphAtlas& atlas = engine().get<GlyphAtlas>();
    for (const PlacedCharacter& placed : characters) {
        const Vec2 exact = placed.origin * pixelsPerUnit;
        const Vec2 pixel{std::floor(exact.x), std::round(exact.y)};
        // Rounding down keeps the fraction from 0 up to 1, even left of zero: 10.6 gives pixel 10
        // and 0.6, and -0.25 gives pixel -1 and 0.75. The fraction picks a glyph drawn with that
        // shift, while the baseline sits on a whole pixel.
        const int phase = saturate<int>((exact.x - pixel.x) * GlyphAtlas::phases);
        const auto* glyph = atlas.glyph(faceFor(placed.character), placed.character, size * pixelsPerUnit, phase);
        if (!glyph) return false;
        if (glyph->box.empty()) continue;
        mesh.addQuad(
            Rect::fromCorners((pixel + glyph->box.min()) / pixelsPerUnit, (pixel + glyph->box.max()) / pixelsPerUnit),
            placed.color, glyph->uv);
    }
    return true;
}

}  // namespace vesper
