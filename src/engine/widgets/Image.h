#pragma once

#include "engine/render/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace vesper {

/// Shows a sprite in its rectangle, a pixel of the picture to a canvas unit. Without one it is plain colour.
/// It asks a layout for no size, and so keeps the one that it was given.
class Image : public Graphic {
public:
    /// `Sliced` keeps the corners of a sprite that has a border, and is the same as `Simple` for any other.
    enum class Type { Simple, Sliced, Tiled, Filled };
    /// Which way a filled image grows. The round ones start at the top.
    enum class Fill { Rightward, Leftward, Upward, Downward, Clockwise, Anticlockwise };

    const AssetPtr<Sprite>& sprite() const { return _sprite; }
    void setSprite(AssetPtr<Sprite> sprite) { replace(_sprite, std::move(sprite)); }
    /// Shown in place of the sprite until it is set to null again.
    const AssetPtr<Sprite>& overrideSprite() const { return _overrideSprite; }
    void setOverrideSprite(AssetPtr<Sprite> sprite) { replace(_overrideSprite, std::move(sprite)); }
    /// A control's own replacement, which yields to the override.
    void setLookSprite(AssetPtr<Sprite> sprite) { replace(_lookSprite, std::move(sprite)); }
    const AssetPtr<Sprite>& shownSprite() const;

    Type type() const { return _type; }
    void setType(Type type) { replace(_type, type); }
    Fill fill() const { return _fill; }
    void setFill(Fill fill) { replace(_fill, fill); }
    /// From 0 to 1. A straight fill cuts the picture off; one with a border shrinks, keeping both its ends.
    float fillAmount() const { return _fillAmount; }
    void setFillAmount(float amount) { replace(_fillAmount, amount > 0 ? clamp01(amount) : 0); }
    /// Fits the whole picture inside the rectangle, undistorted, on the side of the pivot.
    bool preserveAspect() const { return _preserveAspect; }
    void setPreserveAspect(bool preserve) { replace(_preserveAspect, preserve); }

    const AssetPtr<Texture>& texture() const override;
    void setNativeSize() override;
    void fields(Fields& f) override;

protected:
    void populateMesh(Mesh& mesh) override;

private:
    template <class T>
    void replace(T& field, std::type_identity_t<T> value) {
        if (field == value) return;
        field = std::move(value);
        setVerticesDirty();
    }

    Rect drawnArea(const Sprite& sprite) const;

    AssetPtr<Sprite> _sprite, _overrideSprite, _lookSprite;
    Type _type = Type::Sliced;
    Fill _fill = Fill::Rightward;
    float _fillAmount = 1;
    /// Canvas units to the pixel, for borders and tiles.
    float _pixelScale = 1;
    bool _preserveAspect = false;
};

}  // namespace vesper
