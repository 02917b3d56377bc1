#include "GameTypes.h"

namespace vesper {

void registerDungeonTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace vesper
