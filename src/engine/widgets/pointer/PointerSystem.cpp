/*
 * Turns input events into calls on the handlers of scene objects. Each event except the back key
 * first goes through `moveTo`, which updates the hit, the drag and the hover, so that a press,
 * release or wheel turn acts on what is under the pointer by then. `_state` is shared by all steps
 * and is what the handlers receive. A press fixes the click and drag candidates, and the release
 * that ends the gesture is judged against them.
 */
#include "engine/widgets/pointer/PointerSystem.h"

#include "engine/render/Renderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasWalk.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/pointer/HitArea.h"
#include "engine/widgets/pointer/PointerDispatch.h"

#include <ranges>

namespace vesper {
namespace {

/// Whichever of the nearest press handler and the nearest click handler is nearer.
Ref<Object> pressTarget(const Ref<Object>& hit) {
    const Ref<Object> pressed = findPointerHandler<PressHandler>(hit);
    const Ref<Object> clicked = findPointerHandler<ClickHandler>(hit);
    // For a click handler inside a panel that handles presses, the click handler is taken. If both
    // are on one object, either answer is the same.
    return !pressed || (clicked && clicked->isInside(*pressed)) ? clicked : pressed;
}

bool holds(const std::vector<Ref<Object>>& objects, const Ref<Object>& object) {
    return std::ranges::find(objects, object) != objects.end();
}

}  // namespace

Ref<Object> PointerSystem::hitTest(Vec2 point) const {
    // What is drawn last lies on top, so the search runs backwards and stops at the first hit.
    for (const Drawable* drawable : engine().get<Renderer>().sortedDrawables() | std::views::reverse) {
        if (const auto* canvas = dynamic_cast<const Canvas*>(drawable); canvas && canvas->sortsItself()) {
            if (Object* hit = hitCanvas(*canvas, point)) return hit;
        }
        for (const HitArea* area : _areas) {
            // Tying the area to its drawable gives it that drawable's depth: anything drawn later
            // has already had its chance.
            if (area->drawable().get() == drawable && area->contains(point)) return &area->object();
        }
    }
    return nullptr;
}

Ref<Object> PointerSystem::tapReceiver(Vec2 point) const {
    const Ref<Object> receiver = pressTarget(hitTest(point));
    const Ref<Selectable> control = receiver ? receiver->get<Selectable>() : nullptr;
    // A control that is switched off yields nothing, not the object behind it.
    return control && !control->isInteractable() ? nullptr : receiver;
}

void PointerSystem::handleInput() {
    const std::vector<InputEvent>& events = engine().input().events();
    // What lies under a finger at rest can move away.
    if (events.empty() && _held) moveTo(_state.position);

    for (const InputEvent& input : events) {
        if (input.kind == InputEvent::Kind::BackKey) continue;
        moveTo(input.position);
        if (input.kind == InputEvent::Kind::PointerDown) press();
        if (input.kind == InputEvent::Kind::PointerUp) release();
        if (input.kind != InputEvent::Kind::Wheel) continue;
        // The turn goes into a copy, so later events do not carry it.
        PointerEvent turned = _state;
        turned.wheel = input.wheel;
        sendPointerEvent(findPointerHandler<WheelHandler>(_state.hit), &WheelHandler::onWheel, turned);
    }
}

void PointerSystem::moveTo(Vec2 position) {
    // The exchange stores the new position and yields the old one: from (10, 5) to (14, 5) the
    // delta is (4, 0).
    _state.delta = position - std::exchange(_state.position, position);
    _state.hit = hitTest(position);
    // The drag comes first, so that a control in a list that follows the finger is not left by it.
    if (_held && _state.delta != Vec2(0)) {
        drag();
        // Drag handlers may have moved things, so the earlier hit may be out of date.
        if (_state.dragged) _state.hit = hitTest(position);
    }
    updateHover();
}

void PointerSystem::updateHover() {
    std::vector<Ref<Object>> under;
    for (Object* above = _state.hit.get(); above; above = above->parent()) under.emplace_back(above);
    // Objects in both chains hear nothing: going from one button to its neighbour leaves their
    // common panel entered. All exits are sent before the first enter.
    const std::vector<Ref<Object>> before = std::exchange(_hovered, under);
    for (const Ref<Object>& object : before) {
        if (!holds(under, object)) sendPointerEvent(object, &HoverHandler::onPointerExit, _state);
    }
    for (const Ref<Object>& object : under) {
        if (!holds(before, object)) sendPointerEvent(object, &HoverHandler::onPointerEnter, _state);
    }
}

void PointerSystem::press() {
    if (_held) {
        // The release was lost, with the window's focus for instance.
        _state.eligibleForClick = false;
        // Ends the old gesture with its pointer-up and drag end, but no click, before its state is
        // overwritten.
        release();
    }
    _held = true;
    _state.pressPosition = _state.position;
    _state.pressHit = _state.hit;
    _state.pressed = pressTarget(_state.hit);
    _state.eligibleForClick = true;
    _clickCandidate = findPointerHandler<ClickHandler>(_state.hit);
    // This may be an ancestor of the pressed object, such as a list around a button; `drag`
    // settles which of them keeps the gesture.
    _dragCandidate = findPointerHandler<DragHandler>(_state.hit);

    const Ref<Selectable> control = _state.pressed ? _state.pressed->get<Selectable>() : nullptr;
    // A press on anything but an interactable control clears the selection.
    _selected = control && control->isInteractable() ? _state.pressed : nullptr;
    sendPointerEvent(_state.pressed, &PressHandler::onPointerDown, _state);
    sendPointerEvent(_dragCandidate, &DragHandler::onPotentialDrag, _state);
}

void PointerSystem::drag() {
    if (!_dragCandidate) return;
    if (!_state.dragged) {
        if (!passedDragThreshold()) return;
        _state.dragged = _dragCandidate;
        sendPointerEvent(_state.dragged, &DragHandler::onBeginDrag, _state);
        // An object that is both pressed and dragged keeps its press, and can still be clicked on
        // release.
        if (_state.pressed != _state.dragged) {
            sendPointerEvent(_state.pressed, &PressHandler::onPointerUp, _state);
            _state.pressed = nullptr;
            _state.eligibleForClick = false;
        }
    }
    sendPointerEvent(_state.dragged, &DragHandler::onDrag, _state);
}

void PointerSystem::release() {
    if (!std::exchange(_held, false)) return;
    // The click needs a press that no drag took over, no nearer press handler in front of the
    // click handler, and a release over the same handler. If all of them are null this holds too,
    // but sending to null does nothing.
    const bool clicks = _state.eligibleForClick && _state.pressed == _clickCandidate &&
                        findPointerHandler<ClickHandler>(_state.hit) == _clickCandidate;
    sendPointerEvent(_state.pressed, &PressHandler::onPointerUp, _state);
    if (clicks) sendPointerEvent(_clickCandidate, &ClickHandler::onPointerClick, _state);
    sendPointerEvent(_state.dragged, &DragHandler::onEndDrag, _state);
    // Cleared only after the calls, so that the handlers still see what was pressed and dragged.
    _state.pressed = _state.dragged = nullptr;
    _state.eligibleForClick = false;
}

// Needs a drag candidate, which `drag` checks first. The distance is taken from the press, not the
// last event, so slow movement adds up: (3, 4) away counts as 5.
bool PointerSystem::passedDragThreshold() const {
    const Ref<DragHandler> handler = _dragCandidate->get<DragHandler>();
    const Vec2 moved = _state.position - _state.pressPosition;
    return (handler && handler->dragsAtOnce()) || std::hypot(moved.x, moved.y) >= dragThreshold;
}

}  // namespace vesper
