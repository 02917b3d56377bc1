#pragma once

#include "data/runtime/EnemyScript.h"

namespace vesper {

class EnemyBattleCharacter;

/// The weighted pick from an action group. With `useSubGroup` it may descend into another group, but no further.
namespace EnemyActionPicker {

/// Null when no entry is available.
const EnemyActionData* nextAction(const EnemyActionGroupData& group, EnemyBattleCharacter& enemy,
                                  bool useSubGroup = true);
bool checkAvailable(EnemyBattleCharacter& enemy, const EnemyActionReferenceMasterData& reference, bool useSubGroup);

}  // namespace EnemyActionPicker

}  // namespace vesper
