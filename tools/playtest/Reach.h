#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace vesper {

class Object;

/// What the pointer can reach in the current frame. Points are pixels from the top-left corner.
namespace reach {

struct Control {
    std::string path;
    Vec2 point;
};

/// Where the pointer would reach a visible object, the control it belongs to or one inside it; no value when it is
/// covered or dead.
std::optional<Vec2> pointOn(const Object& object);
/// Whether the object itself takes presses or clicks.
bool isControl(const Object& object);
/// The controls that would answer a tap.
std::vector<Control> controls();
/// Why `pointOn` finds no point.
std::string obstacleOf(const Object& object);

}  // namespace reach
}  // namespace vesper
