/*
 * Makes the costume dialogs, their lists and cells known to the engine, and ties click handlers to
 * their names.
 */
#include "engine/scene/TypeRegistry.h"
#include "spirits/SpiritTypes.h"
#include "spirits/costumes/AvatarCharacterSelectionDialog.h"
#include "spirits/costumes/AvatarSelectionDialog.h"

namespace vesper {

void registerCostumeTypes(TypeRegistry& types) {
    types.components<AvatarCharacterSelectionDialog, AvatarCharacterSelectionScrollView, AvatarCharacterSelectionCell,
                     AvatarSelectionDialog, AvatarSelectionScrollView, AvatarSelectionCell>();
    // `actionOnDecide` needs no entry, as its dialog adds it to the list in code.
    types.handler("onClickAvatarDetail", &AvatarCharacterSelectionDialog::onClickAvatarDetail);
    types.handler("onClickZoom", &AvatarSelectionDialog::onClickZoom);
}

}  // namespace vesper
