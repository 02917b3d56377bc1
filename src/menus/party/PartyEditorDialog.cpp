/*
 * Lets the player rearrange a party by tapping two places. `refresh` builds the slot and reserve
 * lists from the play data, `onClickCell` remembers the first tap, and `swap` exchanges the
 * contents on the second. `applyParty` copies the slots back, so it has to run before anything
 * that reads or switches the current party. The reserve keeps one empty place, and swapping a slot
 * with it takes a spirit out of the party.
 */
#include "menus/party/PartyEditorDialog.h"

#include "app/Definitions.h"
#include "assets/locale/LocaleDictionary.h"
#include "battle/BattleUtil.h"
#include "data/runtime/DataManager.h"
#include "engine/widgets/Text.h"
#include "menus/party/PartyEditorScrollView.h"
#include "menus/party/PartySetScrollView.h"
#include "menus/party/UnionListDialog.h"
#include "menus/status/MagicStatusDialog.h"
#include "ui/base/UiUtil.h"

namespace vesper {

void PartyEditorDialog::onClickUnion() {
    if (!FrameExclusion::getSharedLock() || isOpeningDialog()) return;
    // The union list reads the play data and not this dialog's lists, so the edits go there first.
    applyParty();
    UiUtil::openChosenDialog(*this, *sceneUiRoot(), R::Dialog::UnionListDialog);
}

void PartyEditorDialog::fields(Fields& f) {
    AbstractMainMenuUI::fields(f);
    f("unionName", _unionName);
    f("partySetView", _partySetView);
    f("partyView", _partyView);
    f("reserveView", _reserveView);
}

void PartyEditorDialog::onWake() {
    AbstractMainMenuUI::onWake();
    for (const Ref<PartyEditorScrollView>& view : {_partyView, _reserveView}) {
        view->actionOnDecided().add(this, &PartyEditorDialog::onClickCell);
        view->actionOnClickCellDetail().add(this, &PartyEditorDialog::onClickDetail);
    }
    _partySetView->actionOnDecided().add(this, &PartyEditorDialog::onClickSet);
}

void PartyEditorDialog::onStart() {
    AbstractMainMenuUI::onStart();
    for (uint32_t index = 0; index < Definitions::maxPartySet; ++index) {
        _partySetView->addData(std::make_shared<PartySetCell::Data>(index));
    }
    refresh();
}

void PartyEditorDialog::onClosed() {
    AbstractMainMenuUI::onClosed();
    applyParty();
    dataManager().save();
    for (const std::string& path : *_cachedPaths) R::unloadTemporaryResource(path);
    _cachedPaths->clear();
}

void PartyEditorDialog::refresh() {
    // Clearing the lists discards the cell this refers to, which the next tap would otherwise swap
    // with.
    _selectedCell = nullptr;
    _partyView->clear();
    _reserveView->clear();

    const MagicContainer& magics = playData().magics();
    std::vector<MagicType> party = magics.currentParty().types();
    // A short party is padded so that each slot gets a cell, even an empty one.
    party.resize(Definitions::maxPartyMembers, MagicType::Invalid);
    uint32_t slot = 0;
    for (const MagicType type : party) {
        _partyView->addData(std::make_shared<PartyEditorCellData>(_cachedPaths, ++slot, magics.get(type)));
    }
    for (const MagicLocalData* magic : magics.enabledMagics()) {
        if (!ArrayExtension::contains(party, magic->type())) addToReserve(magic);
    }
    addToReserve(nullptr);
    refreshUnion();
}

void PartyEditorDialog::refreshUnion() {
    // Taken from the slots on screen, so the name follows edits that are not yet applied.
    std::string name = BattleUtil::getPreferredUnionName(_partyView->magicTypes());
    if (name.empty()) name = locale().getTextOrEmpty(LocaleCategory::Commons, "nothing");
    const std::string line = locale().getTextOrEmpty(LocaleCategory::Information, "dialog/partyEditor/UnionName");
    _unionName->setText(StringExtension::formatByName(line, LocaleDictionary{{"name", name}}));
}

void PartyEditorDialog::addToReserve(const MagicLocalData* magic) {
    _reserveView->addData(std::make_shared<PartyEditorCellData>(_cachedPaths, 0U, magic));
}

void PartyEditorDialog::applyParty() {
    playData().magics().currentParty().setTypes(_partyView->magicTypes());
}

void PartyEditorDialog::onClickCell(Ref<PartyEditorCell> cell) {
    R::playSE(R::SE::Common_Select);
    if (_selectedCell) {
        // The selection is cleared before `swap` runs. The second tap is the source and the first
        // is the target. Tapping one place twice just deselects it.
        swap(cell, std::exchange(_selectedCell, nullptr));
    } else {
        _selectedCell = cell;
        cell->select(true);
    }
}

void PartyEditorDialog::onClickDetail(Ref<PartyEditorCell> cell) {
    // An empty place hides its button, but a tap may already be on its way.
    if (!cell || !cell->data() || !cell->data()->magic) return;
    UiUtil::openChosenDialog<MagicStatusDialog>(*this, *uiRoot(), R::Dialog::MagicStatusDialog,
                                                cell->data()->magic->type());
}

void PartyEditorDialog::onClickSet(Ref<PartySetCell> cell) {
    R::playSE(R::SE::Common_Decide);
    MagicContainer& magics = playData().magics();
    if (cell->data()->index == magics.currentPartyIndex()) {
        _reserveView->reposition();
        return;
    }
    // Must come before the index changes, or the slots on screen would be written over the party
    // being opened.
    applyParty();
    magics.setCurrentPartyIndex(cell->data()->index);
    dataManager().save();
    _partySetView->refreshCells();
    refresh();
}

void PartyEditorDialog::swap(const Ref<PartyEditorCell>& source, const Ref<PartyEditorCell>& target) {
    source->select(false);
    target->select(false);
    // Both are read before either cell changes, since `apply` overwrites what a cell holds.
    const MagicLocalData* fromSource = source->data()->magic;
    const MagicLocalData* fromTarget = target->data()->magic;
    if (source == target || (!fromSource && !fromTarget)) return;

    apply(source, fromTarget);
    apply(target, fromSource);
    // Swapping a filled slot with the reserve's empty place empties the slot and fills that place,
    // so a new empty one is added. Swapping a reserve spirit with an empty slot removes the
    // spirit's reserve cell, and the empty place is still there.
    if (fromSource && fromTarget) {
        playData().magics().swap(fromSource->type(), fromTarget->type());
    } else if (_reserveView->containsCell(fromSource ? target : source)) {
        // The reserve's one empty place has just been taken.
        addToReserve(nullptr);
    }
    refreshUnion();
}

void PartyEditorDialog::apply(const Ref<PartyEditorCell>& cell, const MagicLocalData* magic) {
    if (!magic && _reserveView->containsCell(cell)) {
        _reserveView->removeCell(cell);
        return;
    }
    // The cell and its list share this data, so `magicTypes` sees the change without a further
    // step.
    cell->data()->magic = magic;
    cell->refresh();
}

}  // namespace vesper
