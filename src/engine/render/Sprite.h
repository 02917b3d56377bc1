#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace vesper {

class Fields;
class Texture;
struct Mesh;

/// A named picture: a region of a texture, with a pivot and a scale. Its transparent margins are not stored,
/// which only `visible` and `uv` give away; everything else is about the picture as it was drawn.
class Sprite final : public Asset {
public:
    static constexpr std::string_view kind = "sprite";

    /// The margins that nine-slicing does not stretch, in pixels.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;

        bool operator==(const Border&) const = default;
    };

    Sprite() = default;
    /// The whole of a texture.
    explicit Sprite(AssetPtr<Texture> wholeTexture);

    /// The picture's rectangle in world units, around its pivot.
    Rect bounds() const;
    bool hasBorder() const { return border != Border{}; }

    /// Adds the quad that shows `part` of the picture (in fractions of its size) stretched over `area`.
    /// Adds nothing when all of that part is margin.
    void addQuad(Mesh& mesh, const Rect& area, Color32 color, const Rect& part = {0, 0, 1, 1}) const;
    /// The texture coordinate of a point given in fractions of the size. It must lie inside `visible`.
    Vec2 uvAt(Vec2 fraction) const { return uv.min() + (fraction - visible.min()) / visible.size() * uv.size(); }

    /// Everything but the texture.
    void fields(Fields& f);

    AssetPtr<Texture> texture;
    /// In pixels.
    Vec2 size{0};
    /// In fractions of the size.
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 100;
    Border border;
    /// The stored part of the picture, in fractions of its size, and where that lies in the texture.
    Rect visible{0, 0, 1, 1};
    Rect uv{0, 0, 1, 1};
};

/// A sprite as it is filed: with its texture.
struct StoredSprite {
    Sprite sprite;
    std::string texture;

    void fields(Fields& f);
};

}  // namespace vesper
