/*
 * Lists the presents that the player holds and lets each be sold or read about. The rows point to
 * the present data instead of storing a count, so a refreshed cell shows the count of the moment.
 * A sale is reported back through the decomposition dialog's event, after which the list, the
 * money and the empty note are brought up to date.
 */
#include "spirits/presents/PresentDecompositionSelectionDialog.h"

#include "data/runtime/DataManager.h"
#include "engine/widgets/Text.h"
#include "spirits/presents/PresentDecompositionDialog.h"
#include "spirits/presents/PresentDescriptionDialog.h"
#include "spirits/presents/PresentTrade.h"
#include "ui/base/UiUtil.h"

namespace vesper {

std::vector<PresentCellDataPtr> PresentDecompositionSelectionDialog::getCellDataList() const {
    std::vector<PresentCellDataPtr> rows;
    for (const auto& [key, present] : dataManager().presents()) {
        if (PresentTrade::heldCount(present) == 0) continue;
        // A sale row has no recipient, hence Invalid; the last true turns the row's shadow on.
        rows.push_back(std::make_shared<PresentCellData>(PresentCellData{&present, true, MagicType::Invalid, true}));
    }
    return rows;
}

void PresentDecompositionSelectionDialog::onDecideSaleButton(Ref<PresentSelectionCell> cell) {
    const auto dialog = UiUtil::openChosenDialog<PresentDecompositionDialog>(
        *this, *uiRoot(), R::Dialog::PresentDecompositionDialog, *cell->data()->presentData);
    // The handler holds the shared row and not the cell, because onSold finds and removes the
    // entry by its row.
    if (dialog) dialog->actionOnClickDecomposition().add(this, [this, row = cell->data()] { onSold(row); });
}

void PresentDecompositionSelectionDialog::onDecideDescriptionCell(Ref<PresentDescriptionCell> cell) {
    openDialog([&] { return PresentDescriptionDialog::open(*uiRoot(), *cell->data()); });
}

void PresentDecompositionSelectionDialog::fields(Fields& f) {
    AbstractDialog::fields(f);
    f("presentSelectionScrollView", _presentSelectionScrollView);
    f("moneyText", _moneyText);
    f("emptyNote", _emptyNote);
}

void PresentDecompositionSelectionDialog::onStart() {
    AbstractDialog::onStart();
    title()->setText(UiUtil::informationText("dialog/presentDecompositionSelection/Title"));

    PresentSelectionScrollView& list = *_presentSelectionScrollView;
    list.fill(getCellDataList());
    list.actionOnDecided().add(this, &PresentDecompositionSelectionDialog::onDecideSaleButton);
    list.actionOnDecideDescriptionCell().add(this, &PresentDecompositionSelectionDialog::onDecideDescriptionCell);
    refresh();
}

void PresentDecompositionSelectionDialog::onSold(const PresentCellDataPtr& row) {
    // The row goes with its last copy: a remaining count of 1 keeps it, and 0 removes it.
    if (PresentTrade::heldCount(*row->presentData) == 0) _presentSelectionScrollView->removeData(row);
    _presentSelectionScrollView->refreshCells();
    // This reads hasData for the empty note, so a sold-out row has to be gone by now.
    refresh();
}

void PresentDecompositionSelectionDialog::refresh() {
    UiUtil::showNumber(*_moneyText, playData().money());
    _emptyNote->setActive(!_presentSelectionScrollView->hasData());
}

}  // namespace vesper
