/*
 * Feeds the player's union ratio to a gauge each frame and switches the button between its normal
 * and filled looks. The sound plays only on the change to filled.
 */
#include "battle/view/UnionButton.h"

#include "assets/R.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "engine/core/Fields.h"
#include "ui/effects/Gauge.h"
#include "ui/lists/CustomButton.h"

namespace vesper {

void UnionButton::updateGauge() {
    _gauge->setValue(_player->unionRatio());
    // The bar gets its new value first, so finished() speaks of this frame's target and the button
    // lights up only after the bar arrives.
    changeSkin(_player->canUnion() && _gauge->finished());
}

void UnionButton::fields(Fields& f) {
    Component::fields(f);
    f("gauge", _gauge);
    f("button", _button);
    f("normalRoot", _normalRoot);
    f("filledRoot", _filledRoot);
}

void UnionButton::onWake() {
    _gauge->setValue(0);
    _gauge->finish();
    // Called directly, since changeSkin(false) would return at once while _available is still
    // false.
    applySkin();
}

void UnionButton::onUpdate() {
    if (_player) updateGauge();
}

void UnionButton::changeSkin(bool available) {
    if (available == _available) return;
    _available = available;
    if (available) R::playSE(R::SE::Battle_Union);
    applySkin();
}

void UnionButton::applySkin() {
    _button->setAvailable(_available);
    _normalRoot->setActive(!_available);
    _filledRoot->setActive(_available);
}

}  // namespace vesper
