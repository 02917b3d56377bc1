/*
 * Two layout controllers that size their own object and place no children, so `layOutTree` runs
 * them before the controllers on the same object that do. One takes the size requested along the
 * axis, the other scales a shape to the parent.
 */
#include "engine/widgets/layout/Fitters.h"

#include "engine/core/Fields.h"

namespace vesper {

void SizeFitter::applyLayout(Axis axis) {
    const Fit fit = axis == Axis::Horizontal ? _width : _height;
    if (fit == Fit::None) return;
    const LayoutSizes sizes = requestedSizes(object(), axis).resolved();
    setSizeAlong(transform(), axis, fit == Fit::Min ? sizes.min : sizes.preferred);
}

void SizeFitter::fields(Fields& f) {
    LayoutComponent::fields(f);
    f("width", _width);
    f("height", _height);
}

// The axis is ignored, since each pass sets both sides.
void AspectFitter::applyLayout(Axis) {
    Transform& own = transform();
    if (!own.parent() || _shape.x <= 0 || _shape.y <= 0) return;
    const Vec2 ratio = own.parent()->size() / _shape;
    // Stretched anchors make a change of the parent's size reach this object.
    own.setAnchors(Vec2(0), Vec2(1));
    own.setAnchoredPosition(Vec2(0));
    // A shape of 16 by 9 in a parent of 1600 by 1200 has ratios 100 and 133.3: inside gives 1600
    // by 900, cover about 2133 by 1200.
    own.setSize(_shape * (_fit == Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)));
}

void AspectFitter::fields(Fields& f) {
    LayoutComponent::fields(f);
    f("fit", _fit);
    f("shape", _shape);
}

}  // namespace vesper
