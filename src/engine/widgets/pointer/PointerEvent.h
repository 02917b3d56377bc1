#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace vesper {

class Object;

/// The state of the pointer (a finger, or the mouse with its left button). Positions are screen pixels.
///
/// An event goes to the nearest object, from the one that was hit upward, with an enabled component that has the
/// handler's interface; every such component on that object gets it.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// The movement since the last event.
    Vec2 delta{0};
    /// Notches; up is positive.
    Vec2 wheel{0};

    /// What is under the pointer now, and what was when it went down.
    Ref<Object> hit, pressHit;
    /// The object that took the press.
    Ref<Object> pressed;
    /// The object that is being dragged; null until a drag begins.
    Ref<Object> dragged;
    /// False once a drag has taken the gesture from the pressed object.
    bool eligibleForClick = false;
};

/// The object that hears of a press also hears of its end, wherever the pointer is by then.
class PressHandler {
public:
    virtual void onPointerDown(const PointerEvent& event) = 0;
    virtual void onPointerUp(const PointerEvent& event) = 0;

protected:
    ~PressHandler() = default;
};

/// A click is a press and a release over the same handler.
class ClickHandler {
public:
    virtual void onPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

/// These do not stop at the nearest handler: the pointer is over all the ancestors of what it hits.
class HoverHandler {
public:
    virtual void onPointerEnter(const PointerEvent& event) = 0;
    virtual void onPointerExit(const PointerEvent& event) = 0;

protected:
    ~HoverHandler() = default;
};

/// When a drag begins, a pressed object other than the dragged one gets its pointer-up, and no click.
class DragHandler {
public:
    /// The pointer went down, and may come to drag.
    virtual void onPotentialDrag(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent& event) = 0;
    virtual void onEndDrag(const PointerEvent&) {}
    /// Whether the least movement begins a drag, instead of one past the threshold.
    virtual bool dragsAtOnce() const { return false; }

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void onWheel(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace vesper
