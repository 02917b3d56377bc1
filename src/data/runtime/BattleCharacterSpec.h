/*
 * Provides the figures with which the player and the enemies enter a battle, behind one interface
 * for what both sides share: HP, defence and agility. The player's spec simply stores numbers that
 * setters fill in. An enemy's spec stores a level and a pointer to the enemy's data, and works its
 * figures out from them at each call.
 */
#pragma once

#include "data/master/QuestTable.h"
#include "data/runtime/EnemyData.h"

namespace vesper {

/// The figures that anyone brings to a battle, before status effects and bonuses.
class IBattleCharacterSpec {
public:
    // Declaring the copy constructor suppresses the implicit default constructor, so it is spelled
    // out for the derived classes.
    IBattleCharacterSpec() = default;
    IBattleCharacterSpec(const IBattleCharacterSpec&) = default;
    IBattleCharacterSpec& operator=(const IBattleCharacterSpec&) = default;
    virtual ~IBattleCharacterSpec() = default;

    /// The maximum.
    virtual uint32_t hp() const = 0;
    virtual uint32_t defence() const = 0;
    virtual uint32_t agility() const = 0;
};

/// The player's figures, from `PlayData::createBattleSpec`.
class PlayerBattleCharacterSpec final : public IBattleCharacterSpec {
public:
    uint32_t hp() const override { return _hp; }
    // Not part of the interface, as enemies have no MP.
    uint32_t mp() const { return _mp; }
    uint32_t defence() const override { return _defence; }
    uint32_t agility() const override { return _agility; }

    void setHp(uint32_t hp) { _hp = hp; }
    void setMp(uint32_t mp) { _mp = mp; }
    void setDefence(uint32_t defence) { _defence = defence; }
    void setAgility(uint32_t agility) { _agility = agility; }

private:
    // All four figures start at 1 and keep that value until their setter is called; the setters
    // store what they get without a range check.
    uint32_t _hp = 1;
    uint32_t _mp = 1;
    uint32_t _defence = 1;
    uint32_t _agility = 1;
};

/// An enemy at one level.
class EnemyBattleCharacterSpec final : public IBattleCharacterSpec {
public:
    /// These draw a level, and give null for an unknown enemy.
    static std::shared_ptr<EnemyBattleCharacterSpec> create(const QuestRoundMasterData& round);
    static std::shared_ptr<EnemyBattleCharacterSpec> create(const QuestEncounterMasterData& encounter);
    static std::shared_ptr<EnemyBattleCharacterSpec> create(std::string_view key, const RandomLevelParam& levelParam,
                                                            bool isSpecialBoss);

    // Public because make_shared calls it. Used directly, it takes the level as given and leaves
    // the special boss flag false.
    EnemyBattleCharacterSpec(const EnemyData& data, uint32_t level);

    const EnemyData& data() const { return *_data; }
    const EnemyMasterData& master() const { return _data->master(); }
    /// Null for an enemy without bands; the next one also in the last band.
    const EnemySpecMasterData* currentSpecMaster() const { return _bands.current; }
    const EnemySpecMasterData* nextSpecMaster() const { return _bands.next; }

    std::string name() const { return _data->name(); }
    std::string sprite() const { return _data->sprite(); }
    const std::string& thumbnail() const { return _data->thumbnail(); }
    ElementType element() const { return _data->element(); }
    /// The keys of its first action group and of its common branch group.
    std::string state() const { return _bands.current ? _bands.current->state : std::string(); }
    // Empty, like state(), when the enemy has no bands, so callers need no null check for these
    // two.
    std::string branch() const { return _bands.current ? _bands.current->branch : std::string(); }

    uint32_t level() const { return _level; }
    // This and the figures below are computed from the enemy's data at each call. They agree with
    // one another because `_level` has no setter.
    float waitTime() const { return _data->spec().getWaitTime(_level); }
    uint32_t hp() const override { return _data->spec().getHp(_level); }
    uint32_t power() const { return _data->spec().getPower(_level); }
    uint32_t defence() const override { return _data->spec().getDefence(_level); }
    uint32_t agility() const override { return _data->spec().getAgility(_level); }
    uint32_t luck() const { return _data->spec().getLuck(_level); }
    uint32_t exp() const { return _data->spec().getExp(_level); }
    uint32_t money() const { return _data->spec().getMoney(_level); }

    bool isSpecialBoss() const { return _isSpecialBoss; }
    void setIsSpecialBoss(bool isSpecialBoss) { _isSpecialBoss = isSpecialBoss; }

private:
    // Not owned: the enemy's data must outlive this spec.
    const EnemyData* _data;
    uint32_t _level;
    // Matches `_level` from construction on. With sorted bands at levels 1 and 10, level 5 gives
    // band 1 as current and band 10 as next; level 12 gives band 10 and no next.
    EnemySpecData::PreferredBand _bands;
    bool _isSpecialBoss = false;
};

}  // namespace vesper
