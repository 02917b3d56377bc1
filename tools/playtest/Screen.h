#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vesper {

class Object;

/// What a player can see in the current frame. Points and rectangles are pixels from the top-left corner, as
/// in a screenshot.
namespace screen {

/// Converts a point to the engine's pixels, whose Y is up, or back.
Vec2 flipped(Vec2 point);

/// Parents come before their children.
void forEachObject(const std::function<void(Object&)>& visit);
void forEachActiveObject(const std::function<void(Object&)>& visit);

/// Null for an object that is active, not faded out, not blank (its pictures disabled and its texts empty), and at
/// least partly on the screen and inside its clipping.
const char* whyHidden(const Object& object);
inline bool isVisible(const Object& object) {
    return !whyHidden(object);
}
/// The part of it that can be seen. An object without an extent of its own covers what its children do.
Rect visibleRectOf(const Object& object);
/// The text that the object itself shows.
std::optional<std::string> textOf(const Object& object);
/// The name of the picture that the widget itself shows.
std::optional<std::string> pictureOf(const Object& object);

/// Describes each visible text that spills out of its box.
std::vector<std::string> spillingTexts();

}  // namespace screen
}  // namespace vesper
