#pragma once

#include "battle/enemy/AbstractEnemyAction.h"

namespace vesper {

/// The kinds of step are private to EnemyActions.cpp; each is described there.
namespace EnemyActionFactory {
/// Null for a type that is not declared.
EnemyActionPtr create(EnemyBattleCharacter& enemy, const EnemyActionMasterData& row);
}  // namespace EnemyActionFactory

}  // namespace vesper
