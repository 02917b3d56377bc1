/*
 * Names the fields of a run's statistics for the save, and answers the questions that need more
 * than one counter. Magics and enemies sit in dictionaries, where a record can be added when it is
 * first asked for. Totals are summed anew at each call, so no stored total has to be kept in step.
 * After a read, `afterRead` drops entries under the invalid magic type or under an enemy key that
 * the tables lack.
 */
#include "data/save/DungeonPlayStats.h"

#include "data/runtime/DataManager.h"

namespace vesper {

void DungeonPlayStats::ActivityCounter::fields(Fields& f) {
    f("magic", magic);
    f("union", unionCount);
    f("coolDown", coolDown);
}

void DungeonPlayStats::HitCounter::fields(Fields& f) {
    f("magicHit", magicHit);
    f("magicMiss", magicMiss);
    f("attackCritical", attackCritical);
    f("attackUncritical", attackUncritical);
    f("advantageMagic", advantageMagic);
}

void DungeonPlayStats::DamageCounter::fields(Fields& f) {
    f("hp", hp);
    f("hpCount", hpCount);
}

void DungeonPlayStats::ActionDamage::fields(Fields& f) {
    f("wand", wand);
    f("union", unionDamage);
}

// A category other than `Buff` and `Debuff` gives the sum: with buff 2 and debuff 3, `Invalid`
// reads 5.
uint32_t DungeonPlayStats::StatusEffectCounter::operator[](StatusEffectCategory category) const {
    if (category == StatusEffectCategory::Buff) return buff;
    return category == StatusEffectCategory::Debuff ? debuff : buff + debuff;
}

// Another category changes nothing, since a sum could not be split back into two counts.
void DungeonPlayStats::StatusEffectCounter::set(StatusEffectCategory category, uint32_t count) {
    if (category == StatusEffectCategory::Buff) buff = count;
    if (category == StatusEffectCategory::Debuff) debuff = count;
}

void DungeonPlayStats::StatusEffectCounter::fields(Fields& f) {
    f("buff", buff);
    f("debuff", debuff);
}

void DungeonPlayStats::BossFinish::fields(Fields& f) {
    f("union", unionFinish);
    f("advantageUnion", advantageUnion);
    f("poison", poison);
    f("maxTension", maxTension);
}

void DungeonPlayStats::Likability::fields(Fields& f) {
    f("addition", addition);
}

void DungeonPlayStats::Magic::fields(Fields& f) {
    f("damage", damage);
    enumByName(f, "_typeString", _type);
}

void DungeonPlayStats::Enemy::fields(Fields& f) {
    f("kill", kill);
    f("_key", _key);
}

// `Invalid` passes through to both operators, so it gives the sum of all four counts.
uint32_t DungeonPlayStats::getStatusEffectTotalCount(StatusEffectCategory category) const {
    return _playerStatusEffectCounter[category] + _enemyStatusEffectCounter[category];
}

// `orCreate` matters only when the search fails, so an existing record keeps its damage.
DungeonPlayStats::Magic* DungeonPlayStats::getMagic(MagicType type, bool orCreate) {
    Magic* magic = _magics.find(type);
    return magic || !orCreate ? magic : &_magics.add(type, Magic(type));
}

// A new key is not checked against the tables here, only in `afterRead`.
DungeonPlayStats::Enemy* DungeonPlayStats::getEnemy(const std::string& key, bool orCreate) {
    Enemy* enemy = _enemies.find(key);
    return enemy || !orCreate ? enemy : &_enemies.add(key, Enemy(key));
}

uint32_t DungeonPlayStats::getTotalEnemyKillCount() const {
    uint32_t total = 0;
    for (const auto& [key, enemy] : _enemies) total += enemy.kill;
    return total;
}

uint32_t DungeonPlayStats::getTensionTotalCount() const {
    uint32_t total = 0;
    for (const auto& [tension, count] : _tensionCounter) total += count;
    return total;
}

uint32_t DungeonPlayStats::addTensionCount(uint32_t tension) {
    // Counted tensions run from 1 to `maxTension`. Returning first keeps others out of the
    // dictionary, and so out of `getTensionTotalCount`.
    if (tension == 0 || tension > Definitions::maxTension) return 0;
    return ++_tensionCounter[tension];
}

void DungeonPlayStats::fields(Fields& f) {
    f("_activityCounter", _activityCounter);
    f("_tensionCounter", _tensionCounter);
    f("_hitCounter", _hitCounter);
    f("_playerTotalDamage", _playerTotalDamage);
    f("_playerTotalHeal", _playerTotalHeal);
    f("_maxActionDamage", _maxActionDamage);
    f("_playerStatusEffectCounter", _playerStatusEffectCounter);
    f("_enemyStatusEffectCounter", _enemyStatusEffectCounter);
    f("_sentPoison", _sentPoison);
    f("_bossFinish", _bossFinish);
    f("_likability", _likability);
    f("_magics", _magics);
    f("_enemies", _enemies);
}

void DungeonPlayStats::afterRead() {
    _magics.erase(MagicType::Invalid);
    // Needs the enemy tables to be loaded first. A dropped record takes its kills out of
    // `getTotalEnemyKillCount` too.
    _enemies.eraseIf([](const std::string& key, const Enemy&) { return !dataManager().enemies().contains(key); });
}

}  // namespace vesper
