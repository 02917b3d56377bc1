#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"

namespace vesper {

/// Holds a rectangle in the world over which a picture repeats, such as drifting mist.
class MeshRenderer final : public WorldDrawable {
public:
    /// One quad of the stored `size`, centred on the object, that shows the picture `tiling` times. Its
    /// texture coordinates count whole pictures, and may be shifted by any amount.
    Mesh& mesh();

    void setSprite(AssetPtr<Sprite> sprite) { _sprite = std::move(sprite); }

    void fields(Fields& f) override;

protected:
    void drawInWorld(DrawList& list, const Affine& worldToScreen) override;

private:
    AssetPtr<Sprite> _sprite;
    Vec2 _size{1};
    Vec2 _tiling{1};
    Mesh _mesh;
    Mesh _tiles;
};

}  // namespace vesper
