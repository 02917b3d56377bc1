#pragma once

#include "bake/Bake.h"

namespace vesper::bake {

/// Lays the `rect` of a template's node over that of its base. Naming a side or a centre offset on an axis
/// drops whatever the base said of that axis and can no longer hold.
void overlayRect(Json& under, Json over);

/// Turns an authored `rect` (distances from the parent's sides) into the fields of a `Transform`.
Json toTransform(Bake& bake, const Json& rect);

}  // namespace vesper::bake
