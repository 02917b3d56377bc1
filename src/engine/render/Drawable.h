#pragma once

#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace vesper {

class Camera;
class DrawList;

/// A component that is drawn while it is active and enabled: by layer, then by order, then by its place in the
/// scene tree. Overrides of the enable and disable hooks call these first.
class Drawable : public Component {
public:
    SortingLayer sortingLayer() const { return _sortingLayer; }
    void setSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
    std::string_view sortingLayerName() const;
    /// An unknown name is logged and changes nothing.
    void setSortingLayerName(std::string_view name);
    int sortingOrder() const { return _sortingOrder; }
    void setSortingOrder(int order) { _sortingOrder = order; }

    /// Whether this is drawn after `other`, and so over it.
    bool isInFrontOf(const Drawable& other) const;

    /// Adds what it shows now. `camera` is null when the scene has none.
    virtual void draw(DrawList& list, const Camera* camera) = 0;

    void fields(Fields& f) override;

protected:
    explicit Drawable(SortingLayer layer = SortingLayer::Default) : _sortingLayer(layer) {}

    void onEnable() override;
    void onDisable() override;

private:
    SortingLayer _sortingLayer;
    int _sortingOrder = 0;
};

}  // namespace vesper
