/*
 * Lists the quests of a dungeon that can be played now and leads from a chosen one to its
 * departure dialog. setup() stores the dungeon and fills the view, and each cell draws itself from
 * its quest in refresh(). onWake() connects the view's decision to openDeparture(), which passes
 * on the stored dungeon together with the cell's quest, so setup() must have run before a choice
 * is made.
 */
#include "menus/quests/QuestSelectionDialog.h"

#include "assets/R.h"
#include "data/runtime/DungeonData.h"
#include "data/runtime/QuestData.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "menus/missions/MissionIcon.h"
#include "menus/quests/QuestDepartureDialog.h"
#include "menus/quests/QuestElements.h"
#include "ui/base/UIRoot.h"
#include "ui/base/UiUtil.h"

namespace vesper {

void QuestSelectionCell::refresh() {
    const QuestData& quest = *data();
    _nameText->setText(quest.name());
    UiUtil::showNumber(*_motivationText, quest.master().motivation);
    showQuestElements(quest, *_elementsRoot, _elementPrefab);
    refreshMissions();
    // A quest that is not available is still drawn, but takes no input and is never marked as new.
    canvasGroup()->setInteractable(quest.available());
    _newIndicator->setActive(quest.available() && !quest.completed());
    changeSkin(quest.master().boss);
}

void QuestSelectionCell::changeSkin(bool boss) {
    _normalSkin.setActive(!boss);
    _bossSkin.setActive(boss);
}

void QuestSelectionCell::fields(Fields& f) {
    AbstractCell::fields(f);
    f("newIndicator", _newIndicator);
    f("nameText", _nameText);
    f("motivationText", _motivationText);
    f("elementsRoot", _elementsRoot);
    f("elementPrefab", _elementPrefab);
    f("missionsRoot", _missionsRoot);
    f("missionPrefab", _missionPrefab);
    f("normalSkin", _normalSkin);
    f("bossSkin", _bossSkin);
}

void QuestSelectionCell::refreshMissions() {
    // Without this, a repeated refresh would add a second set of icons beside the first.
    TransformExtension::destroyChildren(*_missionsRoot);
    for (const MissionData& mission : data()->missions()) {
        const Ref<MissionIcon> icon = _missionPrefab.instantiate(_missionsRoot);
        icon->setup(mission);
        icon->applyComplete();
    }
}

void QuestSelectionDialog::setup(const DungeonData& data) {
    _data = &data;
    title()->setText(data.name());
    std::vector<const QuestData*> quests = data.enabledQuests();
    // A quest needs both: one that has appeared but is not available is left out, and so is the
    // reverse.
    std::erase_if(quests, [](const QuestData* quest) { return !quest->appeared() || !quest->available(); });
    _questSelectionView->addDataRange(quests);
}

void QuestSelectionDialog::fields(Fields& f) {
    AbstractDialog::fields(f);
    f("questSelectionView", _questSelectionView);
}

void QuestSelectionDialog::onWake() {
    AbstractDialog::onWake();
    _questSelectionView->actionOnDecided().add(this, &QuestSelectionDialog::openDeparture);
}

void QuestSelectionDialog::openDeparture(const Ref<QuestSelectionCell>& cell) {
    UiUtil::openChosenDialog<QuestDepartureDialog>(*this, *uiRoot(), R::Dialog::QuestDepartureDialog, data(),
                                                   *cell->data());
}

}  // namespace vesper
