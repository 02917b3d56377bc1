#include "engine/EngineTypes.h"

namespace vesper {

void registerTextTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace vesper
