/*
 * Builds an enemy's battle figures from a quest round or an encounter. Both short overloads end in
 * the third, which finds the enemy, draws a level and sets the boss flag.
 */
#include "data/runtime/BattleCharacterSpec.h"

#include "data/runtime/DataManager.h"

namespace vesper {

std::shared_ptr<EnemyBattleCharacterSpec> EnemyBattleCharacterSpec::create(const QuestRoundMasterData& round) {
    return create(round.enemy, round.level, round.specialBoss);
}

std::shared_ptr<EnemyBattleCharacterSpec> EnemyBattleCharacterSpec::create(const QuestEncounterMasterData& encounter) {
    return create(encounter.enemy, encounter.level, false);
}

std::shared_ptr<EnemyBattleCharacterSpec> EnemyBattleCharacterSpec::create(std::string_view key,
                                                                           const RandomLevelParam& levelParam,
                                                                           bool isSpecialBoss) {
    const EnemyData* data = dataManager().enemies().find(key);
    // Leaves before a level is drawn, so an unknown key costs no draw.
    if (!data) return nullptr;
    auto spec = std::make_shared<EnemyBattleCharacterSpec>(*data, levelParam.getNext());
    spec->setIsSpecialBoss(isSpecialBoss);
    return spec;
}

// The band pair is chosen once for the fixed level. Without bands, value_or supplies an empty pair
// whose two pointers are null.
EnemyBattleCharacterSpec::EnemyBattleCharacterSpec(const EnemyData& data, uint32_t level)
    : _data(&data),
      _level(level),
      _bands(data.spec().getPreferredBand(level).value_or(EnemySpecData::PreferredBand())) {}

}  // namespace vesper
