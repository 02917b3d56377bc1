/*
 * Helpers for an object's children, and a component search below a component that leaves its own
 * object out.
 */
#pragma once

#include "engine/scene/Object.h"

#include <vector>

namespace vesper {

namespace TransformExtension {

std::vector<Ref<Object>> getChildren(const Object& parent);
/// When the frame ends.
void destroyChildren(const Object& parent);
void destroyChildrenImmediate(const Object& parent);

}  // namespace TransformExtension

namespace ComponentExtension {

template <class T>
std::vector<Ref<T>> getComponentsInChildrenWithoutSelf(const Component& component, bool includeInactive = false) {
    std::vector<Ref<T>> found = component.object().getAllInChildren<T>(includeInactive);
    // Objects are compared, not components, so every T on the component's own object is dropped,
    // not just the component itself.
    std::erase_if(found, [&](const Ref<T>& other) { return &other->object() == &component.object(); });
    return found;
}

}  // namespace ComponentExtension

}  // namespace vesper
