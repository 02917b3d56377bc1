#pragma once

#include "data/runtime/AbstractLevelBandData.h"
#include "data/runtime/EnemyScript.h"

namespace vesper {

/// An enemy's figures at each level.
class EnemySpecData final : public AbstractLevelBandData<EnemySpecMasterData> {
public:
    float getWaitTime(uint32_t level) const { return getValue(level, &EnemySpecMasterData::waitTime, 0.f); }
    uint32_t getHp(uint32_t level) const { return getValue(level, &EnemySpecMasterData::hp, 1U); }
    uint32_t getPower(uint32_t level) const { return getValue(level, &EnemySpecMasterData::power, 1U); }
    uint32_t getDefence(uint32_t level) const { return getValue(level, &EnemySpecMasterData::defence, 1U); }
    uint32_t getAgility(uint32_t level) const { return getValue(level, &EnemySpecMasterData::agility, 1U); }
    uint32_t getLuck(uint32_t level) const { return getValue(level, &EnemySpecMasterData::luck, 1U); }
    uint32_t getExp(uint32_t level) const { return getValue(level, &EnemySpecMasterData::exp, 0U); }
    uint32_t getMoney(uint32_t level) const { return getValue(level, &EnemySpecMasterData::money, 0U); }
};

/// A kind of enemy, at no level in particular.
class EnemyData : public AbstractRuntimeData {
public:
    explicit EnemyData(const EnemyMasterData& master) : _master(&master) {}

    const EnemyMasterData& master() const { return *_master; }
    const std::string& key() const { return _master->key; }
    const std::string& thumbnail() const { return _master->thumbnail; }
    ElementType element() const { return _master->element(); }
    std::string name() const;
    /// The address of its picture.
    std::string sprite() const;

    const EnemySpecData& spec() const { return _spec; }
    EnemySpecData& spec() { return _spec; }

    /// What it can do and show at any level, with repeats; for loading ahead.
    EnemyActionList allActions() const;
    std::vector<R::Effect> allEffects() const;

private:
    const EnemyMasterData* _master;
    EnemySpecData _spec;
};

}  // namespace vesper
