/*
 * Keeps a value and a handle size, both from 0 to 1, and turns them into anchors on the handle. A
 * press works out the grip, and a drag takes the grip off the pointer's place to get back to a
 * value. Both store and draw through `show`, which is silent; the event is raised in `onDrag`
 * alone.
 */
#include "engine/widgets/Scrollbar.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Canvas.h"

namespace vesper {

void Scrollbar::show(float value, float size) {
    _value = clamp01(value);
    _size = clamp01(size);
    if (!_handle) return;
    Transform& handle = _handle->transform();
    const float track = along(handle.parent()->size(), _axis);
    // With a track of 480 and a minimum of 48, a size of 0.02 becomes 0.1.
    if (track > 0) _size = std::max(_size, clamp01(_minHandleLength / track));
    // The start moves over the room that the handle leaves free: value 0.5 and size 0.2 span 0.4
    // to 0.6.
    const float start = _value * (1 - _size);
    handle.setAnchors(withAxis(Vec2(0), _axis, start), withAxis(Vec2(1), _axis, start + _size));
}

void Scrollbar::onPointerDown(const PointerEvent& event) {
    Selectable::onPointerDown(event);
    if (!_handle) return;
    _grip = placeOf(event.position) - _value * (1 - _size);
    if (_grip >= 0 && _grip <= _size) return;
    // A press beside the handle centres it on the pointer, as far as the ends allow.
    _grip = _size / 2;
    onDrag(event);
}

void Scrollbar::onDrag(const PointerEvent& event) {
    // A handle that fills the track cannot move, and the division below would be by zero.
    if (!_handle || _size >= 1 || !isInteractable()) return;
    const float before = _value;
    show((placeOf(event.position) - _grip) / (1 - _size), _size);
    if (_value != before) _onValueChanged(_value);
}

float Scrollbar::placeOf(Vec2 point) const {
    const Object& track = *_handle->parent();
    const Rect& area = track.transform().rect();
    const float length = along(area.size(), _axis);
    return length > 0 ? along(screenToLocalPoint(track, point) - area.min(), _axis) / length : 0;
}

void Scrollbar::fields(Fields& f) {
    Selectable::fields(f);
    f("handle", _handle);
    f("axis", _axis);
    f("minHandleLength", _minHandleLength);
}

}  // namespace vesper
