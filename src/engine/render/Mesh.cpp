/*
 * Fills and reshapes a mesh's vertex and index lists, as indexed quads or as a flat run of three
 * vertices to a triangle.
 */
#include "engine/render/Mesh.h"

#include <numeric>

namespace vesper {

void Mesh::clear() {
    vertices.clear();
    indices.clear();
    pixelAligned = false;
    scalesVary = false;
}

void Mesh::addQuad(const Rect& area, Color32 color, const Rect& uv) {
    vertices.push_back({{area.left(), area.top()}, color, {uv.left(), uv.top()}});
    vertices.push_back({area.max(), color, uv.max()});
    vertices.push_back({{area.right(), area.bottom()}, color, {uv.right(), uv.bottom()}});
    vertices.push_back({area.min(), color, uv.min()});
    closeQuad();
}

void Mesh::closeQuad() {
    // With eight vertices `first` is 4, and the triangles are 4, 5, 6 and 6, 7, 4, which share a
    // diagonal.
    const int first = static_cast<int>(vertices.size()) - 4;
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

std::vector<Vertex> Mesh::triangleStream() const {
    std::vector<Vertex> stream;
    stream.reserve(indices.size());
    for (const int index : indices) stream.push_back(vertices[index]);
    return stream;
}

void Mesh::setTriangleStream(std::vector<Vertex> stream) {
    vertices = std::move(stream);
    // Corners that triangles shared stay separate after a round trip, so each index is simply its
    // own position.
    indices.resize(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);
}

}  // namespace vesper
