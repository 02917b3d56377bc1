#pragma once

#include "data/save/MagicContainer.h"
#include "data/save/PlayRecords.h"

#include <chrono>

namespace vesper {

class MedalData;
class PlayerBattleCharacterSpec;
class PlayerSpecData;
struct UnionMasterData;

/// Everything that the player has and has done. Screens change it and then ask `DataManager` to save. Setters hold
/// their values within the game's limits, and so does reading a save. The tables must be loaded first.
class PlayData {
public:
    using KeyCountDictionary = vesper::KeyCountDictionary;
    using QuestCompletion = vesper::QuestCompletion;
    using QuestCompletionDictionary = vesper::QuestCompletionDictionary;
    using TarotDictionary = SerializableDictionary<TarotType, uint32_t>;
    /// A span of the local clock.
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

    struct Tutorial {
        bool finished = false;

        void fields(Fields& f) { f("finished", finished); }
    };

    static constexpr MagicType defaultMagics[] = {MagicType::Meteor};
    static constexpr MagicType defaultEquippedMagics[] = {MagicType::Meteor};

    /// To be read from a save.
    PlayData() = default;
    /// A player at the very start.
    explicit PlayData(bool isNewData);

    uint32_t version() const { return _version; }
    void setVersion(uint32_t version) { _version = version; }
    /// The opening quest has not been started.
    bool isNewData() const { return _isNewData; }
    void setIsNewData(bool isNewData) { _isNewData = isNewData; }

    uint32_t money() const { return _money; }
    void setMoney(uint32_t money);

    // Level

    uint32_t level() const { return _level; }
    void setLevel(uint32_t level);
    bool isMaxLevel() const;
    /// Towards the next level. It may hold several levels' worth until `processExp`.
    uint32_t exp() const { return _exp; }
    void setExp(uint32_t exp) { _exp = isMaxLevel() ? 0 : exp; }
    uint32_t requiredExpToNextLevel() const;
    uint32_t restExpToNextLevel() const;
    float expRatio() const;
    /// Turns experience into levels, and tells whether there were any.
    bool processExp();

    const PlayerSpecData& playerSpec() const;
    uint32_t maxHp() const;
    uint32_t maxMp() const;
    uint32_t defence() const;
    uint32_t agility() const;
    std::shared_ptr<PlayerBattleCharacterSpec> createBattleSpec() const;

    // Motivation is stored with a time stamp, and comes back with the local clock, also while the game is closed.
    // `now` is in that clock's ticks.

    uint32_t maxMotivation() const;
    uint32_t motivation();
    /// Keeps the time already waited for the next point.
    void setMotivation(uint32_t motivation);
    /// As it was at the time stamp.
    uint32_t lastMotivation() const { return _motivation; }
    bool isMaxMotivation() { return motivation() >= maxMotivation(); }
    float motivationRatio();
    uint32_t restFullMotivationHealTimeSecs() const;
    uint32_t restNextMotivationHealTimeSecs() const;
    Ticks elapsedTime() const;
    Ticks calcElapsedTime(int64_t now) const { return Ticks(now - _lastTimeStamp); }
    uint32_t calcMotivation(int64_t now) const;
    /// Moves the time stamp along with a clock that was set back, so that the time already waited still counts. How
    /// long a closed game had waited is unknown: a saved time stamp that lies in the future becomes `now`.
    void modifyLastTimeStamp(int64_t now);

    // Spirits

    MagicContainer& magics() { return _magics; }
    const MagicContainer& magics() const { return _magics; }
    /// Null until it has joined.
    MagicLocalData* getMagic(MagicType type) const { return _magics.get(type); }
    /// The spirits that the story has brought so far.
    OrderedSet<MagicType> getAvailableMagics(bool ignoreJoinedMagics) const;
    OrderedSet<MagicType> availableMagicTypes() const { return getAvailableMagics(false); }
    OrderedSet<MagicType> joinableMagicTypes() const { return getAvailableMagics(true); }
    /// Null for `Invalid`.
    MagicLocalData* joinMagic(MagicType type);
    /// Joins the joinable spirits, to be announced.
    void joinMagics();
    /// Joins and enables every spirit that the player should have, unannounced.
    void refreshMagics();
    /// The current party's union, or null.
    const UnionMasterData* unionMaster() const;
    /// Every spirit can wear every costume.
    std::vector<CostumeType> getAvailableCostumes(MagicType /*type*/) const { return enumValues<CostumeType>(); }
    bool checkAvailableCostume(MagicType /*type*/, CostumeType /*costume*/) const { return true; }

    // Progress

    QuestCompletionDictionary& questCompletions() { return _questCompletions; }
    const QuestCompletionDictionary& questCompletions() const { return _questCompletions; }
    /// Whether a row that waits for that quest applies. One that names none applies from the start.
    bool hasReached(std::string_view questKey) const {
        return questKey.empty() || _questCompletions.isCompleted(questKey);
    }
    StringHashSet& eventSkippedQuests() { return _eventSkippedQuests; }
    Tutorial& tutorial() { return _tutorial; }
    /// The news that has been read, as "project/id".
    StringHashSet& readInformations() { return _readInformations; }

    // Belongings

    KeyCountDictionary& presents() { return _presents; }
    const KeyCountDictionary& presents() const { return _presents; }

    const TarotDictionary& tarots() const { return _tarots; }
    uint32_t getTarotCount(TarotType type) const { return _tarots.getOrDefault(type); }
    uint32_t tarotCount() const;
    void addTarot(TarotType type, uint32_t count);
    void subtractTarot(TarotType type, uint32_t count);
    /// Uses up one card of each kind, as a run does.
    void consumeTarots();
    void clearTarots() { _tarots.clear(); }

    // Medals. Every one in the table is held; rates are percentages.

    std::vector<const MedalData*> medals() const;
    /// Kept with the save, but without effect.
    StringHashSet& productKeys() { return _productKeys; }
    uint32_t calcIncreaseRate(MedalEffectType type) const;
    uint32_t expIncreaseRate() const { return calcIncreaseRate(MedalEffectType::ExpUp); }
    uint32_t moneyIncreaseRate() const { return calcIncreaseRate(MedalEffectType::OrbUp); }
    uint32_t calcLikabilityIncreaseRate(MagicType type) const;
    bool hasMedal(MedalEffectType type) const;
    bool hasExpUpMedal() const { return hasMedal(MedalEffectType::ExpUp); }
    bool hasMoneyUpMedal() const { return hasMedal(MedalEffectType::OrbUp); }
    bool skipAds() const;
    bool skipBattle() const;

    PlayStats& stats() { return _stats; }
    void resetStartTime() { _stats.resetStartTime(); }
    void onBeforeSave();

    void fields(Fields& f);
    /// Brings a save into line with the tables and the limits.
    void afterRead();

private:
    uint32_t _version = 0;
    bool _isNewData = false;
    uint32_t _money = 0;
    uint32_t _level = 1;
    uint32_t _exp = 0;
    uint32_t _motivation = 0;
    int64_t _lastTimeStamp = 0;
    /// The clock at the last look, which shows how far it has been set back since. Not saved.
    int64_t _lastSeenTime = 0;
    MagicContainer _magics;
    KeyCountDictionary _presents;
    QuestCompletionDictionary _questCompletions;
    StringHashSet _eventSkippedQuests;
    TarotDictionary _tarots;
    StringHashSet _productKeys;
    StringHashSet _readInformations;
    Tutorial _tutorial;
    PlayStats _stats;
};

}  // namespace vesper
