/*
 * Pays out a run and plays the result in two phases, experience first and then missions. setup()
 * changes the player's money and experience at once, so the first phase only animates what has
 * been paid, while the second records completion and missions as it goes. Each phase ends in its
 * skipApply method, guarded by a flag, so the routine and a tap reach the same final state. The
 * second of these also finishes the run and saves, which is why it has to come last.
 */
#include "menus/quests/QuestResultDialog.h"

#include "app/services/AnalyticsUtil.h"
#include "app/util/MathUtil.h"
#include "assets/R.h"
#include "data/runtime/DataManager.h"
#include "dungeon/DungeonScene.h"
#include "dungeon/results/RunResults.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "menus/missions/MissionDetailScrollView.h"
#include "menus/status/MyStatusDialog.h"
#include "ui/base/UIParts.h"
#include "ui/base/UIRoot.h"
#include "ui/base/UiUtil.h"
#include "ui/effects/Gauge.h"

namespace vesper {
namespace {

constexpr float secondsBeforeStamp = 0.5f;

// Without a run the answer is false, so it has to be asked before finishRun(), which may drop the
// run.
bool wereBattlesSkipped() {
    const std::shared_ptr<DungeonPlayData>& run = dataManager().dungeonPlayData();
    return run && run->skipped();
}

}  // namespace

void QuestResultDialog::setup(Param param) {
    _param = std::move(param);
    PlayData& player = playData();
    // Read before processExp(), which may raise the level.
    const uint32_t lastLevel = player.level();
    // Has to be decided here, because the second phase records this run's completion and the quest
    // would then no longer look new.
    _isFirstCompleted = _param.completed && !player.questCompletions().isCompleted(quest().key());

    changeSkin(_param.completed);
    _name->setText(quest().name());
    // Set before the experience is paid and finished at once, so that the later animation starts
    // from the old ratio.
    _expGauge->setValue(player.expRatio());
    _expGauge->finish();
    setupMissions();

    player.setMoney(player.money() + showMoney());
    player.setExp(player.exp() + showExp());
    if (player.processExp()) _levelUpParam = LevelUpParam{lastLevel, player.level()};
}

// Stops the animation wherever it stands and brings the experience to its end. A level-up not yet
// shown is opened, and the missions wait until it closes; otherwise they are applied at once. A
// tap after the level-up was shown therefore goes straight to the end.
void QuestResultDialog::skip() {
    stopAllRoutines();
    skipApplyExp();
    if (const Ref<AbstractDialog> levelUp = showLevelUpDialog()) {
        // The restarted routine passes over the experience, as _fixedExp is set by now, and plays
        // only the missions.
        levelUp->actionOnClosed().add(this, [this] { startRoutine(coApply()); });
        return;
    }
    skipApplyQuestCompletion();
    enableButtons(true);
}

void QuestResultDialog::onClickExternal() {
    // Skipping stops every routine, and opening and closing are routines too.
    if (opened() && !closing()) skip();
}

void QuestResultDialog::applyReward(const MissionData& mission) {
    PlayData& player = playData();
    if (mission.rewardType() == MissionRewardType::Money) {
        player.setMoney(player.money() + mission.rewardCount());
    } else if (mission.rewardType() == MissionRewardType::Present &&
               dataManager().presents().contains(mission.presentKey())) {
        player.presents().increment(mission.presentKey(), mission.rewardCount());
    }
}

void QuestResultDialog::fields(Fields& f) {
    AbstractCommonSimpleDialog::fields(f);
    f("name", _name);
    f("money", _money);
    f("bonusMoneyRoot", _bonusMoneyRoot);
    f("bonusMoney", _bonusMoney);
    f("expGauge", _expGauge);
    f("gotExp", _gotExp);
    f("gotBonusExpRoot", _gotBonusExpRoot);
    f("gotBonusExp", _gotBonusExp);
    f("missionView", _missionView);
    f("completedIndicator", _completedIndicator);
    f("completedSkin", _completedSkin);
    f("failedSkin", _failedSkin);
}

void QuestResultDialog::onStart() {
    AbstractCommonSimpleDialog::onStart();
    title()->setText(UiUtil::informationText("dialog/questResult/Title"));
    enableButtons(false);
}

void QuestResultDialog::onOpened() {
    AbstractCommonSimpleDialog::onOpened();
    startRoutine(coApply());
}

void QuestResultDialog::changeSkin(bool completed) {
    // Hiding comes first, so that a part listed in both skins ends up shown.
    for (const Ref<UIParts>& part : completed ? _failedSkin : _completedSkin) part->hide();
    for (const Ref<UIParts>& part : completed ? _completedSkin : _failedSkin) part->show();
}

void QuestResultDialog::setupMissions() {
    _missionView->setup(quest());
    _completedIndicator->setActive(quest().completedMissions());
}

uint32_t QuestResultDialog::showMoney() {
    const uint32_t bonus = MathUtil::multiplyByPercentage(_param.money, playData().moneyIncreaseRate());
    const uint32_t total = _param.money + bonus;
    // The main number already contains the bonus: 200 with a bonus of 20 shows 220, and 20 beside
    // it. showExp() does the same.
    UiUtil::showNumber(*_money, total);
    UiUtil::showNumber(*_bonusMoney, bonus);
    _bonusMoneyRoot->setActive(playData().hasMoneyUpMedal());
    return total;
}

uint32_t QuestResultDialog::showExp() {
    const uint32_t bonus = MathUtil::multiplyByPercentage(_param.exp, playData().expIncreaseRate());
    const uint32_t total = _param.exp + bonus;
    _gotExp->setText("+" + std::to_string(total));
    UiUtil::showNumber(*_gotBonusExp, bonus);
    _gotBonusExpRoot->setActive(playData().hasExpUpMedal());
    return total;
}

void QuestResultDialog::enableButtons(bool enabled) {
    frame()->canvasGroup()->setInteractable(enabled);
    frame()->canvasGroup()->setBlocksRaycasts(enabled);
}

Routine QuestResultDialog::coApply() {
    if (_fixedExp && _fixedQuestCompletion) co_return;
    enableButtons(false);
    co_yield coApplyExp();
    co_yield coApplyQuestCompletion();
    enableButtons(true);
}

Routine QuestResultDialog::coApplyExp() {
    if (_fixedExp) co_return;
    const uint32_t levelsGained = _levelUpParam ? _levelUpParam->currentLevel - _levelUpParam->lastLevel : 0;
    // The gauge fills once for each level and restarts at zero. From level 4 to 6 it fills twice,
    // then moves to the ratio within level 6.
    for (uint32_t i = 0; i < levelsGained; ++i) {
        co_yield coMoveGauge(1);
        _expGauge->setValue(0);
        _expGauge->finish();
    }
    co_yield coMoveGauge(playData().expRatio());
    skipApplyExp();

    const Ref<AbstractDialog> levelUp = showLevelUpDialog();
    // The reference turns null when the dialog is destroyed, which ends the wait. It is null from
    // the start without a level-up, and then there is no wait.
    co_yield WaitUntil{[levelUp] { return !levelUp; }};
}

Routine QuestResultDialog::coMoveGauge(float value) {
    _expGauge->setValue(value);
    co_yield WaitUntil{[this] { return _expGauge->finished(); }};
}

void QuestResultDialog::skipApplyExp() {
    if (std::exchange(_fixedExp, true)) return;
    _expGauge->setValue(playData().expRatio());
    _expGauge->finish();
}

Ref<AbstractDialog> QuestResultDialog::showLevelUpDialog() {
    // Taking the value out leaves nothing for a second call, so the routine and skip() cannot both
    // show the level-up.
    const std::optional<LevelUpParam> levelUp = std::exchange(_levelUpParam, std::nullopt);
    if (!levelUp) return nullptr;
    R::playSE(R::SE::Result_LevelUp);
    const auto status = uiRoot()->createDialog<MyStatusDialog>(R::Dialog::MyStatusDialog);
    status->setup(levelUp->lastLevel);
    return status;
}

Routine QuestResultDialog::coApplyQuestCompletion() {
    if (_fixedQuestCompletion) co_return;
    // A run with skipped battles earns no missions; its completion is recorded in
    // skipApplyQuestCompletion().
    if (!wereBattlesSkipped()) {
        playData().questCompletions().update(quest().key(), _param.completed);
        for (const MissionData& mission : quest().missions()) {
            if (!isNewlyAchieved(mission)) continue;
            co_yield WaitSeconds{secondsBeforeStamp};
            // Recorded and paid without a pause in between, before the stamp is played. A tap can
            // stop the routine only at a wait, so each mission is then either fully done or still
            // left for skipApplyQuestCompletion().
            completeMission(mission);
            if (const Ref<MissionDetailCell> cell = _missionView->getCell(&mission)) cell->complete();
        }
        co_yield WaitUntil{[this] { return !_missionView->isStamping(); }};
    }
    skipApplyQuestCompletion();
}

// Applies whatever the routine has not. After a full animation the loop finds no newly achieved
// mission, so no second stamp sounds; after a tap it completes the remaining ones together.
void QuestResultDialog::skipApplyQuestCompletion() {
    if (std::exchange(_fixedQuestCompletion, true)) return;
    playData().questCompletions().update(quest().key(), _param.completed);

    bool stamped = false;
    for (const MissionData& mission : quest().missions()) {
        if (wereBattlesSkipped() || !isNewlyAchieved(mission)) continue;
        completeMission(mission);
        stamped = true;
    }
    if (stamped) R::playSE(R::SE::Result_Stamp);
    _missionView->refreshCells();

    // The indicator still shows the state from setup(), so this holds only when this run achieved
    // the last open mission.
    const bool finishedMissions = !_completedIndicator->activeSelf() && quest().completedMissions();
    if (finishedMissions) {
        R::playSE(R::SE::Home_Fortune);
        _completedIndicator->setActive(true);
    }

    // The run is finished before saving, so that the save holds the rewards and the end of the run
    // together.
    finishRun();
    dataManager().save();
    if (_isFirstCompleted) AnalyticsUtil::Quest_FirstCompleted(quest().key());
    if (finishedMissions) AnalyticsUtil::Quest_CompletedMissions(quest().key());
}

bool QuestResultDialog::isNewlyAchieved(const MissionData& mission) const {
    // This test keeps a mission from being paid twice, since completeMission() records it before
    // the reward.
    if (playData().questCompletions().getOrDefault(quest().key()).isCompletedMission(mission.index())) return false;
    return DungeonScene::current()->results().checkCompletedMission(mission, _param.completed);
}

void QuestResultDialog::completeMission(const MissionData& mission) {
    playData().questCompletions().update(quest().key(), _param.completed).completeMission(mission.index());
    applyReward(mission);
}

void QuestResultDialog::finishRun() {
    DungeonScene::current()->results().processOnExit(_param.completed, _isFirstCompleted);

    const QuestEventData* postEvent = quest().postEvent();
    // A skipped story still leads to the ending, and the run is kept until that has been seen.
    const bool skipsEvents =
        postEvent && !postEvent->hasEnding() && playData().eventSkippedQuests().contains(quest().key());
    // Only a won run whose closing event is still to be played is kept. A lost run is dropped even
    // if the quest has such an event.
    if (!_param.completed || !postEvent || skipsEvents) {
        dataManager().setDungeonPlayData(nullptr);
    } else if (_isFirstCompleted) {
        // The quest counts as completed only once its closing scene has been seen; the dungeon records it then.
        playData().questCompletions().update(quest().key(), false, true);
    }
}

}  // namespace vesper
