/*
 * Shows one present as a row and passes its taps upward. Setup names the row's object after the
 * present's key, builds the description inside it once and gives it the row's data. A refresh then
 * picks one of four skins from the sale flag, the held count and the money. A tap runs from the
 * description or the button to the cell's event, and from there to the list's event of the same
 * name.
 */
#include "spirits/presents/PresentSelectionCell.h"

#include "data/runtime/PresentData.h"
#include "spirits/presents/PresentTrade.h"

namespace vesper {

void PresentSelectionCell::refresh() {
    if (!data()) return;
    changeSkin(skinType());
    _presentDescriptionCell.child()->refresh();
}

void PresentSelectionCell::changeSkin(PresentSkinType type) {
    _decompositeSkin.setActive(type == PresentSkinType::Decomposite);
    _giveSkin.setActive(type == PresentSkinType::Give);
    _generateSkin.setActive(type == PresentSkinType::Generate);
    _canNotGenerateSkin.setActive(type == PresentSkinType::CanNotGenerate);
}

void PresentSelectionCell::onDecideGenerateButton() {
    // Without the shared lock the tap is dropped and no listener hears of it.
    if (FrameExclusion::getSharedLock()) _actionOnGeneratePresent(this);
}

void PresentSelectionCell::buildUI() {
    // Setup can run again on a reused cell, and this return keeps the description and its listener
    // from being added twice.
    if (_presentDescriptionCell.child()) return;
    const Ref<PresentDescriptionCell> description = _presentDescriptionCell.build();
    description->actionOnDecided().add(this, [this, description] { onDecideDescriptionCell(description); });
}

void PresentSelectionCell::fields(Fields& f) {
    AbstractCell::fields(f);
    f("presentDescriptionCell", _presentDescriptionCell);
    f("decompositeSkin", _decompositeSkin);
    f("giveSkin", _giveSkin);
    f("generateSkin", _generateSkin);
    f("canNotGenerateSkin", _canNotGenerateSkin);
}

void PresentSelectionCell::onSetup() {
    object().setName(data()->presentData->key());
    buildUI();
    _presentDescriptionCell.child()->setup(data());
}

PresentSelectionCell::PresentSkinType PresentSelectionCell::skinType() const {
    const PresentData& present = *data()->presentData;
    // The order matters: a sale row ignores what is held, and a held present is given before one
    // is generated.
    if (data()->presentSale) return PresentSkinType::Decomposite;
    if (PresentTrade::heldCount(present) > 0) return PresentSkinType::Give;
    return PresentTrade::canGenerate(present) ? PresentSkinType::Generate : PresentSkinType::CanNotGenerate;
}

void PresentSelectionScrollView::fill(const std::vector<PresentCellDataPtr>& presents) {
    addDataRange(presents);
    sortByData([](const PresentCellDataPtr& a, const PresentCellDataPtr& b) {
        // The casts make the difference signed: indexes 2 and 5 give -3, so the first stays ahead.
        return static_cast<int>(a->presentData->index()) - static_cast<int>(b->presentData->index());
    });
}

void PresentSelectionScrollView::setupCell(Ref<PresentSelectionCell> cell) {
    AbstractSavingScrollView::setupCell(cell);
    cell->actionOnDecideDescriptionCell().add(
        this, [this](Ref<PresentDescriptionCell> description) { _actionOnDecideDescriptionCell(description); });
    cell->actionOnGeneratePresent().add(this, [this](Ref<PresentSelectionCell> row) { _actionOnGeneratePresent(row); });
}

}  // namespace vesper
