#include "GameTypes.h"

namespace vesper {

void registerSpiritTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace vesper
