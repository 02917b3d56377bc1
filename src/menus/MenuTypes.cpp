#include "GameTypes.h"

namespace vesper {

void registerMenuTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace vesper
