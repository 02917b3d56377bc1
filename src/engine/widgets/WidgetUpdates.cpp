#include "engine/widgets/WidgetUpdates.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/layout/Layout.h"

namespace vesper {
namespace {

/// A layout can resize another that is not nested in it. Two that never settle go on in the next frame.
constexpr int maxLayoutRounds = 8;

void layOutTree(Object& object, Axis axis) {
    bool placesChildren = false;
    const std::vector<Ref<LayoutController>> controllers = object.getAll<LayoutController>();
    for (const bool childrensTurn : {false, true}) {
        for (const Ref<LayoutController>& controller : controllers) {
            if (controller->placesChildren() != childrensTurn || !controller.as<Component>()->enabled()) continue;
            controller->applyLayout(axis);
            placesChildren = childrensTurn;
        }
    }
    if (!placesChildren) return;
    for (const Ref<Object>& child : object.childRefs()) {
        if (child && child->activeSelf()) layOutTree(*child, axis);
    }
}

}  // namespace

void WidgetUpdates::queueMesh(Graphic& graphic) {
    _meshes.emplace_back(&graphic);
}

void WidgetUpdates::queueLayout(Object& root) {
    // The sizes that a rebuild sets are no reason for another.
    if (&root == _rebuilding.get()) return;
    if (std::ranges::find(_layouts, &root, &Ref<Object>::get) == _layouts.end()) _layouts.emplace_back(&root);
}

void WidgetUpdates::rebuildLayout(Object& root) {
    const Ref<Object> outer = std::exchange(_rebuilding, &root);
    try {
        layOutTree(root, Axis::Horizontal);
        layOutTree(root, Axis::Vertical);
    } catch (...) {
        _rebuilding = outer;
        throw;
    }
    _rebuilding = outer;
}

void WidgetUpdates::rebuildQueuedLayouts() {
    for (int round = 0; round < maxLayoutRounds && !_layouts.empty(); ++round) {
        for (const Ref<Object>& root : std::exchange(_layouts, {})) {
            if (root && root->activeInHierarchy()) rebuildLayout(*root);
        }
    }
}

void WidgetUpdates::layOut() {
    for (Canvas* canvas : std::vector(_canvases)) canvas->fitToScreen();
    rebuildQueuedLayouts();
}

void WidgetUpdates::buildMeshes() {
    // One at a time, so that a graphic that throws does not take the others out of the queue.
    while (!_meshes.empty()) {
        const Ref<Graphic> graphic = std::move(_meshes.back());
        _meshes.pop_back();
        if (graphic && graphic->isActiveAndEnabled()) graphic->mesh();
    }
}

}  // namespace vesper
