#pragma once

#include "engine/text/BitmapFont.h"

#include <string>
#include <vector>

namespace vesper {

/// A font as it is filed: faces for a dynamic font, or a texture and its glyphs for a bitmap font.
struct StoredFont {
    struct Face {
        /// From the assets folder. Font files lie outside the bundles, so that they can be mapped, not read.
        std::string file;
        int index = 0;

        void fields(Fields& f);
    };

    /// Whole pixels. A flat list of these numbers reads many times faster than thousands of records.
    struct Glyph {
        int character = 0;
        int advanceIn64ths = 0;
        int left = 0, bottom = 0, width = 0, height = 0;
        /// The bottom-left corner in the texture.
        int textureX = 0, textureY = 0;
    };

    void addGlyph(const Glyph& glyph);
    BitmapFont::Glyphs bitmapGlyphs() const;

    void fields(Fields& f);

    Font::Metrics metrics;
    std::vector<Face> faces;
    std::string texture;
    Vec2 textureSize{1};
    std::vector<int> glyphNumbers;
};

}  // namespace vesper
