#pragma once

#include "spirits/common/SpiritUi.h"
#include "ui/lists/AbstractDataCell.h"

namespace vesper {

class Graphic;
class PresentData;

/// A present as a list offers it: to one spirit, or for sale.
struct PresentCellData {
    const PresentData* presentData = nullptr;
    bool presentSale = false;
    /// Who would receive it; `Invalid` in a sale.
    MagicType magicType = MagicType::Invalid;
    bool useShadow = false;
};

using PresentCellDataPtr = std::shared_ptr<const PresentCellData>;

/// A present's picture and name, the likability that it gives, how many are held, and its price.
class PresentDescriptionCell final : public AbstractFrameExclusionDataCell<PresentCellDataPtr> {
public:
    using Data = PresentCellData;

    void refresh() override;

    // Fixed styles of the count and the price.
    void toDecompositionSkin() { markShortages(false, false); }
    void toGaveSkin() { markShortages(true, false); }
    void toGenerateSkin() { markShortages(false, true); }
    void toUnGenerateSkin() { markShortages(true, true); }

    void fields(Fields& f) override;

protected:
    void onSetup() override;

private:
    void markShortages(bool lacksPresent, bool lacksMoney);

    Ref<Text> _presentNameText, _presentAbilityText, _presentAbilityValueText, _possesionCountText, _priceText;
    Ref<Image> _presentImage;
    Ref<Object> _priceRoot;
    Ref<Graphic> _shadow;
    StyledTexts _presentAbilityValueTexts, _possesionCountTexts, _priceTexts;
    Color _favoriteColor{0, 0, 1, 1};
    Color _normalColor;
    Color _nothingColor;
    SkinParts _favoriteSkin;
};

}  // namespace vesper
