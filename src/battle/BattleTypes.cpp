/*
 * Registers the player and the enemy characters as component types with the registry it is given.
 */
#include "GameTypes.h"
#include "battle/characters/EnemyBattleCharacter.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "engine/scene/TypeRegistry.h"

namespace vesper {

void registerBattleTypes(TypeRegistry& types) {
    types.components<PlayerBattleCharacter, EnemyBattleCharacter>();
}

}  // namespace vesper
