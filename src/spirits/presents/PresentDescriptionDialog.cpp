/*
 * Shows one present in full by reusing the list's cell together with the present's description. A
 * tapped row's present, sale flag and recipient go through open to setup, which makes new row data
 * from them instead of sharing the list's. The cell is a built part, so buildUI and demolishUI
 * handle it after the base class's UI.
 */
#include "spirits/presents/PresentDescriptionDialog.h"

#include "data/runtime/PresentData.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "ui/base/UiUtil.h"

namespace vesper {

Ref<PresentDescriptionDialog> PresentDescriptionDialog::open(AbstractUIRoot& root, const PresentCellData& row) {
    return UiUtil::createChosenDialog<PresentDescriptionDialog>(root, R::Dialog::PresentDescriptionDialog,
                                                                *row.presentData, row.presentSale, row.magicType);
}

void PresentDescriptionDialog::setup(const PresentData& present, bool sale, MagicType type) {
    const Ref<PresentDescriptionCell> cell = _presentDescriptionCell.build();
    // The last value leaves the shadow off, unlike in the sale list.
    cell->setup(std::make_shared<PresentCellData>(PresentCellData{&present, sale, type, false}));
    // The cell is only there to be read, so it takes no input.
    cell->canvasGroup()->setInteractable(false);
    _presentDescriptionText->setText(present.description());
}

void PresentDescriptionDialog::buildUI() {
    AbstractCommonSimpleDialog::buildUI();
    _presentDescriptionCell.build();
}

void PresentDescriptionDialog::demolishUI() {
    AbstractCommonSimpleDialog::demolishUI();
    _presentDescriptionCell.demolish();
}

void PresentDescriptionDialog::fields(Fields& f) {
    AbstractCommonSimpleDialog::fields(f);
    f("presentDescriptionCell", _presentDescriptionCell);
    f("presentDescriptionText", _presentDescriptionText);
}

void PresentDescriptionDialog::onStart() {
    AbstractCommonSimpleDialog::onStart();
    title()->setText(UiUtil::informationText("dialog/presentDescription/Title"));
}

}  // namespace vesper
