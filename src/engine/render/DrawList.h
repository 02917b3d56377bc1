#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace vesper {

class Texture;
struct Mesh;

enum class Blend { Normal, Additive };

/// Everything that one frame shows, as triangles in few batches: a mesh joins an earlier batch when it overlaps nothing
/// that is drawn in between.
/// It is given screen space: pixels, from the bottom-left corner.
class DrawList {
public:
    /// Textures are also kept at a half and a quarter of their size, so that small pictures stay smooth.
    static constexpr int maxReduction = 2;

    /// As the back end takes it: positions and texture coordinates run from the top left, and the colour is
    /// premultiplied. Additive light is a colour without alpha, so blend modes share a batch.
    struct Point {
        Vec2 position;
        Color32 color;
        Vec2 uv;

        bool operator==(const Point&) const = default;
    };

    struct Batch {
        /// Null for plain colour.
        AssetPtr<Texture> texture;
        /// How many times the texture is halved.
        int reduction = 0;
        Rect clip;
        /// Indices count from the batch's first point.
        int firstPoint = 0, pointCount = 0;
        int firstIndex = 0, indexCount = 0;

        bool operator==(const Batch&) const = default;
    };

    /// Empties the list for a new frame.
    void begin(Vec2 screenSize, Color background);

    /// Adds `mesh` on top of what is there, unless none of it would show. A null texture is white.
    void add(const Mesh& mesh, const AssetPtr<Texture>& texture, const Affine& toScreen, Color tint = Color::white(),
             Blend blend = Blend::Normal);

    /// Until the matching `popClip`, only what lies inside `area` and the clips before it is shown.
    void pushClip(const Rect& area);
    void popClip();
    const Rect& clip() const { return _clips.back(); }

    Vec2 screenSize() const { return _screenSize; }
    Color32 background() const { return _background; }
    const std::vector<Point>& points() const { return _points; }
    const std::vector<int>& indices() const { return _indices; }
    const std::vector<Batch>& batches() const { return _batches; }

    bool operator==(const DrawList&) const = default;

private:
    /// The part of the screen that a mesh covers, and the last batch that holds any of it.
    struct Footprint {
        Rect area;
        std::size_t batch = 0;

        bool operator==(const Footprint&) const = default;
    };

    void addPoints(const Mesh& mesh, const Affine& toScreen, Color tint, Blend blend);
    std::size_t lastBatchUnder(const Rect& area) const;
    /// The first that fits, from `lowest` on, or else a new one.
    std::size_t batchFor(const AssetPtr<Texture>& texture, int reduction, int firstPoint, std::size_t lowest);
    void addIndices(std::size_t batchIndex, std::span<const int> indices, int firstPoint);

    Vec2 _screenSize{0};
    Color32 _background;
    std::vector<Batch> _batches;
    std::vector<Footprint> _footprints;
    std::vector<Point> _points;
    std::vector<int> _indices;
    std::vector<Rect> _clips{Rect{}};
};

}  // namespace vesper
