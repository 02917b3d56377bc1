#include "GameTypes.h"

namespace vesper {

void registerAppTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace vesper
