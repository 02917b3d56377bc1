/*
 * Draws one present row in two ways, for sale or for giving. Setup fills in what stays the same
 * for the row: name, picture, points, price and favourite marking. Refresh reads the held count
 * and the money anew and colours the count and the price by what is lacking.
 */
#include "spirits/presents/PresentDescriptionCell.h"

#include "data/runtime/DataManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "spirits/presents/PresentTrade.h"
#include "ui/base/UiUtil.h"

namespace vesper {

void PresentDescriptionCell::refresh() {
    const PresentData& present = *data()->presentData;
    const uint32_t count = PresentTrade::heldCount(present);
    UiUtil::showNumber(*_possesionCountText, count);
    if (data()->presentSale) {
        // In a sale neither shortage matters, so both texts take the normal style.
        toDecompositionSkin();
    } else {
        // A price of 100 is marked at 99 money but not at 100, as the comparison is strict.
        markShortages(count == 0, playData().money() < present.master().price);
    }
}

void PresentDescriptionCell::fields(Fields& f) {
    AbstractCell::fields(f);
    f("presentNameText", _presentNameText);
    f("presentImage", _presentImage);
    f("presentAbilityText", _presentAbilityText);
    f("presentAbilityValueText", _presentAbilityValueText);
    f("possesionCountText", _possesionCountText);
    f("priceRoot", _priceRoot);
    f("priceText", _priceText);
    f("shadow", _shadow);
    f("presentAbilityValueTexts", _presentAbilityValueTexts);
    f("possesionCountTexts", _possesionCountTexts);
    f("priceTexts", _priceTexts);
    f("favoriteColor", _favoriteColor);
    f("normalColor", _normalColor);
    f("nothingColor", _nothingColor);
    f("favoriteSkin", _favoriteSkin);
}

void PresentDescriptionCell::onSetup() {
    const PresentData& present = *data()->presentData;
    const PresentMasterData& master = present.master();
    _presentNameText->setText(present.name());
    UiUtil::showSprite(*_presentImage, R::Reference::PresentSprite, master.sprite);
    _shadow->setEnabled(data()->useShadow);

    const std::string ticketNote = master.skipAds ? UiUtil::informationText("dialog/presentSelection/SkipAds") : "";
    _presentAbilityText->setText(ticketNote + locale().getTextOrEmpty(LocaleCategory::System, "likabilityPoint"));

    const bool sale = data()->presentSale;
    // A sale has no recipient to work the points out for, so the master data's points are shown as
    // they are.
    UiUtil::showNumber(*_presentAbilityValueText, sale ? master.point : present.calcPoint(data()->magicType));
    UiUtil::showNumber(*_priceText, sale ? master.salePrice : master.price);
    // A selling price is shown for each present, a buying price only for one that can be
    // generated.
    _priceRoot->setActive(sale || master.canGenerate());

    const bool favorite = PresentTrade::isFavorite(present, data()->magicType);
    _favoriteSkin.setActive(favorite);
    _presentAbilityValueTexts.changeStyle(favorite ? _favoriteColor : _normalColor, favorite);
}

// Both texts are styled on every call, so a mark from an earlier state is cleared once the
// shortage is over.
void PresentDescriptionCell::markShortages(bool lacksPresent, bool lacksMoney) {
    _possesionCountTexts.changeStyle(lacksPresent ? _nothingColor : _normalColor, lacksPresent);
    _priceTexts.changeStyle(lacksMoney ? _nothingColor : _normalColor, lacksMoney);
}

}  // namespace vesper
