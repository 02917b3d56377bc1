/*
 * Builds an image's mesh from the sprite it shows. `populateMesh` fits the sprite to an area, then
 * fills that by type: with one quad, a grid of nine cells, repeated tiles, or the part that a fill
 * amount leaves. Areas are in the object's own space, with the pivot at the origin, while cuts,
 * tile parts and fill parts are fractions of the sprite from 0 to 1.
 */
#include "engine/widgets/Image.h"

#include "engine/core/Fields.h"

#include <array>
#include <numbers>

namespace vesper {
namespace {

// Bounds a tiled image to 128 * 128 = 16384 quads, however small its tiles are.
constexpr int maxTilesPerAxis = 128;

const Sprite& plainColor() {
    static const Sprite blank;
    return blank;
}

Rect partOf(const Rect& area, const Rect& fractions) {
    return Rect::fromCorners(area.min() + area.size() * fractions.min(), area.min() + area.size() * fractions.max());
}

void addSliced(Mesh& mesh, const Sprite& sprite, const Rect& area, Color32 color, float pixelScale) {
    if (!sprite.hasBorder()) return sprite.addQuad(mesh, area, color);
    const Vec2 low(sprite.border.left, sprite.border.bottom);
    const Vec2 high(sprite.border.right, sprite.border.top);

    // Borders that do not fit shrink together.
    Vec2 scale(pixelScale);
    for (int axis = 0; axis < 2; ++axis) {
        const float borders = low[axis] + high[axis];
        // Each axis shrinks by itself. Borders of 20 and 20 in a width of 30 get a scale of 0.75,
        // which makes each 15 wide and leaves no middle.
        if (borders * pixelScale > area.size()[axis]) scale[axis] = area.size()[axis] / borders;
    }
    // The four lines of the grid on each axis. `edges` has them in the area and `cuts` in the
    // sprite, and the same index means the same line: a border of 10 in a sprite 100 wide cuts at
    // 0.1 and 0.9.
    const std::array edges{area.min(), area.min() + low * scale, area.max() - high * scale, area.max()};
    const std::array cuts{Vec2(0), low / sprite.size, 1.f - high / sprite.size, Vec2(1)};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [row, column](const std::array<Vec2, 4>& lines) {
                return Rect::fromCorners({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
            };
            // Leaves out cells without area, such as the middle column of shrunken borders.
            if (!cell(edges).empty()) sprite.addQuad(mesh, cell(edges), color, cell(cuts));
        }
    }
}

void addTiled(Mesh& mesh, const Sprite& sprite, const Rect& area, Color32 color, float pixelScale) {
    const Vec2 tile = sprite.size * pixelScale;
    // A tile without size would be a division by zero below.
    if (tile.x <= 0 || tile.y <= 0) return sprite.addQuad(mesh, area, color);
    // The count may be a fraction: a width of 250 with tiles of 100 gives 2.5, so three columns,
    // the last showing half its picture. At the limit, `step` grows beyond the tile size, and the
    // stretched tiles still cover the area.
    const Vec2 count(std::min<float>(area.width / tile.x, maxTilesPerAxis),
                     std::min<float>(area.height / tile.y, maxTilesPerAxis));
    const Vec2 step = area.size() / count;
    for (int row = 0; row < saturate<int>(std::ceil(count.y)); ++row) {
        for (int column = 0; column < saturate<int>(std::ceil(count.x)); ++column) {
            const Vec2 place(column, row);
            const Rect part{0, 0, std::min(count.x - place.x, 1.f), std::min(count.y - place.y, 1.f)};
            const Vec2 corner = area.min() + place * step;
            sprite.addQuad(mesh, Rect::fromCorners(corner, corner + part.size() * step), color, part);
        }
    }
}

/// A fan of triangles around the centre. `turns` is negative for anticlockwise.
void addSector(Mesh& mesh, const Sprite& sprite, const Rect& area, Color32 color, float turns) {
    const Rect& visible = sprite.visible;
    // The middle of the picture, moved to the nearest place inside the visible part if it lies
    // outside.
    const Vec2 centre(std::min(std::max(0.5f, visible.left()), visible.right()),
                      std::min(std::max(0.5f, visible.bottom()), visible.top()));
    const auto addVertex = [&](Vec2 fraction) {
        mesh.vertices.push_back(
            {.position = area.min() + area.size() * fraction, .color = color, .uv0 = sprite.uvAt(fraction)});
    };
    // Mirrors x for an anticlockwise fill, so that both directions can measure angles from the
    // top, from 0 up to `sweep`.
    const float side = turns < 0 ? -1 : 1;
    const float sweep = std::abs(turns) * 2 * std::numbers::pi_v<float>;
    const auto addRim = [&](float angle) {
        const Vec2 direction(side * std::sin(angle), std::cos(angle));
        float reach = 1;
        for (int axis = 0; axis < 2; ++axis) {
            const float edge = direction[axis] > 0 ? visible.max()[axis] : visible.min()[axis];
            // Shortens the ray to the nearest edge of the visible part: straight up from 0.5 to an
            // edge at 1 gives 0.5. A component near zero never meets its edge and would divide by
            // almost nothing.
            if (std::abs(direction[axis]) > 1e-6f) reach = std::min(reach, (edge - centre[axis]) / direction[axis]);
        }
        addVertex(centre + direction * reach);
    };

    std::vector<float> angles{0, sweep};
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Vec2 offset = visible.min() + visible.size() * corner - centre;
        // Turning the offset round and adding half a turn gives angles from 0 at the top to a full
        // turn. For a clockwise fill, the offset (0.5, 0.5) comes to an eighth of a turn.
        const float angle = std::atan2(-side * offset.x, -offset.y) + std::numbers::pi_v<float>;
        // Without a vertex at each corner that is passed, a triangle would cut that corner off. A
        // quarter turn in a full square passes one, and so has three rim points and two triangles.
        if (angle < sweep) angles.push_back(angle);
    }
    std::ranges::sort(angles);
    addVertex(centre);
    for (const float angle : angles) addRim(angle);
    // The indices count from 0, the centre, so the mesh must be empty when this function starts.
    for (int i = 1; i < std::ssize(angles); ++i) mesh.addTriangle(0, i, i + 1);
}

Rect filledPart(Image::Fill fill, float amount) {
    switch (fill) {
        // An amount of 0.25 keeps the range from 0.75 to 1, so the fill grows from the right edge.
        case Image::Fill::Leftward: return {1 - amount, 0, amount, 1};
        case Image::Fill::Upward: return {0, 0, 1, amount};
        case Image::Fill::Downward: return {0, 1 - amount, 1, amount};
        default: return {0, 0, amount, 1};
    }
}

}  // namespace

const AssetPtr<Sprite>& Image::shownSprite() const {
    if (_overrideSprite) return _overrideSprite;
    return _lookSprite ? _lookSprite : _sprite;
}

const AssetPtr<Texture>& Image::texture() const {
    return shownSprite() ? shownSprite()->texture : Graphic::texture();
}

void Image::setNativeSize() {
    if (!shownSprite()) return;
    // The anchors are brought together first, so that the size delta alone sets the size.
    transform().setAnchors(transform().anchorMin(), transform().anchorMin());
    transform().setSizeDelta(shownSprite()->size);
}

void Image::fields(Fields& f) {
    Graphic::fields(f);
    f("sprite", _sprite);
    f("type", _type);
    f("fill", _fill);
    f("fillAmount", _fillAmount);
    f("pixelScale", _pixelScale);
    f("preserveAspect", _preserveAspect);
}

void Image::populateMesh(Mesh& mesh) {
    const Sprite& sprite = shownSprite() ? *shownSprite() : plainColor();
    const Rect area = drawnArea(sprite);
    const Color32 tint = Color32::from(color());
    if (area.empty()) return;
    if (_type == Type::Simple) return sprite.addQuad(mesh, area, tint);
    if (_type == Type::Sliced) return addSliced(mesh, sprite, area, tint, _pixelScale);
    if (_type == Type::Tiled) return addTiled(mesh, sprite, area, tint, _pixelScale);

    const float amount = clamp01(_fillAmount);
    if (amount <= 0) return;
    if (_fill == Fill::Clockwise) return addSector(mesh, sprite, area, tint, amount);
    if (_fill == Fill::Anticlockwise) return addSector(mesh, sprite, area, tint, -amount);
    const Rect part = filledPart(_fill, amount);
    if (sprite.hasBorder()) return addSliced(mesh, sprite, partOf(area, part), tint, _pixelScale);
    sprite.addQuad(mesh, partOf(area, part), tint, part);
}

Rect Image::drawnArea(const Sprite& sprite) const {
    const Rect& rect = transform().rect();
    if (!_preserveAspect || sprite.size.x <= 0 || sprite.size.y <= 0) return rect;
    // The smaller ratio fits both ways: a 50 by 50 sprite in 200 by 100 is scaled by 2, to 100 by
    // 100.
    const Vec2 size = sprite.size * std::min(rect.width / sprite.size.x, rect.height / sprite.size.y);
    const Vec2 corner = -size * transform().pivot();
    return Rect::fromCorners(corner, corner + size);
}

}  // namespace vesper
