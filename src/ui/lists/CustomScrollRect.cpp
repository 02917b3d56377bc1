/*
 * Adds clicks that survive a small drag, and scrollbars that fade. `_lastSelectedObj` holds the
 * pending control from the potential drag on. Moving the content too far settles it with a
 * pointer-up, and the end of the drag settles it with a click or a pointer-up; null means nothing
 * is pending. Separately, a drag fades the bars in, and late updates fade them out once it is over
 * and the list has slowed down.
 */
#include "ui/lists/CustomScrollRect.h"

#include "engine/core/Fields.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/pointer/PointerDispatch.h"
#include "engine/widgets/pointer/PointerSystem.h"
#include "ui/lists/CustomButton.h"

namespace vesper {
namespace {

// Starts from the current alpha, so a fade that replaces another goes on without a jump. The group
// must be alive at the start and is checked again after each wait. Unscaled time keeps it running
// while the game's time is stopped.
Routine coFade(Ref<CanvasGroup> group, float target, float seconds) {
    const float start = group->alpha();
    co_yield nextFrame;
    for (float elapsed = 0; elapsed < seconds && group;) {
        elapsed += engine().clock().unscaledDelta();
        group->setAlpha(mix(start, target, clamp01(elapsed / seconds)));
        co_yield nextFrame;
    }
    // With a duration of 0 the loop is skipped, and this alone sets the alpha.
    if (group) group->setAlpha(target);
}

}  // namespace

Vec2 CustomScrollRect::position() const {
    return content()->transform().anchoredPosition();
}

void CustomScrollRect::setPosition(Vec2 position) {
    content()->transform().setAnchoredPosition(position);
}

void CustomScrollRect::onPotentialDrag(const PointerEvent& event) {
    ScrollRect::onPotentialDrag(event);
    _lastSelectedObj = engine().get<PointerSystem>().selectedObject();
}

void CustomScrollRect::onBeginDrag(const PointerEvent& event) {
    ScrollRect::onBeginDrag(event);
    _isDragging = true;
    // Distance is measured by how far the content moves from here, not by how far the finger does.
    _startPosition = position();
    if (!_useHandleFading) return;
    for (BarFade& bar : _bars) {
        fade(bar, 1, _handleFadeInDuration);
        bar.scrolling = true;
    }
}

void CustomScrollRect::onDrag(const PointerEvent& event) {
    ScrollRect::onDrag(event);
    // Runs after the base class has handled the event, so that it sees where the content is now.
    cancelClickIfMoved(event);
}

void CustomScrollRect::onEndDrag(const PointerEvent& event) {
    ScrollRect::onEndDrag(event);
    // A click makes the button settle its own held-back up, so one is sent only when there was no
    // click.
    if (_lastSelectedObj && !tryClick(event)) sendDelayedPointerUp(event);
    _isDragging = false;
    _lastSelectedObj = nullptr;
}

void CustomScrollRect::onWheel(const PointerEvent& event) {
    ScrollRect::onWheel(event);
    cancelClickIfMoved(event);
}

void CustomScrollRect::fields(Fields& f) {
    ScrollRect::fields(f);
    f("clickCancelDistance", _clickCancelDistance);
    f("useHandleFading", _useHandleFading);
    f("handleFadeInDuration", _handleFadeInDuration);
    f("handleFadeOutDuration", _handleFadeOutDuration);
    f("velocityForHandleFading", _velocityForHandleFading);
}

void CustomScrollRect::onEnable() {
    ScrollRect::onEnable();
    if (!_useHandleFading) return;
    for (const BarFade& bar : _bars) {
        if (const Ref<CanvasGroup> group = handleGroup(bar.axis)) group->setAlpha(0);
    }
}

void CustomScrollRect::onDisable() {
    ScrollRect::onDisable();
    // `onLateUpdate` starts no fade-out while this is set, so a drag cut short here must not leave
    // it on.
    _isDragging = false;
}

void CustomScrollRect::onLateUpdate() {
    ScrollRect::onLateUpdate();
    if (_isDragging) return;
    for (BarFade& bar : _bars) {
        // Each bar goes by the speed along its own axis: at a limit of 20, one moving at 35 stays
        // while one at rest fades.
        if (!bar.scrolling || std::abs(along(velocity(), bar.axis)) > _velocityForHandleFading) continue;
        fade(bar, 0, _handleFadeOutDuration);
        // Cleared so that the fade starts once instead of afresh every frame.
        bar.scrolling = false;
    }
}

void CustomScrollRect::cancelClickIfMoved(const PointerEvent& event) {
    if (!_lastSelectedObj) return;
    const auto movedTooFar = [this](Axis axis) {
        // With a distance of (0, 10), moving 12 vertically loses the click, while moving 500
        // horizontally does not.
        const float limit = along(_clickCancelDistance, axis);
        return limit > 0 && std::abs(along(position() - _startPosition, axis)) > limit;
    };
    if (!movedTooFar(Axis::Horizontal) && !movedTooFar(Axis::Vertical)) return;
    sendDelayedPointerUp(event);
    // Cleared after the send, which still reads it. The end of the drag then neither clicks nor
    // sends a second up.
    _lastSelectedObj = nullptr;
}

bool CustomScrollRect::tryClick(const PointerEvent& event) {
    const Ref<Object> hit = engine().get<PointerSystem>().hitTest(event.position);
    const Ref<Object> handler = findPointerHandler<ClickHandler>(hit);
    // The finger came up over something else, so the click is not given to either control.
    if (handler != _lastSelectedObj) return false;

    PointerEvent click = event;
    click.hit = click.pressHit = hit;
    click.pressed = handler;
    click.eligibleForClick = true;
    sendPointerEvent(handler, &ClickHandler::onPointerClick, click);
    return true;
}

void CustomScrollRect::sendDelayedPointerUp(const PointerEvent& event) {
    // It is `CustomButton::onPointerUp` that holds its first up back, so other controls are not
    // sent another.
    if (!_lastSelectedObj->get<CustomButton>()) return;
    PointerEvent up = event;
    up.pressed = up.pressHit = _lastSelectedObj;
    up.eligibleForClick = true;
    sendPointerEvent(_lastSelectedObj, &PressHandler::onPointerUp, up);
}

Ref<CanvasGroup> CustomScrollRect::handleGroup(Axis axis) {
    const Ref<Scrollbar>& bar = axis == Axis::Horizontal ? horizontalScrollbar() : verticalScrollbar();
    return bar ? bar->object().getOrAdd<CanvasGroup>() : nullptr;
}

void CustomScrollRect::fade(BarFade& bar, float alpha, float seconds) {
    // Two fades running at once would both write the same alpha.
    bar.routine.stop();
    if (const Ref<CanvasGroup> group = handleGroup(bar.axis)) bar.routine = startRoutine(coFade(group, alpha, seconds));
}

}  // namespace vesper
