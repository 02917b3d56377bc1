/*
 * Turns pointer events into press, hold, repeat, accept and decline events. A press starts a
 * coroutine that polls `_holding` every frame, so clearing that flag is enough to end a hold. When
 * a list takes the pointer over, `_skippedPointerUp` keeps the first pointer-up back until a later
 * up, click or exit settles it. Availability is separate from interactability: it switches sprites
 * and objects, and picks the event a click raises.
 */
#include "ui/lists/CustomButton.h"

#include "engine/core/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "ui/lists/CustomScrollRect.h"

namespace vesper {

void CustomButton::OverridenImage::fields(Fields& f) {
    f("image", image);
    f("sprite", sprite);
}

void CustomButton::AvailableSyncTarget::fields(Fields& f) {
    f("reverse", reverse);
    f("target", target);
}

void CustomButton::OverrideParam::fields(Fields& f) {
    f("images", images);
    f("target", target);
}

void CustomButton::HoldParam::fields(Fields& f) {
    f("holdable", holdable);
    f("repeatable", repeatable);
    f("delay", delay);
    f("interval", interval);
}

void CustomButton::PointerEvents::fields(Fields& f) {
    f("onEnter", onEnter);
    f("onExit", onExit);
    f("onDown", onDown);
    f("onUp", onUp);
}

void CustomButton::ExtraEvents::fields(Fields& f) {
    f("onAvailable", onAvailable);
    f("onUnavailable", onUnavailable);
    f("onAccept", onAccept);
    f("onDecline", onDecline);
    f("onHold", onHold);
    f("onRepeat", onRepeat);
}

void CustomButton::fields(Fields& f) {
    Button::fields(f);
    f("singleClickOnFrame", _singleClickOnFrame);
    f("available", _available);
    f("overrideParam", _overrideParam);
    f("holdParam", _holdParam);
    f("pointerEvents", _pointerEvents);
    f("extraEvents", _extraEvents);
}

void CustomButton::setAvailable(bool available) {
    // The new value is stored before the callbacks run, because `syncObjects` reads it. Setting
    // the same value again raises nothing.
    if (std::exchange(_available, available) == available) return;
    if (available) {
        onAvailable();
    } else {
        onUnavailable();
    }
}

void CustomButton::setHoldable(bool holdable) {
    _holdParam.holdable = holdable;
    // Turning it on during a press starts no hold, as only `onPointerDown` starts the coroutine.
    if (!holdable) cancelHold();
}

void CustomButton::onPointerDown(const PointerEvent& event) {
    Button::onPointerDown(event);
    if (!isActiveAndInteractable()) return;
    _pressing = _holding = true;
    _held = _skippedPointerUp = _canceledByScrolling = false;
    _pointerEvents.onDown.raise(object());
    if (!holdable()) return;
    // After a quick release and press, the old coroutine could find `_holding` set again and
    // repeat alongside the new one.
    _holdingCoroutine.stop();
    _holdingCoroutine = startRoutine(coHold());
    // With a delay of 0.5 and an interval of 0.2, repeats come at about 0, 0.5, 0.7 and 0.9
    // seconds.
    if (repeatable()) onRepeat();
}

void CustomButton::onPointerUp(const PointerEvent& event) {
    const bool takenByList = event.dragged && event.dragged->get<CustomScrollRect>();
    // Only the first up is held back, and the hold goes on meanwhile. The next one finds the flag
    // set and goes through.
    if (takenByList && _pressing && !_skippedPointerUp && isActiveAndInteractable()) {
        _skippedPointerUp = true;
        return;
    }
    _skippedPointerUp = false;
    Button::onPointerUp(event);
    // Also for a button that went dead under the finger, or it would repeat for ever.
    cancelHold();
    // The exchange comes first, so the press ends even when the button can no longer raise the
    // event.
    if (std::exchange(_pressing, false) && isActiveAndInteractable()) _pointerEvents.onUp.raise(object());
}

void CustomButton::onPointerClick(const PointerEvent& event) {
    if (_canceledByScrolling) return;
    // Settles the held-back up first, so that listeners get it before the click.
    if (_skippedPointerUp) onPointerUp(event);

    // Clicks in frames 10, 12 and 12 give the pairs (0, 10), (10, 12) and (12, 12), and the equal
    // pair marks the third as a duplicate.
    _lastClickedFrameCount = std::exchange(_clickedFrameCount, engine().clock().frame());
    if (_singleClickOnFrame && !singleClicked()) return;
    Button::onPointerClick(event);
    if (isActiveAndInteractable()) (_available ? _extraEvents.onAccept : _extraEvents.onDecline).raise(object());
}

void CustomButton::onPointerEnter(const PointerEvent& event) {
    Button::onPointerEnter(event);
    _hovered = true;
    _pointerEvents.onEnter.raise(object());
}

void CustomButton::onPointerExit(const PointerEvent& event) {
    if (_skippedPointerUp) {
        onPointerUp(event);
        _canceledByScrolling = true;
    }
    Button::onPointerExit(event);
    _hovered = false;
    // Leaving ends the hold, and coming back does not restart it. Without a held-back up,
    // `_pressing` lasts until the up arrives.
    cancelHold();
    _pointerEvents.onExit.raise(object());
}

void CustomButton::onAvailable() {
    syncObjects();
    _extraEvents.onAvailable.raise(object());
}

void CustomButton::onUnavailable() {
    syncObjects();
    _extraEvents.onUnavailable.raise(object());
}

void CustomButton::onStart() {
    Button::onStart();
    // Brings the objects in line with the initial value without raising an availability event.
    syncObjects();
}

void CustomButton::onDisable() {
    Button::onDisable();
    // The press is dropped silently: an up that arrives later finds `_pressing` cleared and raises
    // no `onUp`.
    _skippedPointerUp = _canceledByScrolling = _pressing = _hovered = false;
    cancelHold();
}

void CustomButton::syncObjects() {
    for (const OverridenImage& entry : _overrideParam.images) {
        if (entry.image) entry.image->setOverrideSprite(_available ? nullptr : entry.sprite);
    }
    for (const AvailableSyncTarget& entry : _overrideParam.target) {
        if (entry.target) entry.target->setActive(_available != entry.reverse);
    }
}

Routine CustomButton::coHold() {
    float elapsed = 0;
    // Waits a frame so that the time before the press is not counted.
    co_yield nextFrame;
    while (holdable() && _holding) {
        elapsed += engine().clock().delta();
        if (!_held && elapsed >= delay()) {
            _held = true;
            // The surplus counts towards the first interval: a delay of 0.5 reached at 0.52 leaves
            // 0.02.
            elapsed -= delay();
            onHold();
            if (repeatable()) onRepeat();
        } else if (_held && repeatable() && elapsed >= interval()) {
            // At most one repeat is raised a frame. After a long frame the remainder is worked off
            // over the next ones.
            elapsed -= interval();
            onRepeat();
        }
        co_yield nextFrame;
    }
    _held = false;
}

}  // namespace vesper
