/*
 * Shows one costume of one spirit and marks whether it is worn. Setup fills in what stays the
 * same, the name and the icon, while `refresh` compares the cell with the player's data and can be
 * repeated after each change.
 */
#include "spirits/costumes/AvatarSelectionCell.h"

#include "assets/SpiritUtil.h"
#include "data/runtime/DataManager.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "spirits/costumes/CostumeTexts.h"
#include "ui/base/UiUtil.h"

namespace vesper {

// The result is also stored in the shared data, because `AvatarSelectionDialog::actionOnDecide`
// reads it there to turn down the worn costume. Without the spirit both skin and data stay as they
// were.
void AvatarSelectionCell::refresh() {
    const MagicLocalData* magic = playData().getMagic(data()->magicType);
    if (!magic) return;
    data()->cellSkinType = magic->costume() == data()->costumeType ? CellSkinType::Selected : CellSkinType::Selectable;
    changeSkin(data()->cellSkinType);
}

// Changes the look alone and leaves `cellSkinType` untouched.
void AvatarSelectionCell::changeSkin(CellSkinType type) {
    _selectedSkin.setActive(type == CellSkinType::Selected);
    _selectableSkin.setActive(type == CellSkinType::Selectable);
}

void AvatarSelectionCell::fields(Fields& f) {
    AbstractCell::fields(f);
    f("selectedSkin", _selectedSkin);
    f("selectableSkin", _selectableSkin);
    f("avatarNameText", _avatarNameText);
    f("icon", _icon);
}

void AvatarSelectionCell::onSetup() {
    object().setName(std::string(enumName(data()->costumeType)));
    for (const Ref<Text>& text : _avatarNameText) text->setText(CostumeTexts::name(data()->costumeType));

    const EventCharacterType spirit = MagicTypeExtension::toEventCharacter(data()->magicType);
    const SpiritUtil::Path path = SpiritUtil::face.getCostumeSpritePath(spirit, data()->costumeType);
    // A costume without a sprite path clears the icon.
    UiUtil::showSprite(*_icon, path ? R::load<Sprite>(*path, true, true) : nullptr);
}

}  // namespace vesper
