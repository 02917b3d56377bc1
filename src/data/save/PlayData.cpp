/*
 * Holds the player's saved state and the rules for changing it: level and experience, joined
 * spirits, tarots and medal effects. Many values depend on the level or on completed quests
 * through the tables of `DataManager`, so both the constructor and `afterRead` settle those first
 * and then derive the rest. After a read, `afterRead` drops entries that the tables do not know
 * and brings the numbers back within their limits.
 */
#include "data/save/PlayData.h"

#include "app/util/IntegerExtension.h"
#include "app/util/MathUtil.h"
#include "data/runtime/BattleCharacterSpec.h"
#include "data/runtime/DataManager.h"
#include "data/runtime/UnionRules.h"
#include "engine/scene/Engine.h"

namespace vesper {

PlayData::PlayData(bool isNewData) : _isNewData(isNewData) {
    // The level comes first, since `maxMotivation` depends on it, and the spirits join before the
    // party is set, since `setTypes` leaves out those not held.
    setLevel(playerSpec().master().initialLevel);
    _motivation = maxMotivation();
    refreshMagics();
    _magics.currentParty().setTypes({std::begin(defaultEquippedMagics), std::end(defaultEquippedMagics)});
    resetStartTime();
}

void PlayData::setMoney(uint32_t money) {
    _money = std::min(money, Definitions::maxMoney);
}

void PlayData::setLevel(uint32_t level) {
    _level = std::clamp(level, Definitions::minLevel, Definitions::maxLevel);
    if (isMaxLevel()) _exp = 0;
}

bool PlayData::isMaxLevel() const {
    return _level >= Definitions::maxLevel;
}

uint32_t PlayData::requiredExpToNextLevel() const {
    return playerSpec().exp().getRequiredExpTo(_level + 1, Definitions::minLevel, Definitions::maxLevel);
}

uint32_t PlayData::restExpToNextLevel() const {
    return IntegerExtension::subtract(requiredExpToNextLevel(), _exp);
}

float PlayData::expRatio() const {
    return isMaxLevel() ? 1 : MathUtil::calcRatio(0U, requiredExpToNextLevel(), _exp);
}

bool PlayData::processExp() {
    const uint32_t before = _level;
    // A requirement of 0 ends the loop. If levels 1 and 2 need 100 and 150, 180 experience at
    // level 1 gives level 2 with 80 left over.
    while (const uint32_t required = requiredExpToNextLevel()) {
        if (_exp < required) break;
        _exp -= required;
        setLevel(_level + 1);
    }
    return _level != before;
}

const PlayerSpecData& PlayData::playerSpec() const {
    return dataManager().playerSpec();
}

uint32_t PlayData::maxHp() const {
    return playerSpec().calcHp(_level);
}

uint32_t PlayData::maxMp() const {
    return playerSpec().calcMp(_level);
}

uint32_t PlayData::defence() const {
    return playerSpec().calcDefence(_level);
}

uint32_t PlayData::agility() const {
    return playerSpec().calcAgility(_level);
}

std::shared_ptr<PlayerBattleCharacterSpec> PlayData::createBattleSpec() const {
    auto spec = std::make_shared<PlayerBattleCharacterSpec>();
    spec->setHp(maxHp());
    spec->setMp(maxMp());
    spec->setDefence(defence());
    spec->setAgility(agility());
    return spec;
}

OrderedSet<MagicType> PlayData::getAvailableMagics(bool ignoreJoinedMagics) const {
    OrderedSet<MagicType> types;
    for (const ProgressEventMasterData* row : dataManager().progressEvent().joiningMagics()) {
        const MagicType type = row->maigcType();
        if (type == MagicType::Invalid || (ignoreJoinedMagics && _magics.contains(type))) continue;
        // Several rows may name the same spirit; one whose quest is reached is enough.
        if (hasReached(row->quest)) types.insert(type);
    }
    return types;
}

MagicLocalData* PlayData::joinMagic(MagicType type) {
    if (type == MagicType::Invalid) return nullptr;
    MagicLocalData* magic = getMagic(type);
    // One that has already joined keeps its costume and likability, and is only enabled again.
    if (!magic) magic = &_magics.add(MagicLocalData(type));
    magic->setEnabled(true);
    return magic;
}

void PlayData::joinMagics() {
    // `joinableMagicTypes` leaves out `Invalid`, so `joinMagic` gives no null here. It also leaves
    // out the spirits already held, so that they are not announced again.
    for (const MagicType type : joinableMagicTypes()) joinMagic(type)->setRequireMessageOnJoin(true);
}

void PlayData::refreshMagics() {
    for (const MagicType type : defaultMagics) joinMagic(type);
    for (const MagicType type : availableMagicTypes()) joinMagic(type);
}

const UnionMasterData* PlayData::unionMaster() const {
    return UnionRules::getPreferredUnion(_magics.currentParty().types());
}

uint32_t PlayData::tarotCount() const {
    uint32_t total = 0;
    for (const auto& [type, count] : _tarots) total += count;
    return total;
}

void PlayData::addTarot(TarotType type, uint32_t count) {
    if (type == TarotType::Invalid) return;
    // `count` is capped before the sum, which could otherwise wrap: 4294967295 more on top of 1
    // held would come to 0.
    _tarots.set(type, std::min(std::min(count, Definitions::maxTarots) + getTarotCount(type), Definitions::maxTarots));
}

void PlayData::subtractTarot(TarotType type, uint32_t count) {
    // Strictly more, so that a kind used up is erased and not kept at 0. A kind that is not held
    // takes the second branch too.
    if (getTarotCount(type) > count) {
        _tarots.at(type) -= count;
    } else {
        _tarots.erase(type);
    }
}

void PlayData::consumeTarots() {
    for (const TarotType type : enumValues<TarotType>()) subtractTarot(type, 1);
}

std::vector<const MedalData*> PlayData::medals() const {
    std::vector<const MedalData*> held;
    for (const auto& [key, medal] : dataManager().medals()) held.push_back(&medal);
    return held;
}

uint32_t PlayData::calcIncreaseRate(MedalEffectType type) const {
    uint32_t rate = 0;
    for (const MedalData* medal : medals()) {
        // Rates are added and not compounded: 10 and 20 make 30.
        if (medal->effectType() == type) rate += medal->increaseRate();
    }
    return rate;
}

uint32_t PlayData::calcLikabilityIncreaseRate(MagicType type) const {
    uint32_t rate = 0;
    for (const MedalData* medal : medals()) {
        // `Invalid` as a target stands for every spirit.
        const bool applies = medal->effectTarget() == MagicType::Invalid || medal->effectTarget() == type;
        if (applies && medal->effectType() == MedalEffectType::LikabilityUp) rate += medal->increaseRate();
    }
    return rate;
}

bool PlayData::hasMedal(MedalEffectType type) const {
    return std::ranges::count(medals(), type, &MedalData::effectType) > 0;
}

bool PlayData::skipAds() const {
    return std::ranges::any_of(medals(), &MedalMasterData::skipAds, &MedalData::master);
}

bool PlayData::skipBattle() const {
    return std::ranges::any_of(medals(), &MedalMasterData::skipBattle, &MedalData::master);
}

void PlayData::onBeforeSave() {
    // `_lastSeenTime` is not saved, so a clock that was set back has to be allowed for in the
    // stamp now.
    modifyLastTimeStamp(engine().clock().localTicks());
    _stats.onBeforeSave();
}

void PlayData::fields(Fields& f) {
    f("_version", _version);
    f("_isNewData", _isNewData);
    f("_money", _money);
    f("_level", _level);
    f("_exp", _exp);
    f("_motivation", _motivation);
    f("_lastTimeStamp", _lastTimeStamp);
    f("_magics", _magics);
    f("_presents", _presents);
    f("_questCompletions", _questCompletions);
    f("_eventSkippedQuests", _eventSkippedQuests);
    f("_tarots", _tarots);
    f("_productKeys", _productKeys);
    f("_readInformations", _readInformations);
    f("_tutorial", _tutorial);
    f("_stats", _stats);
}

void PlayData::afterRead() {
    const DataManager& data = dataManager();
    _presents.eraseIf([&](const std::string& key, uint32_t) { return !data.presents().contains(key); });
    _questCompletions.eraseIf([&](const std::string& key, const auto&) { return !data.quests().contains(key); });
    _tarots.eraseIf([](TarotType type, uint32_t count) {
        return type == TarotType::Invalid || enumName(type).empty() || count == 0;
    });

    for (auto& [key, count] : _presents) count = std::min(count, Definitions::maxPresents);
    for (auto& [type, count] : _tarots) count = std::min(count, Definitions::maxTarots);
    setMoney(_money);
    // Goes before the motivation, whose maximum depends on the level. It also clears experience at
    // the top level.
    setLevel(_level);
    _motivation = std::min(_motivation, maxMotivation());
    // On a newly built object `_lastSeenTime` is still 0, so nothing counts as set back, and a
    // stamp from the future becomes the present time.
    modifyLastTimeStamp(engine().clock().localTicks());

    // Works from the quests kept above, so a spirit that the tables bring for a quest already
    // completed joins here.
    refreshMagics();
    resetStartTime();
}

}  // namespace vesper
