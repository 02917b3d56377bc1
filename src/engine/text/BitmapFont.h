#pragma once

#include "engine/text/Font.h"

#include <unordered_map>

namespace vesper {

/// A font whose glyphs are baked into one texture at its native size, and scaled to be shown.
class BitmapFont final : public Font {
public:
    struct Glyph {
        /// What is added to the horizontal edges of a glyph's box to give it that colour code.
        static constexpr int offsetOf(int colorCode) { return colorCode * 256 + 128; }

        int colorCode() const { return saturate<int>(box.left()) >> 8; }

        float advance = 0;
        /// From the start of the baseline, and moved right by `offsetOf` its colour code.
        Rect box;
        Rect uv;
    };

    using Glyphs = std::unordered_map<char32_t, Glyph>;

    BitmapFont(Metrics metrics, Glyphs glyphs, AssetPtr<Texture> texture);

    /// Null for a character without one.
    const Glyph* glyph(char32_t character) const;
    const AssetPtr<Texture>& texture() const { return _texture; }

    bool isDynamic() const override { return false; }
    std::optional<float> advance(char32_t character) const override;
    AssetPtr<Texture> fillMesh(Mesh& mesh, std::span<const PlacedCharacter> characters, float size,
                               float pixelsPerUnit) const override;

private:
    Glyphs _glyphs;
    AssetPtr<Texture> _texture;
};

}  // namespace vesper
