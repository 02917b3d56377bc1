#pragma once

#include <glm/vec2.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace vesper {

using Vec2 = glm::vec2;

constexpr float clamp01(float value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

/// Linear interpolation; `t` is not clamped.
template <class T>
constexpr T mix(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Converts toward zero, saturating at the ends of the range. NaN gives 0.
template <std::integral Int>
constexpr Int saturate(double value) {
    using Limits = std::numeric_limits<Int>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Int>(value);
}

/// Rounds half to even, saturating.
template <std::integral Int = int>
Int roundTo(double value) {
    return saturate<Int>(std::nearbyint(value));
}

/// A colour with straight alpha; channels run from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color&) const = default;
};

/// A colour with 8 bits a channel, as vertices and pixels hold it.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static constexpr Color32 from(Color color) {
        const auto byte = [](float channel) { return saturate<std::uint8_t>(channel * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    constexpr Color toColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Color32&) const = default;
};

/// An axis-aligned rectangle. Y is up, so (x, y) is the bottom-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect fromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float left() const { return x; }
    float right() const { return x + width; }
    float bottom() const { return y; }
    float top() const { return y + height; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {right(), top()}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }

    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < top(); }

    /// The common area, which is `empty()` when there is none.
    Rect intersection(const Rect& o) const {
        return fromCorners({std::max(x, o.x), std::max(y, o.y)},
                           {std::min(right(), o.right()), std::min(top(), o.top())});
    }
    bool operator==(const Rect&) const = default;
};

/// A map of the plane made of scale, rotation and translation.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

    /// Scales, then turns anticlockwise by `degrees`, then moves.
    static Affine from(Vec2 position, float degrees, Vec2 scale);

    Vec2 vector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 point(Vec2 p) const {
        return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
    }
    /// The smallest rectangle around the mapped corners of `rect`.
    Rect bounds(const Rect& rect) const;

    /// The map that undoes this one. A map with a scale of 0 has none and gives one that sends everything to 0.
    Affine inverse() const;

    /// The map that applies `inner` first and then this one.
    Affine operator*(const Affine& inner) const {
        return {vector(inner.xAxis), vector(inner.yAxis), point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace vesper
