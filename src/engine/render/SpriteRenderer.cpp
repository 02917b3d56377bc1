/*
 * Shows a sprite as one quad, built in the sprite's own space and placed by matrix alone.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Fields.h"

namespace vesper {

Rect SpriteRenderer::bounds() const {
    return spriteToWorld().bounds(_sprite ? _sprite->bounds() : Rect{});
}

Affine SpriteRenderer::spriteToWorld() const {
    // The flip acts first, while the pivot is still the origin, so the picture mirrors in place
    // before the object's transform moves it.
    return transform().localToWorld() * Affine{{_flipX ? -1 : 1, 0}, {0, _flipY ? -1 : 1}};
}

void SpriteRenderer::drawInWorld(DrawList& list, const Affine& worldToScreen) {
    if (!_sprite) return;
    _mesh.clear();
    _sprite->addQuad(_mesh, _sprite->bounds(), {});
    list.add(_mesh, _sprite->texture, worldToScreen * spriteToWorld(), color(), blend());
}

void SpriteRenderer::fields(Fields& f) {
    WorldDrawable::fields(f);
    f("sprite", _sprite);
    f("flipX", _flipX);
    f("flipY", _flipY);
}

}  // namespace vesper
