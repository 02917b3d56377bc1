/*
 * Gathers a frame's meshes into batches that share a texture, a reduction and a clip, keeping the
 * order wherever meshes overlap. After begin, each add drops what cannot be seen, transforms the
 * points, and puts the triangles into the first matching batch that is not below anything they
 * cover. All batches share one array of points and one of indices; each has an unbroken run of
 * indices, counted from its own first point.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <array>
#include <ranges>

namespace vesper {
namespace {

/// Bilinear filtering starts to skip texels beyond two to the pixel; short of that it is the sharper choice.
constexpr float maxTexelsPerPixel = 2.1f;

// Multiplies the colour by the combined alpha. White under a tint with alpha 0.5 becomes 128 in
// all four channels. Additive colours get alpha 0 instead, so under premultiplied blending they
// add light without hiding what lies behind; the blend is thus part of the vertex, and both kinds
// can share a batch.
Color32 premultiply(Color32 color, Color tint, Blend blend) {
    const float alpha = clamp01(tint.a) * static_cast<float>(color.a) / 255;
    const auto channel = [alpha](std::uint8_t value, float factor) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(value) * clamp01(factor) * alpha));
    };
    return {channel(color.r, tint.r), channel(color.g, tint.g), channel(color.b, tint.b),
            blend == Blend::Additive ? std::uint8_t{0} : channel(255, 1)};
}

/// Premultiplied, a colour of nothing adds nothing, whatever the picture: such a mesh needs neither a draw call nor
/// its texture.
bool isInvisible(const Mesh& mesh, Color tint, Blend blend) {
    constexpr Color32 nothing{0, 0, 0, 0};
    return std::ranges::all_of(mesh.vertices,
                               [&](const Vertex& vertex) { return premultiply(vertex.color, tint, blend) == nothing; });
}

/// Whether the mesh is an opaque, upright rectangle of plain colour over all of `screen`, as a fade to black is.
bool coversAll(const Mesh& mesh, const Affine& toScreen, Color tint, Blend blend, const Rect& screen) {
    if (mesh.vertices.size() != 4 || mesh.indices.size() != 6 || blend == Blend::Additive) return false;
    std::array<Vec2, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (premultiply(mesh.vertices[i].color, tint, blend).a != 255) return false;
        corners[i] = toScreen.point(mesh.vertices[i].position);
    }
    const auto [left, right] = std::ranges::minmax(corners | std::views::transform(&Vec2::x));
    const auto [bottom, top] = std::ranges::minmax(corners | std::views::transform(&Vec2::y));
    const bool isUpright = std::ranges::all_of(corners, [&](Vec2 corner) {
        // The comparison can be exact because the edges were taken from these same corners; a
        // rotated rectangle has corners that lie on only one of them.
        return (corner.x == left || corner.x == right) && (corner.y == bottom || corner.y == top);
    });
    return isUpright && left <= screen.left() && right >= screen.right() && bottom <= screen.bottom() &&
           top >= screen.top();
}

// Twice the area of the triangle between the two vectors. Only ratios of these are used, so the
// factor cancels out.
float spannedArea(Vec2 a, Vec2 b) {
    return std::abs(a.x * b.y - a.y * b.x);
}

int reductionFor(const Mesh& mesh, std::size_t firstIndex, const Texture& texture, const Affine& toScreen) {
    const Vertex& a = mesh.vertices[mesh.indices[firstIndex]];
    const Vertex& b = mesh.vertices[mesh.indices[firstIndex + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[firstIndex + 2]];
    const float pixels =
        spannedArea(toScreen.vector(b.position - a.position), toScreen.vector(c.position - a.position));
    const Vec2 size(texture.width(), texture.height());
    float texels = spannedArea((b.uv0 - a.uv0) * size, (c.uv0 - a.uv0) * size);

    int reduction = 0;
    // Each reduction halves both sides of the texture and so quarters its texels. The limit is 2.1
    // squared, or 4.41 texels to the pixel: 1000 texels on 100 pixels exceed 441 and drop to 250,
    // which gives a reduction of 1. A triangle without area on the screen keeps the full texture.
    while (pixels > 0 && reduction < DrawList::maxReduction &&
           texels > pixels * maxTexelsPerPixel * maxTexelsPerPixel) {
        texels /= 4;
        ++reduction;
    }
    return reduction;
}

Rect localBounds(const Mesh& mesh) {
    // There is a first vertex here, since add has already turned away a mesh without any:
    // isInvisible holds for an empty list.
    Vec2 min = mesh.vertices.front().position;
    Vec2 max = min;
    for (const Vertex& vertex : mesh.vertices) {
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
    }
    return Rect::fromCorners(min, max);
}

}  // namespace

void DrawList::begin(Vec2 screenSize, Color background) {
    _screenSize = screenSize;
    _background = Color32::from(background.withAlpha(1));
    _batches.clear();
    _footprints.clear();
    _points.clear();
    _indices.clear();
    // The whole screen is the bottom clip, which popClip never removes, so clip() has an answer
    // even after one pop too many.
    _clips.assign(1, Rect::fromCorners({0, 0}, screenSize));
}

void DrawList::add(const Mesh& mesh, const AssetPtr<Texture>& texture, const Affine& toScreen, Color tint,
                   Blend blend) {
    if (mesh.indices.size() < 3 || tint.a <= 0 || isInvisible(mesh, tint, blend)) return;

    Affine map = toScreen;
    // Only the position snaps to whole pixels; scale and rotation stay as they are.
    if (mesh.pixelAligned) map.origin = {std::round(map.origin.x), std::round(map.origin.y)};
    const Rect area = map.bounds(localBounds(mesh)).intersection(clip());
    if (area.empty()) return;
    // Nothing under a cover can show, so its textures need not be kept for it, nor decoded.
    const Rect screen = Rect::fromCorners({0, 0}, _screenSize);
    // The clip must be the full screen, or the cover would hide only a part of what lies below.
    if (!texture && clip() == screen && coversAll(mesh, map, tint, blend, screen)) {
        _batches.clear();
        _footprints.clear();
        _points.clear();
        _indices.clear();
    }

    // The lowest batch this mesh may join without slipping under something it overlaps.
    std::size_t batch = lastBatchUnder(area);
    const int firstPoint = static_cast<int>(_points.size());
    addPoints(mesh, map, tint, blend);

    // As a rule the first triangle speaks for all: in a nine-slice it is a corner, which is not stretched.
    const std::size_t run = mesh.scalesVary ? 3 : mesh.indices.size();
    // Where scales vary, each triangle gets a reduction of its own; otherwise the loop runs once
    // for the whole mesh.
    for (std::size_t first = 0; first + run <= mesh.indices.size(); first += run) {
        const int reduction = texture && !mesh.pixelAligned ? reductionFor(mesh, first, *texture, map) : 0;
        // The batch found becomes the lower limit for the next triangle, so a mesh keeps its own
        // drawing order.
        batch = batchFor(texture, reduction, firstPoint, batch);
        addIndices(batch, std::span(mesh.indices).subspan(first, run), firstPoint);
    }
    // The last batch is also the highest the mesh used, so one footprint is enough for all its
    // triangles.
    _footprints.push_back({area, batch});
}

void DrawList::addPoints(const Mesh& mesh, const Affine& toScreen, Color tint, Blend blend) {
    Color32 straight = mesh.vertices.front().color;
    Color32 color = premultiply(straight, tint, blend);
    for (const Vertex& vertex : mesh.vertices) {
        // The product is worked out again only where the colour differs from that of the vertex
        // before.
        if (vertex.color != straight) {
            straight = vertex.color;
            color = premultiply(straight, tint, blend);
        }
        const Vec2 position = toScreen.point(vertex.position);
        // Both vertical axes turn over, as the output counts from the top: on a screen 1334 high,
        // y = 34 becomes 1300.
        _points.push_back(
            {{position.x, _screenSize.y - position.y}, color, {clamp01(vertex.uv0.x), clamp01(1 - vertex.uv0.y)}});
    }
}

std::size_t DrawList::lastBatchUnder(const Rect& area) const {
    std::size_t last = 0;
    // Goes from the newest mesh back and stops once the topmost batch is reached, as nothing can
    // lie higher. Zero means that nothing overlaps, or only meshes in the first batch do.
    for (auto below = _footprints.rbegin(); below != _footprints.rend() && last + 1 < _batches.size(); ++below) {
        if (below->batch > last && !below->area.intersection(area).empty()) last = below->batch;
    }
    return last;
}

std::size_t DrawList::batchFor(const AssetPtr<Texture>& texture, int reduction, int firstPoint, std::size_t lowest) {
    // With texture A in batch 0 and B in batch 1, another mesh of A joins batch 0 if it touches
    // nothing of B. If it does overlap B, the search starts at 1, finds no match, and a third
    // batch opens.
    for (std::size_t index = lowest; index < _batches.size(); ++index) {
        const Batch& batch = _batches[index];
        if (batch.texture == texture && batch.reduction == reduction && batch.clip == clip()) return index;
    }
    _batches.push_back({.texture = texture,
                        .reduction = reduction,
                        .clip = clip(),
                        .firstPoint = firstPoint,
                        .firstIndex = static_cast<int>(_indices.size())});
    return _batches.size() - 1;
}

void DrawList::addIndices(std::size_t batchIndex, std::span<const int> indices, int firstPoint) {
    Batch& batch = _batches[batchIndex];
    const int count = static_cast<int>(indices.size());
    // Inserting at the end of the batch's run, rather than of the array, keeps the run unbroken.
    const auto place =
        _indices.insert(_indices.begin() + batch.firstIndex + batch.indexCount, indices.begin(), indices.end());
    // Turns indices into the mesh into indices into the batch. If the mesh's points start at 40
    // and the batch's at 8, index 2 becomes 34, which is point 42 of the shared array.
    for (int& index : std::span(place, indices.size())) index += firstPoint - batch.firstPoint;

    // Reaches to the newest point, so the range may also take in points that belong to other
    // batches.
    batch.pointCount = static_cast<int>(_points.size()) - batch.firstPoint;
    batch.indexCount += count;
    // The runs behind the insertion have moved up by the same count.
    for (Batch& later : std::span(_batches).subspan(batchIndex + 1)) later.firstIndex += count;
}

void DrawList::pushClip(const Rect& area) {
    // A nested clip can only narrow the one around it.
    _clips.push_back(area.intersection(clip()));
}

void DrawList::popClip() {
    if (_clips.size() > 1) _clips.pop_back();
}

}  // namespace vesper
