/*
 * Declares the registration of the main menu's components and click handlers.
 */
#pragma once

#include "engine/scene/TypeRegistry.h"

namespace vesper {

void registerMainMenuTypes(TypeRegistry& types);

}  // namespace vesper
