#pragma once

#include "FakeStage.h"
#include "battle/characters/EnemyBattleCharacter.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "support/DataTest.h"

namespace vesper {

/// The game's own characters on a `FakeStage`, with figures that can be worked by hand:
///
///              HP   MP  power  defence  agility  luck
///     player  200   20             4       10
///     spirit              10               15     10    (statuses last 6 s; $tension is the tension)
///     enemy  1000         20       5        5     10    (acts every 3 s)
///
///     to the enemy: power * tension - defence, ±2      heal: 2 * power * tension, ±3
///     to the player: 2 * power - defence, ±1           poison: power * tension, ±2 on the enemy and ±1 on the player
///     hit chance: 80 + own agility - target's          critical chance: luck
///     critical +50%, advantage +20%, disadvantage -30%
///
/// Unless a test gives `draws`, the quest is a tutorial, in which everything hits for its plain value.
class BattleTest : public DataTest {
protected:
    using enum MagicType;
    using Status = StatusEffectType;

    /// The texts are YAML, and become part of the tables.
    struct Setup {
        std::vector<MagicType> party = {MagicType::Meteor};
        /// The lists "actions", "references" and "branches". The enemy starts in "calm", and consults "common".
        std::string script;
        /// More lists for the MagicSpec table.
        std::string magic;
        std::string tarots;
        /// Runs before the characters are set up.
        std::function<void()> prepare;
    };

    void begin(const Setup& setup);
    void spawnEnemy(bool isSpecialBoss = false);
    /// Leaves the tutorial, and fixes the next random numbers.
    void draws(std::initializer_list<float> values);

    /// Runs a task to its end, a step a frame, and gives what the stage has shown meanwhile, joined by commas.
    std::string run(const TaskPtr& task);
    /// One tension for each spirit of the party.
    void charge(const std::vector<uint32_t>& tensions);
    std::string cast(const std::vector<uint32_t>& tensions);
    void inflict(AbstractBattleCharacter& target, Status type, uint32_t value = 0, float duration = 10);
    void startClocks();

    Ref<FakeStage> stage;
    Ref<PlayerBattleCharacter> player;
    Ref<EnemyBattleCharacter> enemy;
    static DungeonPlayStats& stats() { return BattleContext::stats(); }
};

StatusEffectParam statusParam(StatusEffectType type, uint32_t value = 0, float duration = 10);
/// In their order, as "Poison 12, PowerUp 3".
std::string statusesOf(const AbstractBattleCharacter& character);

}  // namespace vesper
