#pragma once

#include "spirits/costumes/AvatarSelectionCell.h"
#include "ui/dialogs/CommonDialogs.h"

namespace vesper {

class CharacterOverall;
class MagicLocalData;

/// A spirit and its costumes. Choosing one puts it on and saves at once.
class AvatarSelectionDialog final : public AbstractFrameExclusionCommonDialog {
public:
    void setup(EventCharacterType type) { _eventCharacterType = type; }
    using AbstractDialog::setup;

    void actionOnDecide(Ref<AvatarSelectionCell> cell);
    void onClickZoom();
    void setCostumeText(std::optional<CostumeType> costume);

    Event<EventCharacterType>& actionOnChangeCostume() { return _actionOnChangeCostume; }

    void fields(Fields& f) override;

protected:
    void onStart() override;
    void onOpened() override;

private:
    /// Null when the player does not have the spirit.
    MagicLocalData* magic() const;
    void describeWornCostume();

    Ref<Text> _avatarDescriptTitle, _avatarDescriptMessage;
    Ref<CharacterOverall> _characterOverall;
    Ref<Object> _overallPlaceholder;
    Ref<AvatarSelectionScrollView> _avatarSelectionScrollView;
    EventCharacterType _eventCharacterType = EventCharacterType::None;
    Event<EventCharacterType> _actionOnChangeCostume;
};

}  // namespace vesper
