#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/layout/Layout.h"

namespace vesper {

/// Shows which part of something is in view, and moves that part when dragged. The stored `handle` slides
/// across its parent, through its anchors.
class Scrollbar : public Selectable, public DragHandler {
public:
    /// From 0 at the left or the bottom to 1.
    float value() const { return _value; }
    /// The handle's share of the track.
    float size() const { return _size; }
    /// Moves the handle, and reports nothing.
    void show(float value, float size);

    /// The player moved the handle.
    Event<float>& onValueChanged() { return _onValueChanged; }

    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    bool dragsAtOnce() const override { return true; }
    void fields(Fields& f) override;

private:
    /// A screen point as a fraction of the track.
    float placeOf(Vec2 point) const;

    Ref<Object> _handle;
    Axis _axis = Axis::Vertical;
    /// Keeps the handle of a very long list in sight.
    float _minHandleLength = 48;
    float _value = 0;
    float _size = 1;
    /// From the start of the handle to where it was taken hold of, as a fraction of the track.
    float _grip = 0;
    Event<float> _onValueChanged;
};

}  // namespace vesper
