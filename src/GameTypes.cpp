/*
 * Hands one registry to the engine's registration first and then to that of each game folder in
 * turn, so a new folder needs its call added here.
 */
#include "GameTypes.h"

#include "engine/EngineTypes.h"

namespace vesper {

void registerGameTypes(TypeRegistry& types) {
    registerEngineTypes(types);
    registerAppTypes(types);
    registerAssetTypes(types);
    registerDataTypes(types);
    registerUiTypes(types);
    registerBattleTypes(types);
    registerBattleViewTypes(types);
    registerDungeonTypes(types);
    registerStoryTypes(types);
    registerMenuTypes(types);
    registerSpiritTypes(types);
    registerNewsTypes(types);
}

}  // namespace vesper
