/*
 * Holds a number within a range and mirrors it in the horizontal anchors of the fill and the
 * handle. A press or drag becomes a fraction of the track, then a value for `setValue`, which
 * raises the event if the stored value changed. `setValueWithoutNotify` does the storing and the
 * anchors for all of them, and runs on enable too, so that values read from fields are clamped and
 * shown.
 */
#include "engine/widgets/Slider.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Canvas.h"

namespace vesper {

void Slider::setValue(float value) {
    const float before = _value;
    setValueWithoutNotify(value);
    // Compared after rounding and clamping, so a drag between two whole numbers reports nothing.
    if (_value != before) _onValueChanged.raise(object(), _value);
}

void Slider::setValueWithoutNotify(float value) {
    if (_wholeNumbers) value = std::nearbyint(value);
    // NaN fails the comparison and ends at the minimum.
    _value = value > _minValue ? std::min(value, _maxValue) : _minValue;

    const float place = normalizedValue();
    if (_fill) {
        Transform& fill = _fill->transform();
        fill.setAnchors({0, fill.anchorMin().y}, {place, fill.anchorMax().y});
    }
    if (_handle) {
        Transform& handle = _handle->transform();
        handle.setAnchors({place, handle.anchorMin().y}, {place, handle.anchorMax().y});
    }
}

float Slider::normalizedValue() const {
    // 15 in a range of 10 to 20 gives 0.5; an empty range gives 0 instead of a division by zero.
    return _maxValue > _minValue ? (_value - _minValue) / (_maxValue - _minValue) : 0;
}

void Slider::setRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    setValue(_value);
}

void Slider::onPointerDown(const PointerEvent& event) {
    Selectable::onPointerDown(event);
    const bool onHandle = _handle && screenRectOf(*_handle).contains(event.position);
    _grip = onHandle ? event.position - localToScreen(*_handle).origin : Vec2(0);
    // A press on the handle leaves the value alone until a drag; anywhere else the value jumps to
    // the pointer.
    if (!onHandle) onDrag(event);
}

void Slider::onDrag(const PointerEvent& event) {
    const Ref<Object>& moving = _handle ? _handle : _fill;
    // The track is the parent of the handle, or of the fill if there is no handle, or else the
    // slider's own object.
    const Object& track = moving && moving->parent() ? *moving->parent() : object();
    const Rect& area = track.transform().rect();
    if (!isInteractable() || area.width <= 0) return;
    const float place = (screenToLocalPoint(track, event.position - _grip).x - area.left()) / area.width;
    setValue(mix(_minValue, _maxValue, clamp01(place)));
}

void Slider::fields(Fields& f) {
    Selectable::fields(f);
    f("fill", _fill);
    f("handle", _handle);
    f("value", _value);
    f("minValue", _minValue);
    f("maxValue", _maxValue);
    f("wholeNumbers", _wholeNumbers);
    f("onValueChanged", _onValueChanged);
}

void Slider::onEnable() {
    Selectable::onEnable();
    setValueWithoutNotify(_value);
}

}  // namespace vesper
