#pragma once

#include "engine/core/Asset.h"
#include "engine/scene/Object.h"

#include <map>
#include <ostream>
#include <string>

namespace vesper {

using NamedAssets = std::map<std::string, AssetPtr<>, std::less<>>;

/// Sets fields as a template would, from JSON whose texts are in single quotes. Throws for a field that is wrong.
void configure(Component& component, std::string json, const NamedAssets& assets = {});

/// Adds a component that wakes with those fields set.
template <class T>
Ref<T> addConfigured(const Ref<Object>& object, std::string json, const NamedAssets& assets = {}) {
    const bool wasActive = object->activeSelf();
    object->setActive(false);
    const Ref<T> component = object->add<T>();
    configure(*component, std::move(json), assets);
    object->setActive(wasActive);
    return component;
}

/// An object with a rectangle, centred in its parent and then moved by `position`.
Ref<Object> makeWidget(std::string name, const Ref<Object>& parent, Vec2 size, Vec2 position = Vec2(0));
/// The same, with a plain image.
Ref<Object> makePanel(std::string name, const Ref<Object>& parent, Vec2 size, Vec2 position = Vec2(0));
Ref<Object> makeCanvas();

/// The middle of an object's rectangle on the screen.
Vec2 centreOf(const Object& object);

// These queue input for the next frame.

void pressAt(Vec2 point);
void movePointerTo(Vec2 point);
void releaseAt(Vec2 point);
void tapAt(Vec2 point);

/// Lets a failed check show the numbers.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << "x" << rect.height << " at " << rect.x << "," << rect.y;
}

}  // namespace vesper
