#pragma once

#include "app/tasks/Task.h"
#include "data/runtime/QuestEventData.h"

namespace vesper {

class DungeonScene;

/// What has happened in the current round. A flag says that its count has grown since it was last reported.
struct SeamlessEventStats {
    uint32_t playerActionCountInRound = 0;
    uint32_t enemyActionCountInRound = 0;
    uint32_t tensionCount = 0;
    uint32_t coolDownCount = 0;
    bool hasPlayerAction = false;
    bool hasEnemyAction = false;
    bool hasCoolDown = false;

    void reset() { *this = {}; }
};

/// The events and guides that wait for a moment of the quest's battles.
class SeamlessEvents {
public:
    explicit SeamlessEvents(DungeonScene& scene);

    SeamlessEventStats& stats() { return _stats; }

    bool applySeamlessEvents(SeamlessEventTiming timing, uint32_t round, uint32_t count);
    /// Whether an event is waiting afterwards.
    bool applySeamlessEventAfterAction();
    void onEncourage();
    TaskPtr createWaitForEndOfSeamlessEvent();

private:
    SeamlessEventStats _stats;
};

}  // namespace vesper
