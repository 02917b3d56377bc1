/*
 * Carries a present's sale through two dialogs. The first shows the price and the money before and
 * after, and yes opens the second while the first stays open. The sale is made as the second
 * closes, and that closing also closes the first and raises its event. Both work out their numbers
 * before the sale, so the later sum is a forecast from PresentTrade.
 */
#include "spirits/presents/PresentDecompositionDialog.h"

#include "data/runtime/DataManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "spirits/presents/PresentTrade.h"
#include "ui/base/UiUtil.h"

namespace vesper {

void PresentDecompositionDialog::setup(const PresentData& present) {
    // Only the address is kept, and showResult reads it after yes, so the present has to outlive
    // the dialog.
    _presentData = &present;
    const PresentMasterData& master = present.master();
    _presentNameText->setText(locale().getTextOrEmpty(LocaleCategory::Name, master.key));
    UiUtil::showSprite(*_presentImage, R::Reference::PresentSprite, master.sprite);
    UiUtil::showNumber(*_acquiredOrbText, master.salePrice);
    UiUtil::showNumber(*_beforePossesionOrbsText, playData().money());
    UiUtil::showNumber(*_afterPossesionOrbsText, PresentTrade::moneyAfterSelling(master));

    actionOnYes().add([this] {
        showResult();
        // False keeps this dialog open, since it has to hear the result close.
        return false;
    });
}

void PresentDecompositionDialog::fields(Fields& f) {
    AbstractCommonYesNoDialog::fields(f);
    f("presentNameText", _presentNameText);
    f("presentImage", _presentImage);
    f("acquiredOrbText", _acquiredOrbText);
    f("beforePossesionOrbsText", _beforePossesionOrbsText);
    f("afterPossesionOrbsText", _afterPossesionOrbsText);
}

void PresentDecompositionDialog::onWake() {
    AbstractCommonYesNoDialog::onWake();
    setYesSE(R::SE::Home_Decompose);
}

void PresentDecompositionDialog::onStart() {
    AbstractCommonYesNoDialog::onStart();
    title()->setText(UiUtil::informationText("dialog/presentDecomposition/Title"));
}

void PresentDecompositionDialog::showResult() {
    openDialog([this] {
        const auto result =
            uiRoot()->createDialog<PresentDecompositionResultDialog>(R::Dialog::PresentDecompositionResultDialog);
        result->setup(*_presentData);
        result->actionOnClosing().add(this, &PresentDecompositionDialog::onSold);
        return result;
    });
}

void PresentDecompositionDialog::onSold() {
    close(true);
    _actionOnDecomposition();
}

void PresentDecompositionResultDialog::setup(const PresentData& present) {
    _masterData = &present.master();
    // Nothing has been sold yet, so the player's current money is the figure before the sale.
    UiUtil::showNumber(*_beforeOrbsText, playData().money());
    UiUtil::showNumber(*_afterOrbsText, PresentTrade::moneyAfterSelling(*_masterData));
}

void PresentDecompositionResultDialog::fields(Fields& f) {
    WithPrefixedTexts::fields(f);
    f("beforeOrbsText", _beforeOrbsText);
    f("afterOrbsText", _afterOrbsText);
}

bool PresentDecompositionResultDialog::onClosing() {
    // The sale comes before the base class's closing steps, and a dialog that was never set up
    // sells nothing.
    if (_masterData) PresentTrade::sell(*_masterData);
    return AbstractCommonSimpleDialog::onClosing();
}

}  // namespace vesper
