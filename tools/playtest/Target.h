#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace vesper {

class Object;
struct ScriptWord;

/// Something on the screen that a script speaks of: an object by name, a shown text or picture, or a point.
struct Target {
    enum class Kind { Name, Text, Picture, Point };

    /// An object's name, with any of its ancestors' names before it: "TosDialog/Yes".
    static Target named(std::string names);
    /// The object that shows exactly this text.
    static Target showing(std::string text);
    /// Pixels from the top-left corner, as in a screenshot.
    static Target at(Vec2 point);
    static Target parse(const ScriptWord& word);

    bool matches(const Object& object) const;
    /// As a script would write it.
    std::string describe() const;

    Kind kind = Kind::Name;
    std::string text;
    Vec2 point{0};
};

}  // namespace vesper
