#include "engine/EngineTypes.h"

namespace vesper {

void registerRenderTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace vesper
