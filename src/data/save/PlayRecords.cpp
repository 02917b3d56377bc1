/*
 * Holds the counts, quest results and play time that are saved with the player. Play time is the
 * saved total plus the span since `resetStartTime`, which has to run when play begins;
 * `onBeforeSave` moves that span into the total, and must run before the fields are written.
 */
#include "data/save/PlayRecords.h"

#include "app/util/IntegerExtension.h"
#include "data/runtime/DataManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

#include <bit>

namespace vesper {
namespace {

std::string asClock(float totalSeconds) {
    const auto seconds = saturate<int64_t>(totalSeconds);
    // 3725 seconds give 01h02m05s. Hours are not wrapped into days.
    return fmt::format("{:02}h{:02}m{:02}s", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

uint32_t KeyCountDictionary::increment(const std::string& key, uint32_t count) {
    // Summed in 64 bits so that the cap is applied to the true sum and not to one that wrapped.
    const uint64_t sum = uint64_t{getCount(key)} + count;
    return set(key, static_cast<uint32_t>(std::min<uint64_t>(sum, Definitions::maxPresents)));
}

uint32_t KeyCountDictionary::decrement(const std::string& key, uint32_t count) {
    const uint32_t left = IntegerExtension::subtract(getCount(key), count);
    if (left > 0) return set(key, left);
    erase(key);
    return 0;
}

uint32_t QuestCompletion::completedMissionCount() const {
    // With 3 missions this would be binary 111; higher bits are not counted.
    constexpr uint32_t allMissions = (1U << Definitions::maxMissions) - 1;
    return static_cast<uint32_t>(std::popcount(_missions & allMissions));
}

void QuestCompletion::completeMission(uint32_t index, bool completed) {
    _missions = completed ? _missions | getMask(index) : _missions & ~getMask(index);
}

void QuestCompletion::completeMissions(bool completed) {
    for (uint32_t index = 1; index <= Definitions::maxMissions; ++index) completeMission(index, completed);
}

void QuestCompletion::fields(Fields& f) {
    f("_completed", _completed);
    f("_missions", _missions);
}

bool QuestCompletionDictionary::isCompletedTutorials() const {
    return std::ranges::all_of(dataManager().tutorialQuests(),
                               [this](const QuestData* quest) { return isCompleted(quest->key()); });
}

QuestCompletion& QuestCompletionDictionary::update(const std::string& key, bool completed, bool forced) {
    // Without a key the caller gets a spare record, overwritten by the next such call and not
    // entered among the quests.
    if (key.empty()) return _unkept = QuestCompletion(completed);
    QuestCompletion& completion = (*this)[key];
    // A run that was not completed does not undo an earlier completion unless `forced`.
    if (completed || forced) completion.setCompleted(completed);
    return completion;
}

float PlayStats::totalPlayTime() const {
    return _totalPlayTime + static_cast<float>(std::max(engine().clock().time() - _startTime, 0.0));
}

void PlayStats::resetStartTime() {
    _startTime = engine().clock().time();
}

void PlayStats::onBeforeSave() {
    const float before = std::exchange(_totalPlayTime, totalPlayTime());
    // Restarts the span just added, or the next save would count it again. With 100 seconds saved
    // and 30 since the start, the total is now 130.
    resetStartTime();
    logInfo("[PlayTime] {} => {}", asClock(before), asClock(_totalPlayTime));
}

void PlayStats::fields(Fields& f) {
    f("_totalPlayTime", _totalPlayTime);
    f("_totalBedCount", _totalBedCount);
    f("_tarotCount", _tarotCount);
}

}  // namespace vesper
