#pragma once

#include "ui/lists/AbstractScrollViewOf.h"

namespace vesper {

class Image;
class Sprite;
class Text;

/// One of the player's parties.
struct PartySetCellData {
    /// From 0.
    uint32_t index = 0;
};

/// The tab of one party, which shows whether that is the current one.
class PartySetCell final : public AbstractFrameExclusionDataCell<std::shared_ptr<PartySetCellData>> {
public:
    using Data = PartySetCellData;

    void refresh() override;
    void fields(Fields& f) override;

protected:
    void onSetup() override;

private:
    Ref<Image> _buttonImage;
    Ref<Text> _buttonText;
    AssetPtr<Sprite> _selectedSprite, _selectableSprite;
};

/// The row of those tabs.
class PartySetScrollView final : public AbstractScrollViewOf<std::shared_ptr<PartySetCellData>, PartySetCell> {};

}  // namespace vesper
