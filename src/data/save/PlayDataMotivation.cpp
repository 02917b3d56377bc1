/*
 * Works out motivation on demand from the points at a time stamp and the local clock, so no timer
 * runs. `motivation` and `setMotivation` first let `modifyLastTimeStamp` correct the stamp if the
 * clock went back, while the const countdowns cannot, and allow for it in `elapsedTime`.
 */
#include "app/util/IntegerExtension.h"
#include "app/util/MathUtil.h"
#include "data/runtime/DataManager.h"
#include "data/save/PlayData.h"
#include "engine/scene/Engine.h"

namespace vesper {
namespace {

int64_t localNow() {
    return engine().clock().localTicks();
}

/// Seconds for each point. 0 means that motivation is always full.
uint32_t healInterval() {
    return dataManager().system().master().motivationHealInterval;
}

uint32_t clampToUint(int64_t value) {
    return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, UINT32_MAX));
}

int64_t wholeSeconds(PlayData::Ticks span) {
    return clampToUint(std::chrono::duration_cast<std::chrono::seconds>(span).count());
}

}  // namespace

uint32_t PlayData::maxMotivation() const {
    return playerSpec().calcMotivation(_level);
}

uint32_t PlayData::motivation() {
    const int64_t now = localNow();
    modifyLastTimeStamp(now);
    return calcMotivation(now);
}

void PlayData::setMotivation(uint32_t motivation) {
    const int64_t now = localNow();
    modifyLastTimeStamp(now);
    Ticks waited{0};
    // At 300 seconds a point, 700 seconds waited leave 100 towards the next one. When full, the
    // wait starts afresh. An interval of 0 counts as full, so the remainder is not taken by 0.
    if (calcMotivation(now) < maxMotivation()) {
        waited =
            std::chrono::floor<std::chrono::milliseconds>(calcElapsedTime(now) % std::chrono::seconds(healInterval()));
    }
    _lastTimeStamp = now - waited.count();
    _motivation = std::min(motivation, maxMotivation());
}

float PlayData::motivationRatio() {
    return MathUtil::calcRatio(0U, maxMotivation(), motivation());
}

uint32_t PlayData::restFullMotivationHealTimeSecs() const {
    const int64_t missingPoints = IntegerExtension::subtract(maxMotivation(), _motivation);
    return clampToUint(missingPoints * healInterval() - wholeSeconds(elapsedTime()));
}

uint32_t PlayData::restNextMotivationHealTimeSecs() const {
    const uint32_t untilFull = restFullMotivationHealTimeSecs();
    // With 300 seconds a point, 600 left give 300, where a plain remainder would give 0. An
    // interval of 0 makes `untilFull` 0, which returns before the division.
    return untilFull == 0 ? 0 : (untilFull - 1) % healInterval() + 1;
}

PlayData::Ticks PlayData::elapsedTime() const {
    return calcElapsedTime(std::max(localNow(), _lastSeenTime));
}

uint32_t PlayData::calcMotivation(int64_t now) const {
    if (healInterval() == 0) return maxMotivation();
    return std::min(maxMotivation(), clampToUint(_motivation + wholeSeconds(calcElapsedTime(now)) / healInterval()));
}

void PlayData::modifyLastTimeStamp(int64_t now) {
    // Last seen at 1000 and now 700, the clock went back 300, so a stamp of 900 becomes 600 and
    // 100 ticks stay waited. The inner `max` stops the stamp at 0.
    const int64_t setBack = std::max<int64_t>(std::exchange(_lastSeenTime, now) - now, 0);
    _lastTimeStamp = std::min(std::max(_lastTimeStamp, setBack) - setBack, now);
}

}  // namespace vesper
