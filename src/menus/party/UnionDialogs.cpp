/*
 * Lists the unions available to the player's enabled spirits and opens a description of the one
 * tapped. `onWake` attaches the tap listener, and `onStart` fills the list from the play data, so
 * the list shows the state at opening. `onDecide` passes the row's union on to the description
 * dialog, which carries the same title.
 */
#include "battle/BattleUtil.h"
#include "data/runtime/DataManager.h"
#include "engine/widgets/Text.h"
#include "menus/party/UnionDescriptionDialog.h"
#include "menus/party/UnionListDialog.h"
#include "ui/base/UiUtil.h"

namespace vesper {
namespace {

constexpr const char* titleKey = "dialog/union/Title";

}  // namespace

void UnionListCell::fields(Fields& f) {
    AbstractCell::fields(f);
    f("nameText", _nameText);
}

void UnionListCell::onSetup() {
    _nameText->setText(BattleUtil::getUnionName(data()));
}

void UnionListDialog::fields(Fields& f) {
    AbstractDialog::fields(f);
    f("scrollView", _scrollView);
}

void UnionListDialog::onWake() {
    AbstractDialog::onWake();
    _scrollView->actionOnDecided().add(this, &UnionListDialog::onDecide);
}

void UnionListDialog::onStart() {
    AbstractDialog::onStart();
    title()->setText(UiUtil::informationText(titleKey));

    const UnionMasterData* current = playData().unionMaster();
    // The current union leads the list, if there is one. The loop skips it by comparing addresses,
    // so it appears once: with B current and A, B, C available, the order is B, A, C.
    if (current) _scrollView->addData(current);
    for (const UnionMasterData* master : BattleUtil::getAvailableUnions(playData().magics().enabledMagicTypes())) {
        if (master != current) _scrollView->addData(master);
    }
}

void UnionListDialog::onDecide(Ref<UnionListCell> cell) {
    UiUtil::openChosenDialog<UnionDescriptionDialog>(*this, *sceneUiRoot(), R::Dialog::UnionDescriptionDialog,
                                                     *cell->data());
}

void UnionDescriptionDialog::setup(const UnionMasterData& master) {
    _unionName->setText(BattleUtil::getUnionName(&master));
    message()->setText(UiUtil::informationText(master.descriptionKey));
}

void UnionDescriptionDialog::fields(Fields& f) {
    CommonSimpleDialog::fields(f);
    f("unionName", _unionName);
}

void UnionDescriptionDialog::onStart() {
    CommonSimpleDialog::onStart();
    title()->setText(UiUtil::informationText(titleKey));
}

}  // namespace vesper
