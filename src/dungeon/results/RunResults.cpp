/*
 * Leads from the end of a run to the world map. The likability dialog opens the quest result, and
 * the OK of that one calls back to the code that leaves. Leaving settles the run's record, drops
 * it, notes the quest's completion and saves, in that order, before the next scene is added.
 */
#include "dungeon/results/RunResults.h"

#include "app/scenes/GameSceneManager.h"
#include "app/scenes/WorldMapSceneParam.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "data/runtime/DataManager.h"
#include "dungeon/DungeonScene.h"
#include "dungeon/results/Missions.h"
#include "dungeon/stage/DungeonUIRoot.h"
#include "engine/scene/Engine.h"
#include "menus/quests/QuestResultDialog.h"
#include "spirits/likability/LikabilityResultDialog.h"

namespace vesper {

bool RunResults::checkCompletedMission(const MissionData& mission, bool completed) const {
    RunOutcome outcome{.completed = completed};
    // Without a player both ratios stay 0, so missions that ask for some HP or MP left are not
    // achieved.
    if (const Ref<PlayerBattleCharacter> player = _scene.player()) {
        outcome.hpRatio = player->hpRatio();
        outcome.mpRatio = player->mpRatio();
    }
    return isMissionAchieved(mission.type(), mission.value(), _scene.run(), outcome);
}

LikabilityPoints RunResults::calcLikabilityPoints(bool isGoal) const {
    // The qualifier is needed, because the member of the same name hides the free function.
    return vesper::calcLikabilityPoints(_scene.run(), isGoal);
}

void RunResults::openResultDialog(bool isGoal, Callback callback) {
    // The dialogs run at normal speed, whatever time scale the battles left behind.
    engine().clock().setTimeScale(1);
    if (_scene.run().skipped()) {
        createQuestResultDialog(isGoal, std::move(callback));
        return;
    }

    const auto likability = _scene.uiRoot()->createDialog<LikabilityResultDialog>(R::Dialog::LikabilityResultDialog);
    // Only OK leads on, so nothing else may close either dialog.
    likability->setClosable(false);
    likability->setup(calcLikabilityPoints(isGoal));
    likability->actionOnOk().add([this, likability, isGoal, callback = std::move(callback)] {
        // Opening the quest result pays the rewards, so a second tap must not open another.
        if (_questResult) return false;
        // The likability dialog is closed once the quest result has opened over it, so that the
        // stage does not show in between. By then it may be gone, hence the test.
        createQuestResultDialog(isGoal, callback)->actionOnOpened().add([likability] {
            if (likability) likability->close(true);
        });
        return false;
    });
}

void RunResults::openFailedResult() {
    openResultDialog(false, [this] { leaveToWorldMap(false); });
}

Ref<QuestResultDialog> RunResults::createQuestResultDialog(bool isGoal, Callback callback) {
    DungeonPlayData& run = _scene.run();
    // Storing the dialog here is also what makes the likability's OK ignore a second tap.
    _questResult = _scene.uiRoot()->createDialog<QuestResultDialog>(R::Dialog::QuestResultDialog);
    _questResult->setClosable(false);
    _questResult->setup({
        .dungeon = &_scene.dungeon(),
        .quest = &_scene.quest(),
        .completed = isGoal,
        .money = run.money(),
        .exp = run.exp(),
        .stats = run.stats(),
    });
    if (callback) {
        // The dialog stays until the scene changes or the story takes the stage.
        _questResult->actionOnOk().add([dialog = _questResult, callback = std::move(callback)] {
            // Input goes off before the callback runs, so that a second tap cannot call it again.
            dialog->setInteractable(false);
            callback();
            return false;
        });
    }
    return _questResult;
}

void RunResults::processOnExit(bool isGoal, bool isFirst) {
    // The param is prepared before the check on the record below, so it is set even when the run
    // has already been settled.
    if (isGoal && isFirst && dataManager().progressEvent().requireReview(_scene.quest().key())) {
        const auto param = std::make_shared<WorldMapSceneParam>();
        param->requireReview = true;
        _worldMapSceneParam = param;
    }

    const std::shared_ptr<DungeonPlayData>& run = dataManager().dungeonPlayData();
    // The completed flag, set as the last step below, is what makes a repeated call harmless:
    // tarots are not consumed twice.
    if (!run || run->completed()) return;
    playData().consumeTarots();
    playData().joinMagics();
    run->resetRewards();
    run->setCompleted(true);
}

void RunResults::onExitDungeon(bool isGoal) {
    _scene.setInteractable(false, false);
    // This needs the record, so it must come before the record is removed.
    processOnExit(isGoal, !_scene.completedOnStart());
    dataManager().setDungeonPlayData(nullptr);
    playData().questCompletions().update(_scene.quest().key(), isGoal);
    // Saving comes last, so that the removed record and the updated completion are both in the
    // save.
    dataManager().save();
}

void RunResults::leaveToWorldMap(bool isGoal) {
    onExitDungeon(isGoal);
    // The param is null unless `processOnExit` has prepared one.
    GameSceneManager::instance()->addNextScene(R::Scene::WorldMap, _worldMapSceneParam);
}

}  // namespace vesper
