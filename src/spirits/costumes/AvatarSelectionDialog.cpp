/*
 * Lists the costumes available for one spirit, and puts on the one that is chosen. `setup` must
 * name the spirit before `onStart`, which builds the list from it. A choice goes to the player's
 * data first, and the texts, the listeners, the large picture and the cells then follow from
 * there.
 */
#include "spirits/costumes/AvatarSelectionDialog.h"

#include "data/runtime/DataManager.h"
#include "engine/widgets/Text.h"
#include "spirits/costumes/CostumeTexts.h"
#include "spirits/portraits/CharacterOverall.h"
#include "spirits/portraits/CharacterPreviewDialog.h"
#include "ui/base/UiUtil.h"

namespace vesper {

void AvatarSelectionDialog::actionOnDecide(Ref<AvatarSelectionCell> cell) {
    // Relies on the mark that the cell's last `refresh` left in its data.
    if (cell->data()->cellSkinType == AvatarSelectionCell::CellSkinType::Selected) {
        R::playSE(R::SE::Common_Unavailable);
        return;
    }

    R::playSE(R::SE::Common_Decide);
    const CostumeType costume = cell->data()->costumeType;
    if (magic()) {
        magic()->setCostume(costume);
        dataManager().save();
    }
    describeWornCostume();
    // Raised after the save, so listeners that look up the spirit find the new costume.
    _actionOnChangeCostume(_eventCharacterType);
    _characterOverall->setCostume(costume);
    // Each cell compares itself with the worn costume again. If A was worn and B is chosen, A
    // becomes selectable and B selected, which needs `setCostume` to have run.
    _avatarSelectionScrollView->refreshCells();
}

void AvatarSelectionDialog::onClickZoom() {
    if (!FrameExclusion::getSharedLock()) return;
    UiUtil::openChosenDialog<CharacterPreviewDialog>(*this, *sceneUiRoot(), R::Dialog::CharacterPreviewDialog,
                                                     _eventCharacterType);
}

void AvatarSelectionDialog::setCostumeText(std::optional<CostumeType> costume) {
    _avatarDescriptTitle->setText(costume ? CostumeTexts::name(*costume) : "");
    _avatarDescriptMessage->setText(costume ? CostumeTexts::description(*costume) : "");
}

void AvatarSelectionDialog::fields(Fields& f) {
    AbstractDialog::fields(f);
    f("avatarDescriptTitle", _avatarDescriptTitle);
    f("avatarDescriptMessage", _avatarDescriptMessage);
    f("characterOverall", _characterOverall);
    f("overallPlaceholder", _overallPlaceholder);
    f("avatarSelectionScrollView", _avatarSelectionScrollView);
}

void AvatarSelectionDialog::onStart() {
    AbstractDialog::onStart();
    title()->setText(UiUtil::informationText("dialog/avatarSelection/Title"));

    const MagicType type = EventCharacterTypeExtension::toMagic(_eventCharacterType);
    for (const CostumeType costume : playData().getAvailableCostumes(type)) {
        // The skin is left at its default, since `refresh` derives it.
        _avatarSelectionScrollView->addData(std::make_shared<AvatarCellData>(AvatarCellData{costume, type}));
    }
    _avatarSelectionScrollView->actionOnDecided().add(this, &AvatarSelectionDialog::actionOnDecide);
    describeWornCostume();
}

void AvatarSelectionDialog::onOpened() {
    AbstractDialog::onOpened();
    startRoutine(_characterOverall->coLoadBehind(_eventCharacterType, _overallPlaceholder));
}

MagicLocalData* AvatarSelectionDialog::magic() const {
    return playData().getMagic(EventCharacterTypeExtension::toMagic(_eventCharacterType));
}

// Reads the costume back from the player's data instead of taking the chosen one, and clears both
// texts when the player does not have the spirit.
void AvatarSelectionDialog::describeWornCostume() {
    setCostumeText(magic() ? std::optional(magic()->costume()) : std::nullopt);
}

}  // namespace vesper
