/*
 * Draws medals in two places, as a cell of the list and in the dialog that describes one, with a
 * shared helper that looks up the picture. The cell takes its medal from the list's data, the
 * dialog gets it through setup.
 */
#include "assets/references/SpriteReferenceTable.h"
#include "data/runtime/MedalData.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "menus/status/MedalDescriptionDialog.h"
#include "menus/status/MedalListScrollView.h"
#include "ui/base/UiUtil.h"

namespace vesper {
namespace {

/// For a medal without a picture, the image keeps the one it has.
void showMedal(Image& image, const MedalData& medal) {
    const auto sprites = R::load<SpriteReferenceTable>(R::Reference::MedalSprite);
    // A missing table and a missing entry are handled alike.
    if (const auto sprite = sprites ? sprites->get(medal.master().sprite) : nullptr) image.setSprite(sprite);
}

}  // namespace

void MedalListCell::fields(Fields& f) {
    AbstractCell::fields(f);
    f("medalImage", _medalImage);
}

void MedalListCell::onSetup() {
    // The cell's data is a pointer, and the list must not hold a null one.
    showMedal(*_medalImage, *data());
}

void MedalDescriptionDialog::setup(const MedalData& medal) {
    showMedal(*_medalImage, medal);
    _descriptionText->setText(medal.myStatusDescription());
}

void MedalDescriptionDialog::fields(Fields& f) {
    AbstractCommonSimpleDialog::fields(f);
    f("medalImage", _medalImage);
    f("descriptionText", _descriptionText);
}

void MedalDescriptionDialog::onStart() {
    AbstractCommonSimpleDialog::onStart();
    title()->setText(UiUtil::informationText("dialog/myStatus/medalDescription/Title"));
}

}  // namespace vesper
