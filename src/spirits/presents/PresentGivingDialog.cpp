/*
 * Confirms a present before it is given and then carries the gift out. Setup shows the present,
 * its points and a preview of the spirit's likability; for a generated present it shows the money
 * before and after too. Yes checks that the spirit can receive, makes the gift through
 * PresentTrade and opens the result. The closing of that result raises this dialog's finish event.
 */
#include "spirits/presents/PresentGivingDialog.h"

#include "data/runtime/DataManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "spirits/likability/LikabilityMeter.h"
#include "spirits/presents/PresentResultDialog.h"
#include "spirits/presents/PresentTrade.h"
#include "ui/base/UiUtil.h"

namespace vesper {

void PresentGivingDialog::PresentLikabilityDescription::setup(const PresentData& present, MagicType type) const {
    name->setText(present.name());
    UiUtil::showSprite(*image, R::Reference::PresentSprite, present.master().sprite);
    UiUtil::showNumber(*likabilityPoint, present.calcPoint(type));

    const bool favorite = PresentTrade::isFavorite(present, type);
    favoriteSkin.setActive(favorite);
    if (favorite) likabilityPointTexts.changeStyle(favoriteColor, true);
}

void PresentGivingDialog::PresentLikabilityDescription::fields(Fields& f) {
    f("name", name);
    f("image", image);
    f("likabilityPoint", likabilityPoint);
    f("likabilityPointTexts", likabilityPointTexts);
    f("favoriteColor", favoriteColor);
    f("favoriteSkin", favoriteSkin);
}

void PresentGivingDialog::UsingOrb::setup(const PresentData& present, bool generate) const {
    // A held present costs no money, so the two sums are left alone.
    if (!generate) return;
    UiUtil::showNumber(*beforeOrb, playData().money());
    UiUtil::showNumber(*afterOrb, PresentTrade::moneyAfterGenerating(present.master()));
}

void PresentGivingDialog::UsingOrb::fields(Fields& f) {
    f("beforeOrb", beforeOrb);
    f("afterOrb", afterOrb);
}

void PresentGivingDialog::setup(const PresentData& present, MagicType type, bool generate) {
    // These are stored first because previewLikability, at the end, reads the present and the
    // spirit from them.
    _presentData = &present;
    _magicType = type;
    _generate = generate;

    title()->setText(text(generate ? "/TitleGenerate" : "/TitleGiving"));
    _giveConfirmation.setActive(!generate);
    _generateConfirmation.setActive(generate);
    _presentLikability.setup(present, type);
    _usingOrb.setup(present, generate);
    previewLikability();
}

// Without a record of the spirit nothing happens, and a spirit that cannot receive brings up a
// notice instead; both cases answer false.
bool PresentGivingDialog::onClickYesButton() {
    MagicLocalData* magic = playData().getMagic(_magicType);
    if (!magic) return false;
    if (PresentTrade::canReceive(*magic)) return openDialog([&] { return give(*magic); });

    openDialog([this] { return uiRoot()->showInformation(text("/CanNotGiveTitle"), text("/CanNotGiveMessage")); });
    return false;
}

void PresentGivingDialog::fields(Fields& f) {
    AbstractCommonYesNoDialog::fields(f);
    f("presentLikability", _presentLikability);
    f("usingOrb", _usingOrb);
    f("afterAddingLikability", _afterAddingLikability);
    f("giveConfirmation", _giveConfirmation);
    f("generateConfirmation", _generateConfirmation);
    f("localePrefix", _localePrefix);
}

void PresentGivingDialog::onWake() {
    AbstractCommonYesNoDialog::onWake();
    actionOnYes().add([this] { return onClickYesButton(); });
}

void PresentGivingDialog::previewLikability() {
    const MagicLocalData* magic = playData().getMagic(_magicType);
    if (!magic) return _afterAddingLikability->show(nullptr);

    const auto after = magic->testAddLikabilityPoint(static_cast<int>(_presentData->calcPoint(_magicType)));
    // With the spirit at level 3, a forecast of level 4 counts as a rise, and one of level 3 does
    // not.
    _afterAddingLikability->show(after, after.level > magic->likabilityLevel());
    if (PresentTrade::canReceive(*magic)) setYesSE(R::SE::Result_LikabilityUp);
}

Ref<AbstractDialog> PresentGivingDialog::give(MagicLocalData& magic) {
    // Taken as a copy, because the gift changes the record and the result needs the level and
    // points from before it.
    const MagicLocalData before = magic;
    if (!PresentTrade::give(*_presentData, magic, _generate)) return nullptr;

    const auto result = uiRoot()->createDialog<PresentResultDialog>(R::Dialog::PresentResultDialog);
    result->setup(_magicType, before.likabilityLevel(), before.likabilityPoint(), _presentData->calcPoint(_magicType));
    // The event is captured by value and not through this, as the dialog may be gone when the
    // result closes.
    result->actionOnClosing().add([finish = _actionOnFinishAddingLikability] { finish(); });
    return result;
}

std::string PresentGivingDialog::text(const char* name) const {
    // The names passed in start with a slash, so the prefix from the scene fields needs none at
    // its end.
    return UiUtil::informationText(_localePrefix + name);
}

}  // namespace vesper
