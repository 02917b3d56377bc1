#pragma once

#include "bake/Bake.h"

namespace vesper::bake {

/// Reads `content` into a data asset of class `type`, normalises it, and gives its stored form.
std::string importTable(Bake& bake, const std::string& type, const Json& content);

}  // namespace vesper::bake
