#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace vesper {

class Object;
class Transform;

enum class Axis { Horizontal, Vertical };

inline float along(const Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// `vector` with its coordinate on `axis` replaced.
inline Vec2 withAxis(Vec2 vector, Axis axis, float value) {
    return axis == Axis::Horizontal ? Vec2(value, vector.y) : Vec2(vector.x, value);
}

/// What something asks of a layout on one axis. A negative value asks nothing.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    /// Its weight when the room beyond all preferred sizes is shared out.
    float flexible = -1;

    bool asksAnything() const { return min >= 0 || preferred >= 0 || flexible >= 0; }
    /// With 0 for what is not asked, and a preferred size of at least the minimum.
    LayoutSizes resolved() const {
        return {std::max(min, 0.f), std::max({min, preferred, 0.f}), std::max(flexible, 0.f)};
    }
};

/// A component that says how large its object would like to be. It calls `markLayoutDirty` when that changes.
class LayoutProvider {
public:
    /// All widths are set before any height is asked for, so a height may depend on the width.
    virtual LayoutSizes layoutSizes(Axis axis) const = 0;
    /// For each of the three sizes the highest priority that asks wins; among equals, the largest size.
    virtual int layoutPriority() const { return 0; }
    /// Whether the parent's layout should leave the object alone.
    virtual bool ignoreLayout() const { return false; }

protected:
    ~LayoutProvider() = default;
};

/// A component that sets the rectangle of its own object, or those of its children.
class LayoutController {
public:
    /// Called from the top down; on each object, those that size it come before those that place its children.
    virtual void applyLayout(Axis axis) = 0;
    virtual bool placesChildren() const = 0;

protected:
    ~LayoutController() = default;
};

/// What the enabled providers of `object` ask together.
LayoutSizes requestedSizes(const Object& object, Axis axis);

/// 0 when nothing is asked.
inline float preferredSize(const Object& object, Axis axis) {
    return requestedSizes(object, axis).resolved().preferred;
}

/// The children that take part in a layout: those that are active and do not ignore it.
std::vector<Ref<Object>> layoutChildren(const Object& parent);

/// Sets the size on one axis, under the present anchors.
void setSizeAlong(Transform& transform, Axis axis, float size);

/// Whether `object` has an enabled controller that places its children.
bool hasLayoutGroup(const Object& object);

/// Has the layouts that `object` is part of rebuilt before the frame is drawn.
void markLayoutDirty(Object& object);

/// Lays out `object` and the layouts nested in it now, for code that needs the sizes at once.
void rebuildLayoutNow(Object& object);

/// Rebuilds now every layout that is waiting for it.
void rebuildDirtyLayouts();

}  // namespace vesper
