/*
 * Turns a sprite's measurements into geometry: bounds in world units, and quads cut down to the
 * stored part of the picture.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Fields.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace vesper {

// The size is read through the member, since the parameter has been moved from by then.
Sprite::Sprite(AssetPtr<Texture> wholeTexture)
    : texture(std::move(wholeTexture)), size(texture->width(), texture->height()) {}

Rect Sprite::bounds() const {
    const Vec2 extent = size / pixelsPerUnit;
    return Rect::fromCorners(-pivot * extent, (1.f - pivot) * extent);
}

void Sprite::addQuad(Mesh& mesh, const Rect& area, Color32 color, const Rect& part) const {
    const Rect shown = part.intersection(visible);
    if (shown.empty()) return;
    // Measuring against the requested part keeps the picture's scale: cutting off a margin shrinks
    // the quad and does not stretch the rest over the area.
    const auto place = [&](Vec2 fraction) { return area.min() + (fraction - part.min()) / part.size() * area.size(); };
    mesh.addQuad(Rect::fromCorners(place(shown.min()), place(shown.max())), color,
                 Rect::fromCorners(uvAt(shown.min()), uvAt(shown.max())));
}

void Sprite::fields(Fields& f) {
    f("size", size);
    f("pivot", pivot);
    f("pixelsPerUnit", pixelsPerUnit);
    f("borderLeft", border.left);
    f("borderBottom", border.bottom);
    f("borderRight", border.right);
    f("borderTop", border.top);
    f("visible", visible);
    f("uv", uv);
}

void StoredSprite::fields(Fields& f) {
    sprite.fields(f);
    f("texture", texture);
}

}  // namespace vesper
