#pragma once

#include "bake/Bake.h"

namespace vesper::bake {

/// Stores and checks one animator, whether it has a file of its own or was written inside a template.
void addAnimator(Bake& bake, const std::string& name, const Json& animator);

}  // namespace vesper::bake
