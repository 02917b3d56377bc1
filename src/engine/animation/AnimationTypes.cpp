#include "engine/EngineTypes.h"

namespace vesper {

void registerAnimationTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace vesper
