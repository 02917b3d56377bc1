/*
 * Looks up baked glyphs by character and lays them out as quads, scaled from the native size to
 * the one asked for. Characters without a glyph are skipped.
 */
#include "engine/text/BitmapFont.h"

#include "engine/render/Mesh.h"

namespace vesper {

BitmapFont::BitmapFont(Metrics metrics, Glyphs glyphs, AssetPtr<Texture> texture)
    : Font(metrics), _glyphs(std::move(glyphs)), _texture(std::move(texture)) {}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = _glyphs.find(character);
    return found == _glyphs.end() ? nullptr : &found->second;
}

std::optional<float> BitmapFont::advance(char32_t character) const {
    const Glyph* found = glyph(character);
    return found ? std::optional(found->advance) : std::nullopt;
}

AssetPtr<Texture> BitmapFont::fillMesh(Mesh& mesh, std::span<const PlacedCharacter> characters, float size,
                                       float /*pixelsPerUnit*/) const {
    mesh.clear();
    const float scale = size / fontSize();
    for (const PlacedCharacter& placed : characters) {
        const Glyph* found = glyph(placed.character);
        if (!found || found->box.empty()) continue;
        // Takes the colour code's offset back out of the left edge. A left edge of 387 has code 1
        // (387 >> 8), whose offset is 384, so the glyph starts 3 units right of its origin. The
        // box's size needs no correction, as both edges carry the offset.
        const Vec2 corner = placed.origin + (found->box.min() - Vec2(Glyph::offsetOf(found->colorCode()), 0)) * scale;
        mesh.addQuad(Rect::fromCorners(corner, corner + found->box.size() * scale), placed.color, found->uv);
    }
    return _texture;
}

}  // namespace vesper
