#include "GameTypes.h"

namespace vesper {

void registerAssetTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace vesper
