/*
 * Holds the geometry that the layouts share: the room inside the padding, where a block starts in
 * it, and how a start and a size become a child's anchors, delta and position.
 */
#include "engine/widgets/layout/LayoutGroup.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"

namespace vesper {

void LayoutGroup::fields(Fields& f) {
    LayoutComponent::fields(f);
    f("padding", _padding);
    f("alignment", _alignment);
}

float LayoutGroup::room(Axis axis) const {
    return along(transform().size() - _padding.total(), axis);
}

float LayoutGroup::alignedStart(Axis axis, float size) const {
    const Vec2 fractions = anchorFractions(_alignment);
    const float spare = room(axis) - size;
    // With 180 to spare, a left padding of 10 and a fraction of 0.5, the start is 100. The
    // vertical fraction counts from the bottom but starts count from the top, hence the flip.
    return axis == Axis::Horizontal ? _padding.left + spare * fractions.x : _padding.top + spare * (1 - fractions.y);
}

void LayoutGroup::place(Object& child, Axis axis, float start, float size) {
    Transform& transform = child.transform();
    const Vec2 topLeft(0, 1);
    // With both anchors on one point the size delta is the whole size.
    transform.setAnchors(topLeft, topLeft);
    transform.setSizeDelta(withAxis(transform.sizeDelta(), axis, size));
    const Vec2 pivot = transform.pivot();
    // Positions point up while starts run down: start 20, height 40 and a pivot of 0.5 give -40.
    const float position = axis == Axis::Horizontal ? start + size * pivot.x : -start - size * (1 - pivot.y);
    transform.setAnchoredPosition(withAxis(transform.anchoredPosition(), axis, position));
}

}  // namespace vesper
