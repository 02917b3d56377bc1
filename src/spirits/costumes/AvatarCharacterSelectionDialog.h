/*
 * Sets up a list in which one cell stands for one spirit, and the dialog that owns the list. A
 * picked cell is handed to the dialog, which can also be told that the costume of a spirit has
 * changed.
 */
#pragma once

#include "assets/GameEnums.h"
#include "ui/dialogs/CommonDialogs.h"
#include "ui/lists/AbstractDataCell.h"
#include "ui/lists/AbstractScrollViewOf.h"

namespace vesper {

class CharacterFace;
class Image;

// Held by shared pointer, so the list and its cell work on one object. The spirit is `None` until
// one is assigned.
struct AvatarCharacterCellData {
    EventCharacterType eventCharacterType = EventCharacterType::None;
};

/// A spirit, and what it wears.
class AvatarCharacterSelectionCell final
    : public AbstractFrameExclusionDataCell<std::shared_ptr<AvatarCharacterCellData>> {
public:
    using Data = AvatarCharacterCellData;

    void refresh() override;
    void fields(Fields& f) override;

protected:
    void onSetup() override;

private:
    Ref<Image> _motifImage;
    Ref<CharacterFace> _characterFace;
    Ref<Text> _characterNameText, _avatarNameText;
};

class AvatarCharacterSelectionScrollView final
    : public AbstractScrollViewOf<std::shared_ptr<AvatarCharacterCellData>, AvatarCharacterSelectionCell> {};

/// Asks which spirit is to change its costume.
class AvatarCharacterSelectionDialog final : public AbstractFrameExclusionCommonDialog {
public:
    void onClickDecide(Ref<AvatarCharacterSelectionCell> cell);
    /// Opens the help page.
    void onClickAvatarDetail();
    // Has the shape of a listener for the event of `AvatarSelectionDialog`, which passes the
    // spirit after its costume was changed.
    void actionOnChangeCostume(EventCharacterType type);

    void fields(Fields& f) override;

protected:
    void onStart() override;

private:
    Ref<AvatarCharacterSelectionScrollView> _avatarCharacterSelectionScrollView;
};

}  // namespace vesper
