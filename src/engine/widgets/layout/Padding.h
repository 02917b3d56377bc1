#pragma once

#include "engine/core/Math.h"

namespace vesper {

class Fields;

/// Space at the four edges of a rectangle. Authored as `{left: 24, top: 8}`, or as one number for all four.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    /// Left and right together, and top and bottom together.
    Vec2 total() const { return {left + right, top + bottom}; }
    Rect inside(const Rect& r) const {
        return Rect::fromCorners(r.min() + Vec2(left, bottom), r.max() - Vec2(right, top));
    }
    Rect outside(const Rect& r) const {
        return Rect::fromCorners(r.min() - Vec2(left, bottom), r.max() + Vec2(right, top));
    }

    void visit(Fields& f);
    bool operator==(const Padding&) const = default;
};

}  // namespace vesper
