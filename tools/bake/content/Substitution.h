#pragma once

#include "bake/Bake.h"

namespace vesper::bake {

/// Replaces each "$name" by the member of that name of `parameters`, or else by the theme's value. A text that
/// is nothing but the name can become a list or a record; "$name@0.5" is a colour at that opacity.
Json substitute(Bake& bake, Json json, const Json& parameters);

inline Json applyTheme(Bake& bake, Json json) {
    return substitute(bake, std::move(json), Json());
}

/// Lays `over` on `under`: records are merged member by member, and anything else is replaced.
void overlay(Json& under, const Json& over);

}  // namespace vesper::bake
