/*
 * Builds, bounds and inverts affine maps of the plane, each held as the images of the two unit
 * axes plus an origin.
 */
#include "engine/core/Math.h"

#include <numbers>

namespace vesper {

Affine Affine::from(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, position};
}

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 center = point(rect.center());
    // Adding the absolute parts of both axes saves mapping four corners: a 4 by 2 rectangle turned
    // by 90 degrees gets about 2 by 4.
    const Vec2 extent{std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                      std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height)};
    return {center.x - extent.x / 2, center.y - extent.y / 2, extent.x, extent.y};
}

Affine Affine::inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {0, 0}};
    // The inverse must send `origin` to 0, and `vector` needs the inverted axes already in place.
    result.origin = -result.vector(origin);
    return result;
}

}  // namespace vesper
