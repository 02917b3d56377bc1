#include "GameTypes.h"

namespace vesper {

void registerBattleTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace vesper
