/*
 * Fills a list with spirits and opens the present selection for the row that is chosen. A row
 * carries an event character type and a party slot; its cell draws the fixed parts on setup and
 * reads the likability from the player's data on each refresh. When the present selection closes,
 * the chosen cell refreshes, so that presents given there show up in the list.
 */
#include "spirits/presents/PresentCharacterSelectionDialog.h"

#include "data/runtime/DataManager.h"
#include "engine/widgets/Text.h"
#include "spirits/portraits/CharacterFace.h"
#include "spirits/presents/PresentSelectionDialog.h"
#include "ui/base/UiUtil.h"
#include "ui/effects/Gauge.h"
#include "ui/text/NumberImageText.h"

namespace vesper {

void PresentCharacterSelectionCell::refresh() {
    const MagicLocalData* magic = playData().getMagic(EventCharacterTypeExtension::toMagic(data()->eventCharacterType));
    // A spirit without a record in the player's data stops here, and the gauge is left untouched.
    if (!magic) return _likabilityLevel->setText("");

    UiUtil::showNumber(*_likabilityLevel, magic->likabilityLevel());
    _likabilityGauge->setValue(magic->likabilityPointRatio());
    _likabilityGauge->finish();
}

void PresentCharacterSelectionCell::fields(Fields& f) {
    AbstractCell::fields(f);
    f("characterFace", _characterFace);
    f("characterName", _characterName);
    f("likabilityLevel", _likabilityLevel);
    f("likabilityGauge", _likabilityGauge);
    f("indexText", _indexText);
}

void PresentCharacterSelectionCell::onSetup() {
    object().setName(std::string(enumName(data()->eventCharacterType)));
    _characterFace->setType(data()->eventCharacterType);
    _characterName->setText(localeRef().getCharacterName(data()->eventCharacterType));
    // A spirit in slot 3 shows a 3, while slot 0 hides the number and sets no value.
    _indexText->object().setActive(data()->index > 0);
    if (data()->index > 0) _indexText->setValue(data()->index);
}

void PresentCharacterSelectionDialog::onClickDecide(Ref<PresentCharacterSelectionCell> cell) {
    const auto dialog = UiUtil::openChosenDialog<PresentSelectionDialog>(
        *this, *uiRoot(), R::Dialog::PresentSelectionDialog, cell->data()->eventCharacterType);
    // The pointer can be null, so the listener is added only to a dialog that exists.
    if (dialog) dialog->actionOnClosing().add(&*cell, &PresentCharacterSelectionCell::refresh);
}

void PresentCharacterSelectionDialog::fields(Fields& f) {
    AbstractDialog::fields(f);
    f("presentCharacterSelectionScrollView", _presentCharacterSelectionScrollView);
}

void PresentCharacterSelectionDialog::onStart() {
    AbstractDialog::onStart();
    title()->setText(UiUtil::informationText("dialog/presentCharacterSelection/Title"));

    PresentCharacterSelectionScrollView& list = *_presentCharacterSelectionScrollView;
    for (const auto [type, slot] : SpiritUi::listSpirits()) {
        // The list gives magic types but the rows hold event character types; the cell's refresh
        // converts back to look up the likability.
        const PresentCharacterCellData row{MagicTypeExtension::toEventCharacter(type), slot};
        list.addData(std::make_shared<PresentCharacterCellData>(row));
    }
    list.actionOnDecided().add(this, &PresentCharacterSelectionDialog::onClickDecide);
}

}  // namespace vesper
