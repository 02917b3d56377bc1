/*
 * Layout works one axis at a time: layoutSizes() reports the largest scaled size that a child asks
 * for, and applyLayout() centres and sizes each child within this rectangle. Enabling, a new
 * rectangle, a change of children or a changed setting marks the layout dirty.
 */
#include "ui/layout/AdapterLayout.h"

#include "engine/core/Fields.h"

namespace vesper {

bool AdapterLayout::isRootLayoutGroup() const {
    return !object().parent() || !hasLayoutGroup(*object().parent());
}

LayoutSizes AdapterLayout::layoutSizes(Axis axis) const {
    LayoutSizes largest{0, 0, 0};
    for (const Ref<Object>& child : children()) {
        const LayoutSizes asked = requestedSizes(*child, axis).resolved();
        const float scale = along(child->transform().localScale(), axis);
        // A child takes up its scaled size here: one that asks for 200 at a scale of 0.5 needs
        // 100.
        largest.min = std::max(largest.min, asked.min * scale);
        largest.preferred = std::max(largest.preferred, asked.preferred * scale);
        largest.flexible = std::max(largest.flexible, asked.flexible * scale);
    }
    return largest;
}

void AdapterLayout::applyLayout(Axis axis) {
    if (!(axis == Axis::Horizontal ? _horizontal : _vertical)) return;
    for (const Ref<Object>& child : children()) {
        Transform& target = child->transform();
        const float scale = along(target.localScale(), axis);
        // No size fills the room at a scale of 0, and the division below would fail.
        if (scale == 0) continue;

        // This is the room in the child's own units: 300 at a scale of 0.5 is 600.
        float size = along(transform().size(), axis) / scale;
        if (!_fit) {
            const LayoutSizes asked = requestedSizes(*child, axis).resolved();
            // Only a flexible child grows past its preferred size, and the minimum wins over the
            // room. With a preferred 400 and a minimum of 100, room for 600 gives 400 and room for
            // 80 gives 100.
            size = std::max(asked.flexible > 0 ? size : std::min(size, asked.preferred), asked.min);
        }
        target.setAnchors(Vec2(0.5f), Vec2(0.5f));
        // The position is that of the pivot, so an off-centre pivot is shifted: pivot 0, size 600
        // and scale 0.5 give -150.
        const float position = (along(target.pivot(), axis) - 0.5f) * size * scale;
        target.setAnchoredPosition(withAxis(target.anchoredPosition(), axis, position));
        setSizeAlong(target, axis, size);
    }
}

void AdapterLayout::fields(Fields& f) {
    AbstractUIBehaviour::fields(f);
    f("horizontal", _horizontal);
    f("vertical", _vertical);
    f("fit", _fit);
}

void AdapterLayout::onEnable() {
    AbstractUIBehaviour::onEnable();
    setDirty(false);
}

void AdapterLayout::onRectChanged() {
    AbstractUIBehaviour::onRectChanged();
    setDirty(false);
}

void AdapterLayout::onChildrenChanged() {
    setDirty(false);
}

void AdapterLayout::setProperty(bool& field, bool value) {
    if (std::exchange(field, value) != value) setDirty(false);
}

}  // namespace vesper
