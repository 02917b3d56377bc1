#pragma once

#include "data/master/DataEnums.h"
#include "data/save/SerializableContainers.h"

// The smaller records that make up `PlayData`.

namespace vesper {

/// How many of each present the player holds, up to the limit. A present that runs out loses its entry.
class KeyCountDictionary : public StringUintDictionary {
public:
    uint32_t getCount(std::string_view key) const { return getOrDefault(key); }
    /// These give the new count.
    uint32_t increment(const std::string& key, uint32_t count);
    uint32_t decrement(const std::string& key, uint32_t count);
};

/// What the player has achieved in one quest. Missions are numbered from 1.
class QuestCompletion {
public:
    QuestCompletion() = default;
    explicit QuestCompletion(bool completed) : _completed(completed) {}

    bool completed() const { return _completed; }
    void setCompleted(bool completed) { _completed = completed; }

    static uint32_t getMask(uint32_t index) { return 1U << ((index - 1) % 32); }
    uint32_t completedMissionCount() const;
    bool isCompletedMission(uint32_t index) const { return (_missions & getMask(index)) != 0; }
    void completeMission(uint32_t index, bool completed = true);
    void completeMissions(bool completed = true);
    void clearMissions() { _missions = 0; }

    void fields(Fields& f);

private:
    bool _completed = false;
    uint32_t _missions = 0;
};

/// By quest key.
class QuestCompletionDictionary : public SerializableDictionary<std::string, QuestCompletion> {
public:
    bool isCompleted(std::string_view key) const { return getOrDefault(key).completed(); }
    /// The opening and every tutorial quest.
    bool isCompletedTutorials() const;
    /// Records the outcome of a run; a completed quest stays so unless `forced`. The record of an empty key is not
    /// kept.
    QuestCompletion& update(const std::string& key, bool completed, bool forced = false);

private:
    QuestCompletion _unkept;
};

/// How much the player has played. Times are seconds of game time.
class PlayStats {
public:
    /// Up to now, and up to the last save.
    float totalPlayTime() const;
    float lastTotalPlayTime() const { return _totalPlayTime; }
    /// When the time not yet saved began.
    float startTime() const { return static_cast<float>(_startTime); }
    void resetStartTime();
    /// Adds the time since the last save to the total.
    void onBeforeSave();

    uint32_t totalBedCount() const { return _totalBedCount; }
    void setTotalBedCount(uint32_t count) { _totalBedCount = count; }
    /// Cards drawn since the last quest began.
    uint32_t tarotCount() const { return _tarotCount; }
    void setTarotCount(uint32_t count) { _tarotCount = count; }

    void fields(Fields& f);

private:
    float _totalPlayTime = 0;
    uint32_t _totalBedCount = 0;
    uint32_t _tarotCount = 0;
    double _startTime = 0;
};

}  // namespace vesper
