#pragma once

#include "battle/IBattleStage.h"

namespace vesper {

class DungeonPlayStats;
class LocaleData;
class SystemData;
struct SystemRandomRangeParam;

/// The surroundings of whatever takes part in a battle. Characters, magics, actions and unions derive from it.
class BattleContext {
public:
    // These three are null outside a dungeon.
    static Ref<IBattleStage> scene() { return IBattleStage::current(); }
    static Ref<PlayerBattleCharacter> player();
    static Ref<EnemyBattleCharacter> enemy();

    static const SystemData& system();
    static const SystemRandomRangeParam& randomRange();
    static const LocaleData& locale();
    /// Of the run in progress. Throws when there is none.
    static DungeonPlayStats& stats();
};

}  // namespace vesper
