#pragma once

#include "dungeon/results/LikabilityPoints.h"

#include "engine/core/Ref.h"

#include <functional>

namespace vesper {

class DungeonScene;
class MissionData;
class QuestResultDialog;
struct AbstractSceneParam;

/// The end of a run: its two result dialogs, the closing of its record, and the way back to the world map.
class RunResults {
public:
    using Callback = std::function<void()>;

    explicit RunResults(DungeonScene& scene) : _scene(scene) {}

    /// Whether this run achieves the mission; `completed` is whether it reached the goal.
    bool checkCompletedMission(const MissionData& mission, bool completed) const;
    LikabilityPoints calcLikabilityPoints(bool isGoal) const;

    /// The likability, unless the battles were skipped, and then the quest result, whose OK calls `callback`.
    void openResultDialog(bool isGoal, Callback callback);
    /// The results of a defeat or a retreat, and then the world map.
    void openFailedResult();
    Ref<QuestResultDialog> createQuestResultDialog(bool isGoal, Callback callback);

    /// Uses up the tarot cards and lets new spirits join, once however often it is called.
    void processOnExit(bool isGoal, bool isFirst);
    /// Closes the run, removes its record and saves. The caller changes the scene.
    void onExitDungeon(bool isGoal);
    /// `onExitDungeon`, and on to the world map.
    void leaveToWorldMap(bool isGoal);

private:
    DungeonScene& _scene;
    Ref<QuestResultDialog> _questResult;
    std::shared_ptr<AbstractSceneParam> _worldMapSceneParam;
};

}  // namespace vesper
