/*
 * Shows a spirit's magic, likability and profile, and marks what differs from an earlier
 * likability level. setup stores the type, fills the parts from the player's own data and the
 * master data, and turns on marks that onWake has turned off. onOpened and the click handlers
 * later use the stored type, so setup has to come before them.
 */
#include "menus/status/MagicStatusDialog.h"

#include "data/runtime/DataManager.h"
#include "engine/widgets/Text.h"
#include "spirits/likability/LikabilityMeter.h"
#include "spirits/likability/LikabilityRequirementListDialog.h"
#include "spirits/portraits/CharacterOverall.h"
#include "ui/base/UiUtil.h"

namespace vesper {
namespace {

// An empty key stands for something not yet told and gives the text for unknown.
void showProfileText(Text& text, std::string_view key) {
    text.setText(profileText(key.empty() ? "magic/unknown" : key));
}

// Compares by position: the same foods in another order count as different.
bool differ(const LikesOrDislikesMasterData& a, const LikesOrDislikesMasterData& b) {
    return a.first != b.first || a.second != b.second || a.third != b.third;
}

}  // namespace

void MagicStatusDialog::setup(MagicType type) {
    const MagicLocalData* owned = playData().getMagic(type);
    // Passing the present level as the last one leaves nothing to mark.
    setup(type, owned ? owned->likabilityLevel() : 0);
}

void MagicStatusDialog::setup(MagicType type, uint32_t lastLevel) {
    _magicType = type;
    const MagicData* magic = dataManager().magics().find(type);
    if (magic) {
        const std::string& key = magic->master().descriptionKey;
        _magicEffectDescriptionText->setText(UiUtil::informationText(key));
    }

    const MagicLocalData* owned = playData().getMagic(type);
    // A spirit that the player does not own gets its description, but no figures, likability or
    // profile.
    if (!owned) {
        _magicStatus.setEmpty();
        _magicLikability->show(nullptr);
        return;
    }
    const uint32_t level = owned->likabilityLevel();
    // Lights for a rise only, while newImage below lights when a figure went either way.
    _levelUpText->setActive(lastLevel < level);
    _magicStatus.newImage->setActive(_magicStatus.setup(type, lastLevel, level));
    _magicLikability->show(owned, lastLevel < level);
    if (magic) setProfile(*magic, level, lastLevel);
}

void MagicStatusDialog::onClickZoom() {
    openCharacterPreview(*this, MagicTypeExtension::toEventCharacter(_magicType));
}

void MagicStatusDialog::onClickConditionList() {
    if (!FrameExclusion::getSharedLock()) return;
    UiUtil::openChosenDialog<LikabilityRequirementListDialog>(*this, *uiRoot(),
                                                              R::Dialog::LikabilityRequirementListDialog, _magicType);
}

void MagicStatusDialog::fields(Fields& f) {
    AbstractDialog::fields(f);
    f("magicStatus", _magicStatus);
    f("magicLikability", _magicLikability);
    f("magicEffectDescriptionText", _magicEffectDescriptionText);
    f("magicComment", _magicComment);
    f("magicFavoriteFoods", _magicFavoriteFoods);
    f("magicDislikeFoods", _magicDislikeFoods);
    f("favoriteNewImage", _favoriteNewImage);
    f("dislikeNewImage", _dislikeNewImage);
    f("commentNewImage", _commentNewImage);
    f("levelUpText", _levelUpText);
    f("overallPlaceholder", _overallPlaceholder);
}

void MagicStatusDialog::onWake() {
    AbstractDialog::onWake();
    // Has to run before setup; afterwards it would put out the marks that setup lit.
    for (const Ref<Object>& mark :
         {_favoriteNewImage, _dislikeNewImage, _commentNewImage, _levelUpText, _magicStatus.newImage}) {
        mark->setActive(false);
    }
}

void MagicStatusDialog::onOpened() {
    AbstractDialog::onOpened();
    // No portrait routine is started on a dialog that is inactive or disabled.
    if (!isActiveAndEnabled()) return;
    const EventCharacterType spirit = MagicTypeExtension::toEventCharacter(_magicType);
    startRoutine(_magicStatus.character->coLoadBehind(spirit, _overallPlaceholder));
}

void MagicStatusDialog::setProfile(const MagicData& magic, uint32_t newLevel, uint32_t lastLevel) {
    const auto& rows = magic.profile().children();
    // The rows must ascend by baseLevel, as findRowForLevel stops at the first one above the
    // level. With rows at 1, 3 and 5, level 4 gives the row at 3.
    const MagicProfileMasterData* current = findRowForLevel(rows, newLevel);
    if (!current) {
        // No row reaches down to this level: the profile says nothing rather than what the template holds.
        for (const Ref<Text>& text :
             {_magicComment, _magicFavoriteFoods.firstValueText, _magicFavoriteFoods.secondValueText,
              _magicFavoriteFoods.thirdValueText, _magicDislikeFoods.firstValueText, _magicDislikeFoods.secondValueText,
              _magicDislikeFoods.thirdValueText}) {
            text->setText("");
        }
        return;
    }
    showProfileText(*_magicComment, current->comment);
    _magicFavoriteFoods.show(current->likes);
    _magicDislikeFoods.show(current->dislikes);

    const MagicProfileMasterData blank;
    // The smaller level is taken so that a fall in likability marks nothing: from 5 to 3, both
    // lookups use 3.
    const MagicProfileMasterData* earlier = findRowForLevel(rows, std::min(lastLevel, newLevel));
    // Below the first row there was no profile yet, so the current one is compared with a
    // default-constructed row.
    if (!earlier) earlier = &blank;
    _commentNewImage->setActive(current->comment != earlier->comment);
    _favoriteNewImage->setActive(differ(current->likes, earlier->likes));
    _dislikeNewImage->setActive(differ(current->dislikes, earlier->dislikes));
}

void MagicStatusDialog::MagicFavoriteDislikeFoods::show(const LikesOrDislikesMasterData& foods) const {
    showProfileText(*firstValueText, foods.first);
    showProfileText(*secondValueText, foods.second);
    showProfileText(*thirdValueText, foods.third);
}

void MagicStatusDialog::MagicFavoriteDislikeFoods::fields(Fields& f) {
    f("firstValueText", firstValueText);
    f("secondValueText", secondValueText);
    f("thirdValueText", thirdValueText);
}

}  // namespace vesper
