#pragma once

#include "engine/core/Math.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace vesper {

/// A corner of a triangle. Position, colour and `uv0` are drawn; the other channels carry data from
/// whoever builds a mesh to whoever modifies it.
struct Vertex {
    Vec2 position{0};
    /// Straight alpha.
    Color32 color{};
    Vec2 uv0{0}, uv1{0}, uv2{0}, uv3{0};
    glm::vec3 normal{0};
    glm::vec4 tangent{0};
};

/// Triangles in an object's own space, drawn in order.
struct Mesh {
    std::vector<Vertex> vertices;
    /// Three to a triangle.
    std::vector<int> indices;
    /// Set when the vertices lie on whole pixels measured from the origin, as those of text do. The origin is
    /// then drawn on a whole pixel too.
    bool pixelAligned = false;
    /// Set when the triangles show the texture at different scales, so that each needs its own filtering.
    bool scalesVary = false;

    bool empty() const { return indices.empty(); }
    /// Keeps the capacity.
    void clear();

    void addTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    /// Adds four vertices, clockwise from the top left, and their two triangles.
    void addQuad(const Rect& area, Color32 color, const Rect& uv = {0, 0, 1, 1});
    /// Makes two triangles of the last four vertices.
    void closeQuad();

    /// The mesh as three vertices for each triangle, and back.
    std::vector<Vertex> triangleStream() const;
    void setTriangleStream(std::vector<Vertex> stream);
};

}  // namespace vesper
