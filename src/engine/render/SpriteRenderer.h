#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"

namespace vesper {

/// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer final : public WorldDrawable {
public:
    const AssetPtr<Sprite>& sprite() const { return _sprite; }
    void setSprite(AssetPtr<Sprite> sprite) { _sprite = std::move(sprite); }

    /// Mirrors the picture about its pivot, and leaves the object's children as they are.
    bool flipX() const { return _flipX; }
    void setFlipX(bool flip) { _flipX = flip; }
    bool flipY() const { return _flipY; }
    void setFlipY(bool flip) { _flipY = flip; }

    /// The upright rectangle around the picture, in the world. It has no size when there is no sprite.
    Rect bounds() const;

    void fields(Fields& f) override;

protected:
    void drawInWorld(DrawList& list, const Affine& worldToScreen) override;

private:
    Affine spriteToWorld() const;

    AssetPtr<Sprite> _sprite;
    bool _flipX = false;
    bool _flipY = false;
    Mesh _mesh;
};

}  // namespace vesper
