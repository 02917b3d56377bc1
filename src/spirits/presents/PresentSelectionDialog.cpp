/*
 * Runs the screen on which a spirit is offered presents. Setup stores the spirit, from which the
 * magic type for the gauge, the medal line and the rows is derived, so it has to come before the
 * start. The start fills the list and listens to its three events. Giving and generating both open
 * the same dialog through one path, and when that reports that the points are in, the list and the
 * totals are redrawn.
 */
#include "spirits/presents/PresentSelectionDialog.h"

#include "assets/locale/LocaleDictionary.h"
#include "data/runtime/DataManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "menus/status/MagicStatusDialog.h"
#include "spirits/likability/LikabilityMeter.h"
#include "spirits/portraits/CharacterOverall.h"
#include "spirits/presents/PresentDescriptionDialog.h"
#include "spirits/presents/PresentGivingDialog.h"
#include "ui/base/UiUtil.h"

namespace vesper {

void PresentSelectionDialog::LikabilityBonus::setup(MagicType type) const {
    const auto text = locale().getText(LocaleCategory::Information, "dialog/presentSelection/MedalBonus");
    const LocaleDictionary rate{{"value", playData().calcLikabilityIncreaseRate(type)}};
    // A text missing from the locale shows as a dash, so the label never keeps what it held
    // before.
    likabilityBonusText->setText(text ? StringExtension::formatByName(*text, rate) : "-");

    std::vector<const MedalData*> medals = playData().medals();
    // This works on a local list of pointers, so dropping medals here leaves the player's own
    // collection as it was.
    std::erase_if(medals, [&](const MedalData* medal) { return !isPictured(*medal, type); });
    std::ranges::stable_sort(medals, {}, &MedalData::index);
    root->setActive(!medals.empty());

    const std::array images{leftMedalImage, centerMedalImage, rightMedalImage};
    for (std::size_t i = 0; i < medals.size(); ++i) {
        // The index stops at the last image, which keeps longer lists within the array. With four
        // medals, the third and then the fourth go to the right image, and the fourth remains.
        Image& image = *images[std::min(i, images.size() - 1)];
        image.object().setActive(true);
        UiUtil::showSprite(image, R::Reference::MedalSprite, medals[i]->master().sprite);
    }
}

bool PresentSelectionDialog::LikabilityBonus::isPictured(const MedalData& medal, MagicType type) const {
    // This test comes first, so a costume medal with another effect is not pictured either.
    if (medal.effectType() != MedalEffectType::LikabilityUp) return false;
    return medal.effectTarget() == type || ArrayExtension::contains(costumeMedals, medal.master().productKey);
}

void PresentSelectionDialog::LikabilityBonus::fields(Fields& f) {
    f("root", root);
    f("likabilityBonusText", likabilityBonusText);
    f("leftMedalImage", leftMedalImage);
    f("centerMedalImage", centerMedalImage);
    f("rightMedalImage", rightMedalImage);
    f("costumeMedals", costumeMedals);
}

void PresentSelectionDialog::setup(EventCharacterType type) {
    // The type is stored before the refresh, because the refresh looks up the gauge through
    // magicType().
    _eventCharacterType = type;
    _characterName->setText(localeRef().getCharacterName(type));
    refresh();
}

void PresentSelectionDialog::refresh() {
    _likability->show(playData().getMagic(magicType()));
    UiUtil::showNumber(*_moneyText, playData().money());
}

std::vector<PresentCellDataPtr> PresentSelectionDialog::getCellDataList() const {
    std::vector<PresentCellDataPtr> rows;
    for (const auto& [key, present] : dataManager().presents()) {
        if (!present.available()) continue;
        // The row keeps the address of the present, not a copy, so the data manager's entry has to
        // outlive the row.
        rows.push_back(std::make_shared<PresentCellData>(PresentCellData{&present, false, magicType(), true}));
    }
    return rows;
}

void PresentSelectionDialog::onClickDescriptionCell(Ref<PresentDescriptionCell> cell) {
    openDialog([&] { return PresentDescriptionDialog::open(*uiRoot(), *cell->data()); });
}

void PresentSelectionDialog::onClickStatusButton() {
    if (!FrameExclusion::getSharedLock()) return;
    UiUtil::openChosenDialog<MagicStatusDialog>(*this, *uiRoot(), R::Dialog::MagicStatusDialog, magicType());
}

void PresentSelectionDialog::fields(Fields& f) {
    AbstractDialog::fields(f);
    f("presentSelectionScrollView", _presentSelectionScrollView);
    f("characterOverall", _characterOverall);
    f("overallPlaceholder", _overallPlaceholder);
    f("characterName", _characterName);
    f("moneyText", _moneyText);
    f("likability", _likability);
    f("likabilityBonus", _likabilityBonus);
}

void PresentSelectionDialog::onStart() {
    AbstractDialog::onStart();
    title()->setText(UiUtil::informationText("dialog/presentSelection/Title"));
    _likabilityBonus.setup(magicType());

    PresentSelectionScrollView& list = *_presentSelectionScrollView;
    list.fill(getCellDataList());
    list.actionOnDecided().add(this, &PresentSelectionDialog::onClickGiveButton);
    list.actionOnGeneratePresent().add(this, &PresentSelectionDialog::onClickGenerateButton);
    list.actionOnDecideDescriptionCell().add(this, &PresentSelectionDialog::onClickDescriptionCell);
}

void PresentSelectionDialog::onOpened() {
    AbstractDialog::onOpened();
    // The portrait is loaded by a routine of its own, with the placeholder passed along, so
    // opening does not wait for it.
    startRoutine(_characterOverall->coLoadBehind(_eventCharacterType, _overallPlaceholder));
}

void PresentSelectionDialog::offer(const PresentCellDataPtr& row, bool generate) {
    const auto dialog = UiUtil::openChosenDialog<PresentGivingDialog>(*this, *uiRoot(), R::Dialog::PresentGivingDialog,
                                                                      *row->presentData, magicType(), generate);
    // The listener holds the row, since the list may have given the cell to another present by the
    // time the points are added. When no dialog was opened there is nothing to listen to.
    if (dialog) dialog->actionOnFinishAddingLikability().add(this, [this, row] { onGiven(row); });
}

void PresentSelectionDialog::onGiven(const PresentCellDataPtr& row) {
    // A present that is no longer available loses its row before the rest are redrawn. The other
    // cells need it too, as the money may have changed: after generating for 300 out of 500,
    // another present priced 300 turns from Generate to CanNotGenerate.
    if (!row->presentData->available()) _presentSelectionScrollView->removeData(row);
    _presentSelectionScrollView->refreshCells();
    refresh();
}

}  // namespace vesper
