/*
 * Lists the player's spirits with the costume each one wears, and opens the costume choice for the
 * one picked. The rows are built once when the dialog starts, in the common order of the spirit
 * lists. A costume change in the opened dialog comes back through its event and refreshes the
 * cells, which read the costume anew from the play data.
 */
#include "spirits/costumes/AvatarCharacterSelectionDialog.h"

#include "data/runtime/DataManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "news/NoticeDescriptionDialog.h"
#include "spirits/costumes/AvatarSelectionDialog.h"
#include "spirits/costumes/CostumeTexts.h"
#include "spirits/portraits/CharacterFace.h"
#include "ui/base/UiUtil.h"

namespace vesper {

// Reads the costume from the play data each time, as the row holds only the character. A spirit
// the player data does not have gets an empty costume name.
void AvatarCharacterSelectionCell::refresh() {
    const MagicType type = EventCharacterTypeExtension::toMagic(data()->eventCharacterType);
    const MagicLocalData* magic = playData().getMagic(type);
    UiUtil::showSprite(*_motifImage, SpiritUi::markOf(type));
    _characterFace->setType(data()->eventCharacterType);
    _avatarNameText->setText(magic ? CostumeTexts::name(magic->costume()) : "");
}

void AvatarCharacterSelectionCell::fields(Fields& f) {
    AbstractCell::fields(f);
    f("motifImage", _motifImage);
    f("characterFace", _characterFace);
    f("characterNameText", _characterNameText);
    f("avatarNameText", _avatarNameText);
}

// The object and character names depend on the character alone, so they are set here and not in
// refresh.
void AvatarCharacterSelectionCell::onSetup() {
    object().setName(std::string(enumName(data()->eventCharacterType)));
    _characterNameText->setText(localeRef().getCharacterName(data()->eventCharacterType));
}

void AvatarCharacterSelectionDialog::onClickDecide(Ref<AvatarCharacterSelectionCell> cell) {
    const auto dialog = UiUtil::openChosenDialog<AvatarSelectionDialog>(
        *this, *uiRoot(), R::Dialog::AvatarSelectionDialog, cell->data()->eventCharacterType);
    // Listens only if a dialog came back; the event is what brings a new costume into this list.
    if (dialog) dialog->actionOnChangeCostume().add(this, &AvatarCharacterSelectionDialog::actionOnChangeCostume);
}

void AvatarCharacterSelectionDialog::onClickAvatarDetail() {
    if (!FrameExclusion::getSharedLock()) return;
    openDialog([this] {
        R::playSE(R::SE::Common_Decide);
        // The result is null if there is no help page under this key, and the sound has been
        // played by then.
        return NoticeDescriptionDialog::openHelp(*uiRoot(), "Help_Avatar");
    });
}

// Refreshes the cells together, so it does not need to know whose costume changed.
void AvatarCharacterSelectionDialog::actionOnChangeCostume(EventCharacterType /*type*/) {
    _avatarCharacterSelectionScrollView->refreshCells();
}

void AvatarCharacterSelectionDialog::fields(Fields& f) {
    AbstractDialog::fields(f);
    f("avatarCharacterSelectionScrollView", _avatarCharacterSelectionScrollView);
}

void AvatarCharacterSelectionDialog::onStart() {
    AbstractDialog::onStart();
    title()->setText(UiUtil::informationText("dialog/avatarCharacterSelection/Title"));

    AvatarCharacterSelectionScrollView& list = *_avatarCharacterSelectionScrollView;
    for (const SpiritUi::ListedSpirit& spirit : SpiritUi::listSpirits()) {
        // The slot is dropped and only the order is kept. The cell turns the character back into a
        // magic type, so the two conversions must agree for each listed spirit.
        const AvatarCharacterCellData row{MagicTypeExtension::toEventCharacter(spirit.type)};
        list.addData(std::make_shared<AvatarCharacterCellData>(row));
    }
    list.actionOnDecided().add(this, &AvatarCharacterSelectionDialog::onClickDecide);
}

}  // namespace vesper
