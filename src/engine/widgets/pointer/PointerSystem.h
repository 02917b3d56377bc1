#pragma once

#include "engine/scene/Engine.h"
#include "engine/widgets/pointer/PointerEvent.h"

#include <vector>

namespace vesper {

class HitArea;

/// Turns the frame's input into events for the widgets and hit areas under the pointer.
/// Reach it through `engine().get<PointerSystem>()`.
class PointerSystem final : public Service {
public:
    /// Screen pixels that a press must move to become a drag.
    static constexpr float dragThreshold = 10;

    /// The topmost object that takes the pointer at a screen point; null when none does.
    Ref<Object> hitTest(Vec2 point) const;
    /// The object that a tap there would press or click. Null when the tap would be lost: on nothing, on something
    /// that only blocks, or on a control that is dead.
    Ref<Object> tapReceiver(Vec2 point) const;

    /// The control that the latest press fell on; null when it fell on none.
    const Ref<Object>& selectedObject() const { return _selected; }
    const PointerEvent& state() const { return _state; }

    void handleInput() override;

private:
    friend class HitArea;

    void moveTo(Vec2 position);
    void updateHover();
    void press();
    void drag();
    void release();
    bool passedDragThreshold() const;

    std::vector<HitArea*> _areas;
    PointerEvent _state;
    Ref<Object> _selected;
    Ref<Object> _clickCandidate, _dragCandidate;
    /// Innermost first.
    std::vector<Ref<Object>> _hovered;
    bool _held = false;
};

}  // namespace vesper
