#pragma once

#include "engine/scene/TypeRegistry.h"

namespace vesper {

/// Registers all that the engine offers to content.
void registerEngineTypes(TypeRegistry& types);

// Each is defined in its own folder.
void registerStorageTypes(TypeRegistry& types);
void registerRenderTypes(TypeRegistry& types);
void registerTextTypes(TypeRegistry& types);
void registerWidgetTypes(TypeRegistry& types);
void registerAnimationTypes(TypeRegistry& types);
void registerAudioTypes(TypeRegistry& types);

}  // namespace vesper
