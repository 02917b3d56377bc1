/*
 * Registers the animator component, and a loader that builds its controller from an asset's JSON
 * and context.
 */
#include "engine/EngineTypes.h"
#include "engine/animation/Animator.h"
#include "engine/storage/Bundle.h"

namespace vesper {

void registerAnimationTypes(TypeRegistry& types) {
    types.components<Animator>();
    types.loader(AnimatorController::kind, [](const AssetSource& source) {
        return std::make_shared<AnimatorController>(source.json(), *source.context());
    });
}

}  // namespace vesper
