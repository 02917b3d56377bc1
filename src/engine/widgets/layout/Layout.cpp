/*
 * Gathers what an object's components ask of a layout, picks the children that take part, and
 * decides where a rebuild has to start. Requests are merged size by size, so one component can
 * decide the minimum and another the preferred size. The rebuilding itself is left to
 * `WidgetUpdates`, which holds the queue.
 */
#include "engine/widgets/layout/Layout.h"

#include "engine/scene/Object.h"
#include "engine/widgets/WidgetUpdates.h"

namespace vesper {
namespace {

template <class Interface>
const Interface* enabledAs(const Component& component) {
    // The interfaces do not derive from `Component`, so this casts across to a sibling base of the
    // same object.
    return component.enabled() ? dynamic_cast<const Interface*>(&component) : nullptr;
}

template <class Interface, class Predicate>
bool anyEnabled(const Object& object, Predicate predicate) {
    return std::ranges::any_of(object.components(), [&](const auto& component) {
        const Interface* found = enabledAs<Interface>(*component);
        return found && predicate(*found);
    });
}

/// The winning request for one of the three sizes.
struct Bid {
    float size = -1;
    int priority = std::numeric_limits<int>::min();

    // Offers of 50 and 80 at priority 0 leave 80; a following 30 at priority 1 replaces it, though
    // it is smaller. A negative offer is dropped before its priority counts, so it cannot block a
    // lower one.
    void offer(float offered, int offeredPriority) {
        if (offered < 0 || offeredPriority < priority) return;
        size = offeredPriority > priority ? offered : std::max(size, offered);
        priority = offeredPriority;
    }
};

}  // namespace

LayoutSizes requestedSizes(const Object& object, Axis axis) {
    Bid min, preferred, flexible;
    for (const auto& component : object.components()) {
        const auto* provider = enabledAs<LayoutProvider>(*component);
        if (!provider) continue;
        const LayoutSizes sizes = provider->layoutSizes(axis);
        const int priority = provider->layoutPriority();
        min.offer(sizes.min, priority);
        preferred.offer(sizes.preferred, priority);
        flexible.offer(sizes.flexible, priority);
    }
    return {min.size, preferred.size, flexible.size};
}

std::vector<Ref<Object>> layoutChildren(const Object& parent) {
    std::vector<Ref<Object>> children = parent.childRefs();
    std::erase_if(children, [](const Ref<Object>& child) {
        // One enabled provider that wants to be ignored is enough to take the child out, whatever
        // its others say.
        return !child->activeSelf() || anyEnabled<LayoutProvider>(*child, std::mem_fn(&LayoutProvider::ignoreLayout));
    });
    return children;
}

void setSizeAlong(Transform& transform, Axis axis, float size) {
    const Vec2 parentSize = transform.parent() ? transform.parent()->size() : Vec2(0);
    // The size delta is what the object has beyond the span of its anchors. Anchors from 0 to 1 in
    // a parent 200 wide span 200, so a size of 150 needs a delta of -50.
    const float spanned = along(parentSize * (transform.anchorMax() - transform.anchorMin()), axis);
    transform.setSizeDelta(withAxis(transform.sizeDelta(), axis, size - spanned));
}

bool hasLayoutGroup(const Object& object) {
    return anyEnabled<LayoutController>(object, std::mem_fn(&LayoutController::placesChildren));
}

void markLayoutDirty(Object& object) {
    if (!object.activeInHierarchy()) return;
    // A group's request depends on its children, so a change can travel up through every group
    // directly above. The climb ends at the first parent that places no children.
    Object* root = &object;
    while (root->parent() && hasLayoutGroup(*root->parent())) root = root->parent();
    // An object without a controller, under a parent that places nothing, has no layout to rebuild
    // and is not queued.
    if (root != &object || object.get<LayoutController>()) engine().get<WidgetUpdates>().queueLayout(*root);
}

void rebuildLayoutNow(Object& object) {
    engine().get<WidgetUpdates>().rebuildLayout(object);
}

void rebuildDirtyLayouts() {
    engine().get<WidgetUpdates>().rebuildQueuedLayouts();
}

}  // namespace vesper
