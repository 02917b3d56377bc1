#include "GameTypes.h"

namespace vesper {

void registerDataTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace vesper
