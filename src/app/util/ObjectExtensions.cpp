/*
 * Lists or destroys an object's direct children.
 */
#include "app/util/ObjectExtensions.h"

namespace vesper::TransformExtension {

std::vector<Ref<Object>> getChildren(const Object& parent) {
    return parent.childRefs();
}

void destroyChildren(const Object& parent) {
    for (const Ref<Object>& child : parent.childRefs()) child->destroy();
}

// The loop ends only if destroyImmediately takes the child out of its parent's list before
// returning.
void destroyChildrenImmediate(const Object& parent) {
    while (!parent.children().empty()) parent.children().back()->destroyImmediately();
}

}  // namespace vesper::TransformExtension
