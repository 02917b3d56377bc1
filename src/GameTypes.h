#pragma once

#include "engine/scene/TypeRegistry.h"

namespace vesper {

/// Registers all that content can name, of the engine and of the game.
void registerGameTypes(TypeRegistry& types);

// Each is defined in its own folder.
void registerAppTypes(TypeRegistry& types);
void registerAssetTypes(TypeRegistry& types);
void registerDataTypes(TypeRegistry& types);
void registerUiTypes(TypeRegistry& types);
void registerBattleTypes(TypeRegistry& types);
void registerBattleViewTypes(TypeRegistry& types);
void registerDungeonTypes(TypeRegistry& types);
void registerStoryTypes(TypeRegistry& types);
void registerMenuTypes(TypeRegistry& types);
void registerSpiritTypes(TypeRegistry& types);
void registerNewsTypes(TypeRegistry& types);

}  // namespace vesper
