#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

#include <optional>
#include <span>

namespace vesper {

class Fields;
class Texture;
struct Mesh;

/// A character at its place: the start of its baseline, in an object's own space.
struct PlacedCharacter {
    char32_t character = 0;
    Vec2 origin{0};
    Color32 color{};
};

/// The shapes of characters. Its measures are in font units: pixels at its native size.
class Font : public Asset {
public:
    static constexpr std::string_view kind = "font";

    struct Metrics {
        float size = 32;
        /// From one baseline to the next.
        float lineHeight = 40;
        /// From the baseline to the top of the square that an ideograph fills.
        float ascent = 28;

        void fields(Fields& f);
    };

    /// Whether glyphs are rasterised at the size they are shown in, rather than baked.
    virtual bool isDynamic() const = 0;

    /// The native size.
    float fontSize() const { return _metrics.size; }
    float lineHeight() const { return _metrics.lineHeight; }
    float ascent() const { return _metrics.ascent; }

    /// None for a character without a glyph. Nothing is rasterised.
    virtual std::optional<float> advance(char32_t character) const = 0;

    /// Fills `mesh` with the characters at `size`, for a space with that many screen pixels to the unit.
    /// Gives the texture to draw it with.
    virtual AssetPtr<Texture> fillMesh(Mesh& mesh, std::span<const PlacedCharacter> characters, float size,
                                       float pixelsPerUnit) const = 0;

protected:
    explicit Font(Metrics metrics) : _metrics(metrics) {}

private:
    Metrics _metrics;
};

}  // namespace vesper
