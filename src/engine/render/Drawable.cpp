/*
 * Decides which of two drawables goes on top and keeps the renderer's list of enabled ones.
 * Sorting layer counts first, then sorting order; the scene tree is climbed only when both tie.
 * The enable and disable hooks add and remove a raw pointer, so an override that skips them leaves
 * that list out of step.
 */
#include "engine/render/Drawable.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace vesper {
namespace {

int depthOf(const Object& object) {
    return object.parent() ? depthOf(*object.parent()) + 1 : 0;
}

/// Whether a depth-first walk of the scene meets `a` after `b`.
bool comesAfter(const Object* a, const Object* b) {
    const int extraDepth = depthOf(*a) - depthOf(*b);
    for (int i = 0; i < extraDepth; ++i) a = a->parent();
    for (int i = 0; i < -extraDepth; ++i) b = b->parent();
    // Meeting here means that one object is the other's ancestor, or that both are the same. The
    // deeper one comes later, and an object never comes after itself.
    if (a == b) return extraDepth > 0;
    // Two roots both have a null parent, so the climb ends there at the latest.
    while (a->parent() != b->parent()) {
        a = a->parent();
        b = b->parent();
    }
    return a->siblingIndex() > b->siblingIndex();
}

}  // namespace

std::string_view Drawable::sortingLayerName() const {
    return enumName(_sortingLayer);
}

void Drawable::setSortingLayerName(std::string_view name) {
    const std::optional<SortingLayer> layer = enumFromName<SortingLayer>(name);
    if (!layer) return logError("{}: there is no sorting layer \"{}\"", object().path(), name);
    _sortingLayer = *layer;
}

bool Drawable::isInFrontOf(const Drawable& other) const {
    if (_sortingLayer != other._sortingLayer) return _sortingLayer > other._sortingLayer;
    if (_sortingOrder != other._sortingOrder) return _sortingOrder > other._sortingOrder;
    return comesAfter(&object(), &other.object());
}

void Drawable::fields(Fields& f) {
    Component::fields(f);
    f("sortingLayer", _sortingLayer);
    f("sortingOrder", _sortingOrder);
}

void Drawable::onEnable() {
    engine().get<Renderer>()._drawables.push_back(this);
}

void Drawable::onDisable() {
    std::erase(engine().get<Renderer>()._drawables, this);
}

}  // namespace vesper
