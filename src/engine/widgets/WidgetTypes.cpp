#include "engine/EngineTypes.h"

namespace vesper {

void registerWidgetTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace vesper
