#include "GameTypes.h"

namespace vesper {

void registerUiTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace vesper
