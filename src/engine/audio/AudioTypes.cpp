#include "engine/EngineTypes.h"

namespace vesper {

void registerAudioTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace vesper
