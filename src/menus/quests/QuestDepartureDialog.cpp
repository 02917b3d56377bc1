/*
 * Shows what a quest costs and holds, and starts the run once the player confirms. setup() has to
 * come first, since the click handlers read the quest it stores. A departure passes the checks in
 * onClickDeparture() and ends either in a refusal dialog or in depart(), which queues the dungeon
 * scene and takes the motivation. The story switch keeps no state of its own: it reads and changes
 * the set in the player's data.
 */
#include "menus/quests/QuestDepartureDialog.h"

#include "app/scenes/DungeonSceneParam.h"
#include "app/scenes/GameSceneManager.h"
#include "app/util/IntegerExtension.h"
#include "assets/R.h"
#include "data/runtime/DataManager.h"
#include "engine/widgets/Text.h"
#include "menus/missions/MissionDetailScrollView.h"
#include "menus/quests/QuestBattleDetailDialog.h"
#include "menus/quests/QuestElements.h"
#include "ui/base/UIRoot.h"
#include "ui/base/UiUtil.h"

namespace vesper {
namespace {

/// The lowest that the last round's enemy can have; empty when that enemy is not known beforehand.
std::string bossLevel(const QuestData& quest) {
    const QuestRoundData* round = quest.finalRound();
    // The first test also covers a quest without a final round, which would otherwise be read
    // through null.
    if (!round || !dataManager().enemies().contains(round->enemy())) return "";
    return std::to_string(round->level().getMin());
}

}  // namespace

void QuestDepartureDialog::setup(const DungeonData& dungeon, const QuestData& quest) {
    // Only pointers are kept, so the dungeon and the quest must outlive the dialog.
    _dungeon = &dungeon;
    _quest = &quest;
    title()->setText(quest.name());
    _roundText->setText(std::to_string(quest.rounds().size()));
    UiUtil::showNumber(*_motivationText, quest.master().motivation);
    _bossLevelText->setText(bossLevel(quest));
    showQuestElements(quest, *_elementsRoot, _elementPrefab);
    refreshEventSkip();
    _missionView->setup(quest);
    _completedIndicator->setActive(quest.completedMissions());
}

void QuestDepartureDialog::onClickDeparture() {
    // A click during a scene change is dropped, as it would queue the dungeon and pay a second
    // time.
    if (!FrameExclusion::getSharedLock() || GameSceneManager::instance()->isInSceneTransition()) return;
    // The party is checked first, so a player who lacks both a party and motivation is told only
    // about the party.
    if (playData().magics().currentParty().count() == 0) return refuseEmptyParty();
    // Motivation equal to the cost is enough: 10 against a cost of 10 departs.
    if (playData().motivation() < quest().master().motivation) return refuseUnmotivated();
    depart();
}

void QuestDepartureDialog::onClickBattleDetail() {
    if (!FrameExclusion::getSharedLock()) return;
    UiUtil::openChosenDialog<QuestBattleDetailDialog>(*this, *uiRoot(), R::Dialog::QuestBattleDetailDialog, quest());
}

void QuestDepartureDialog::onClickSkipEvent() {
    if (quest().isOpeningOrTutorial()) return;
    R::playSE(R::SE::Common_Select);
    StringHashSet& skipped = playData().eventSkippedQuests();
    // remove() tells whether the key was there, so one call both tests and clears it; only an
    // absent key is added.
    if (!skipped.remove(quest().key())) skipped.add(quest().key());
    refreshEventSkip();
}

void QuestDepartureDialog::fields(Fields& f) {
    AbstractDialog::fields(f);
    f("roundText", _roundText);
    f("motivationText", _motivationText);
    f("bossLevelText", _bossLevelText);
    f("eventSkipRoot", _eventSkipRoot);
    f("eventSkipMark", _eventSkipMark);
    f("elementsRoot", _elementsRoot);
    f("elementPrefab", _elementPrefab);
    f("missionView", _missionView);
    f("completedIndicator", _completedIndicator);
    f("localePrefix", _localePrefix);
}

void QuestDepartureDialog::refreshEventSkip() {
    _eventSkipRoot->setActive(!quest().isOpeningOrTutorial());
    _eventSkipMark->setActive(playData().eventSkippedQuests().contains(quest().key()));
}

void QuestDepartureDialog::refuseEmptyParty() {
    openDialog([this] {
        R::playSE(R::SE::Common_Unavailable);
        return uiRoot()->showInformation(UiUtil::informationText(_localePrefix + "/CanNotDepartureTitle"),
                                         UiUtil::informationText(_localePrefix + "/CanNotDepartureMessage"));
    });
}

void QuestDepartureDialog::refuseUnmotivated() {
    openDialog([this] {
        R::playSE(R::SE::Common_Unavailable);
        return uiRoot()->createDialog<AbstractDialog>(R::Dialog::UnmotivatedDialog);
    });
}

void QuestDepartureDialog::depart() {
    R::playSE(R::SE::Common_Decide);
    GameSceneManager::instance()->addNextScene(R::Scene::Dungeon,
                                               std::make_shared<DungeonSceneParam>(_dungeon, _quest));
    // onClickDeparture() has made sure that the motivation covers the cost, so 12 with a cost of 5
    // leaves 7.
    playData().setMotivation(IntegerExtension::subtract(playData().motivation(), quest().master().motivation));
    // The dialog stays up until the scene changes, and must not accept another departure
    // meanwhile.
    setInteractable(false);
}

}  // namespace vesper
