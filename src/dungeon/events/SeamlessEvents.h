#pragma once

#include "app/tasks/Task.h"
#include "data/runtime/QuestEventData.h"

#include <deque>

namespace vesper {

class DungeonScene;
class QuestData;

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

/// The events and guides that wait for a moment of the quest's battles. Each fires once in a scene, and those that
/// have fired are played one after another.
class SeamlessEvents {
public:
    explicit SeamlessEvents(DungeonScene& scene) : _scene(scene) {}

    void arm(const QuestData& quest);

    SeamlessEventStats& stats() { return _seamlessEventStats; }

    /// Reports a moment. False when no row has fired, or an event was waiting already.
    bool applySeamlessEvents(SeamlessEventTiming timing, uint32_t round, uint32_t count);
    /// Applies the guides of the fired rows, up to the first that has an event, which then waits to be played.
    bool applyDelayedSeamlessEvents();
    /// Reports the quest's start, unless a round is over already.
    void reportStart();
    /// Whether an event is waiting afterwards.
    bool applySeamlessEventAfterAction();
    void onEncourage();
    TaskPtr createWaitForEndOfSeamlessEvent();

private:
    DungeonScene& _scene;
    SeamlessEventStats _seamlessEventStats;
    std::vector<const SeamlessEventData*> _seamlessEvents;
    std::deque<const SeamlessEventData*> _delayedSeamlessEvents;
};

}  // namespace vesper
