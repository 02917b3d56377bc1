/*
 * Keeps one slot of the command view in step with its magic. The setup picks the filled or the
 * empty look and hands the magic to the tension gauge, which plays the changes of tension. A tap
 * goes to the gauge first and then to the listeners of actionOnOperation. On enabling, the current
 * availability is shown without a fade, and the cool-down overlay and the wince are cleared.
 */
#include "battle/view/MagicController.h"

#include "assets/R.h"
#include "assets/references/TypedSpriteReferences.h"
#include "battle/view/BattleCharacterFace.h"
#include "battle/view/OptionalSprite.h"
#include "battle/view/TensionGauge.h"
#include "engine/core/Fields.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/base/FrameExclusion.h"

namespace vesper {

void MagicController::setup(BattleMagicPtr magic) {
    _magic = std::move(magic);
    changeSkin(!_magic);
    // Comes before the null check, so that an emptied slot also takes the gauge back to 0.
    _tension->setup(_magic);
    if (!_magic) return;

    _face->setup(MagicTypeExtension::toEventCharacter(_magic->type()));
    const auto sprites = R::load<MagicSpriteReference>(R::Reference::MagicSprite, /*caching=*/false);
    const auto* entry = sprites ? sprites->get(_magic->type()) : nullptr;
    showOptionalSprite(*_mark, entry ? entry->mark : nullptr);
}

bool MagicController::isInitialized() const {
    // An empty slot skips the face's setup, so its readiness must not depend on the face.
    return !_magic || _face->isInitialized();
}

bool MagicController::isInTransition() const {
    return _tension->isInTransition();
}

bool MagicController::interactable() const {
    return object().getOrAdd<CanvasGroup>()->blocksRaycasts();
}

void MagicController::setInteractable(bool interactable) {
    object().getOrAdd<CanvasGroup>()->setBlocksRaycasts(interactable);
    // A tension changed elsewhere is played out once taps are let in again. Nothing starts if the
    // gauge already shows it.
    if (interactable) _tension->applyDiff();
}

void MagicController::setAvailable(bool available) {
    // Repeating the same value must not start the fade over.
    if (available == _available) return;
    _available = available;
    applyAvailability(_unavailableFadeDuration);
}

void MagicController::onClick() {
    if (!FrameExclusion::getSharedLock() || !interactable()) return;
    R::playSE(R::SE::Common_Select);
    _tension->encourage();
    _actionOnOperation();
}

void MagicController::onBeginCoolDown() {
    _tension->onCoolDown();
    _coolDown->setAlpha(1);
    // onEnable leaves the alpha at 0, so it is raised first, and the renderer's alpha then starts
    // from 0 to give the fade its full way to 1.
    _coolDown->setRendererAlpha(0);
    _coolDown->crossFadeAlpha(1, _coolDownFadeDuration);
}

void MagicController::onEndCoolDown() {
    _coolDown->crossFadeAlpha(0, _coolDownFadeDuration);
}

void MagicController::onDamaged() {
    if (!_magic) return;
    _face->setDamaged(true);
    // Ends the wait of an earlier hit, which would cut this wince short. With a duration of 1, a
    // second hit at 0.6 seconds keeps the wince until 1.6.
    stopAllRoutines();
    startRoutine(coDamaged());
}

void MagicController::fields(Fields& f) {
    Component::fields(f);
    f("root", _root);
    f("emptyRoot", _emptyRoot);
    f("backgrounds", _backgrounds);
    f("unavailableColor", _unavailableColor);
    f("unavailableFadeDuration", _unavailableFadeDuration);
    f("coolDown", _coolDown);
    f("coolDownFadeDuration", _coolDownFadeDuration);
    f("face", _face);
    f("mark", _mark);
    f("damagedDuration", _damagedDuration);
    f("tension", _tension);
}

void MagicController::onEnable() {
    applyAvailability(0);
    _coolDown->object().setActive(true);
    _coolDown->setAlpha(0);
    _face->setDamaged(false);
}

void MagicController::changeSkin(bool empty) {
    _root->setActive(!empty);
    _emptyRoot->setActive(empty);
}

void MagicController::applyAvailability(float fadeDuration) {
    for (const Ref<Graphic>& background : _backgrounds) {
        if (background) background->crossFadeColor(_available ? Color::white() : _unavailableColor, fadeDuration);
    }
    _tension->setColor(_available);
}

Routine MagicController::coDamaged() {
    co_yield WaitRealSeconds{_damagedDuration};
    _face->setDamaged(false);
}

}  // namespace vesper
