#include "GameTypes.h"

namespace vesper {

void registerNewsTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace vesper
