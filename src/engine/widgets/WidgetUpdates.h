#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Engine.h"

#include <vector>

namespace vesper {

class Canvas;
class Graphic;
class Object;

/// The widgets' share of a frame: fits the canvases to the screen, then rebuilds the layouts and meshes that were
/// marked dirty. Widgets that did not change cost nothing here.
class WidgetUpdates final : public Service {
public:
    void add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

    void queueMesh(Graphic& graphic);
    /// `root` is the top of a run of nested layouts.
    void queueLayout(Object& root);
    void rebuildLayout(Object& root);
    void rebuildQueuedLayouts();

    void layOut() override;
    void buildMeshes() override;

private:
    std::vector<Canvas*> _canvases;
    std::vector<Ref<Graphic>> _meshes;
    std::vector<Ref<Object>> _layouts;
    Ref<Object> _rebuilding;
};

}  // namespace vesper
