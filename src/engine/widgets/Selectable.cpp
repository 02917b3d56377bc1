/*
 * Keeps two flags, pointer down and pointer inside, and derives one look from them and from the
 * control's state. The pointer handlers only set the flags; the look follows in the next late
 * update, where `show` gives its sprite to the target image. Enabling chooses the look at once,
 * while disabling clears both flags and goes back to the ordinary look, so that no press survives
 * it.
 */
#include "engine/widgets/Selectable.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace vesper {

const Selectable::Look Selectable::ordinaryLook;

void Selectable::Look::fields(Fields& f) {
    f("sprite", sprite);
    f("tint", tint);
    f("scale", scale);
}

bool Selectable::isInteractable() const {
    return _interactable && CanvasGroup::combined(object()).interactable;
}

Ref<Image> Selectable::image() const {
    return _target ? _target : object().get<Image>();
}

void Selectable::onPointerDown(const PointerEvent&) {
    // A press counts as inside even if no enter event came first.
    _pointerDown = _pointerInside = true;
}

void Selectable::onPointerUp(const PointerEvent&) {
    _pointerDown = false;
}

void Selectable::onPointerEnter(const PointerEvent&) {
    _pointerInside = true;
}

void Selectable::onPointerExit(const PointerEvent&) {
    _pointerInside = false;
}

void Selectable::fields(Fields& f) {
    Component::fields(f);
    f("interactable", _interactable);
    f("selected", _selected);
    f("target", _target);
    f("pressedLook", _pressedLook);
    f("selectedLook", _selectedLook);
    f("unavailableLook", _unavailableLook);
}

void Selectable::onEnable() {
    show(lookForState());
}

void Selectable::onDisable() {
    _pointerDown = _pointerInside = false;
    show(ordinaryLook);
}

void Selectable::onLateUpdate() {
    show(lookForState());
}

const Selectable::Look& Selectable::lookForState() const {
    // The order is the precedence: unavailable hides pressed, and pressed hides selected.
    if (looksUnavailable()) return _unavailableLook;
    if (_pointerDown && _pointerInside) return _pressedLook;
    return _selected ? _selectedLook : ordinaryLook;
}

void Selectable::show(const Look& look) {
    // Looks are compared by address, so the image is touched only when another look is chosen.
    if (std::exchange(_look, &look) == &look) return;
    if (const Ref<Image> target = image()) target->setLookSprite(look.sprite);
}

}  // namespace vesper
