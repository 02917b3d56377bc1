#pragma once

#include "spirits/fortune/TarotInformation.h"
#include "ui/lists/AbstractDataCell.h"
#include "ui/lists/AbstractSavingScrollView.h"

namespace vesper {

class Image;

struct TarotCellData {
    const TarotData* tarotData = nullptr;
    /// 0 shows no count.
    uint32_t tarotCount = 0;
};

/// A card in a list: its thumbnail, name and effects, and how many of it are held.
class TarotDescriptionCell final : public AbstractDataCell<std::shared_ptr<TarotCellData>>, public IUIBuilder {
public:
    using Data = TarotCellData;

    void buildUI() override { _information.build(); }
    void demolishUI() override { _information.demolish(); }
    void fields(Fields& f) override;

private:
    void onSetup() override;

    Ref<Image> _image;
    Ref<Text> _tarotCountText;
    TarotInformation::BuildParam _information;
};

class TarotListScrollView final
    : public AbstractSavingScrollView<std::shared_ptr<TarotCellData>, TarotDescriptionCell> {
public:
    /// Lists the rarest first, and those of one rarity in the order of their table.
    void addCards(std::vector<TarotCellData> cards);
};

}  // namespace vesper
