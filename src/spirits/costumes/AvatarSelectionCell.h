#pragma once

#include "data/master/DataEnums.h"
#include "spirits/common/SpiritUi.h"
#include "ui/lists/AbstractDataCell.h"
#include "ui/lists/AbstractScrollViewOf.h"

namespace vesper {

struct AvatarCellData {
    /// `Selected` is the costume that is worn.
    enum class CellSkinType { Selected, Selectable };

    CostumeType costumeType = CostumeType::Normal;
    MagicType magicType = MagicType::Invalid;
    CellSkinType cellSkinType = CellSkinType::Selectable;
};

/// One of a spirit's costumes, marked while it is worn.
class AvatarSelectionCell final : public AbstractFrameExclusionDataCell<std::shared_ptr<AvatarCellData>> {
public:
    using Data = AvatarCellData;
    using CellSkinType = Data::CellSkinType;

    void refresh() override;
    void changeSkin(CellSkinType type);
    void toSelectedSkin() { changeSkin(CellSkinType::Selected); }
    void toSelectableSkin() { changeSkin(CellSkinType::Selectable); }

    void fields(Fields& f) override;

protected:
    void onSetup() override;

private:
    SkinParts _selectedSkin, _selectableSkin;
    /// Each skin may have a name of its own.
    std::vector<Ref<Text>> _avatarNameText;
    Ref<Image> _icon;
};

class AvatarSelectionScrollView final
    : public AbstractScrollViewOf<std::shared_ptr<AvatarCellData>, AvatarSelectionCell> {};

}  // namespace vesper
