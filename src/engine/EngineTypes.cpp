/*
 * Makes the engine's types known to one registry, by calling each engine area in turn.
 */
#include "engine/EngineTypes.h"

namespace vesper {

void registerEngineTypes(TypeRegistry& types) {
    registerStorageTypes(types);
    registerRenderTypes(types);
    registerTextTypes(types);
    registerWidgetTypes(types);
    registerAnimationTypes(types);
    registerAudioTypes(types);
}

}  // namespace vesper
