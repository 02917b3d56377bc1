/*
 * Shows a sprite repeated over a rectangle by cutting it into one quad for each repeat. `mesh`
 * builds a single quad when it is empty and then keeps it, so texture coordinates that a caller
 * shifts carry over to later frames. `drawInWorld` reads two corners of that quad and rebuilds the
 * tiles from them.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Fields.h"

namespace vesper {
namespace {

constexpr float maxTilesAcross = 64;

}  // namespace

Mesh& MeshRenderer::mesh() {
    if (_mesh.empty()) _mesh.addQuad(Rect::fromCorners(-_size / 2.f, _size / 2.f), {}, {0, 0, _tiling.x, _tiling.y});
    return _mesh;
}

void MeshRenderer::drawInWorld(DrawList& list, const Affine& worldToScreen) {
    if (!_sprite) return;
    // `addQuad` puts the top right corner second and the bottom left last, and whoever edits the
    // mesh must keep that order.
    const Vertex& topRight = mesh().vertices.at(1);
    const Vertex& bottomLeft = mesh().vertices.at(3);
    // Dropping whole pictures changes nothing that is seen and saves empty tiles: 2.25 to 3.75
    // becomes 0.25 to 1.75, which takes two columns, 0.25 to 1 and 1 to 1.75.
    const Vec2 firstTile{std::floor(bottomLeft.uv0.x), std::floor(bottomLeft.uv0.y)};
    const Rect shown = Rect::fromCorners(bottomLeft.uv0 - firstTile, topRight.uv0 - firstTile);
    if (shown.empty()) return;
    const auto place = [&](Vec2 uv) {
        return bottomLeft.position + (uv - shown.min()) / shown.size() * (topRight.position - bottomLeft.position);
    };

    // A picture in an atlas cannot wrap around, so each repeat is a quad of its own.
    _tiles.clear();
    const int columns = saturate<int>(std::ceil(std::min(shown.right(), maxTilesAcross)));
    const int rows = saturate<int>(std::ceil(std::min(shown.top(), maxTilesAcross)));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 corner(column, row);
            const Rect part = shown.intersection(Rect::fromCorners(corner, corner + 1.f));
            _sprite->addQuad(_tiles, Rect::fromCorners(place(part.min()), place(part.max())), {},
                             Rect::fromCorners(part.min() - corner, part.max() - corner));
        }
    }
    list.add(_tiles, _sprite->texture, worldToScreen * transform().localToWorld(), color(), blend());
}

void MeshRenderer::fields(Fields& f) {
    WorldDrawable::fields(f);
    f("sprite", _sprite);
    f("size", _size);
    f("tiling", _tiling);
}

}  // namespace vesper
