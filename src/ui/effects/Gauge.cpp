/*
 * A new value starts a move from whatever is displayed at that moment, and each update blends
 * towards it until the two are equal, which is what finished() tests.
 */
#include "ui/effects/Gauge.h"

#include "engine/core/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Image.h"

namespace vesper {

void Gauge::setValue(float value) {
    // Written so that 0 of 0 empties the gauge, instead of keeping it moving for ever.
    value = value > 0 ? clamp01(value) : 0;
    if (value == _value) return;
    _elapsedTime = 0;
    // A change in mid-move must not make the fill jump: when 0.4 is showing, a new value of 0.8
    // moves from 0.4.
    _lastValue = _displayedValue;
    _value = value;
    onChangedValue();
}

void Gauge::finish() {
    _displayedValue = _value;
    applyDisplayedValue();
}

void Gauge::fields(Fields& f) {
    AbstractUIBehaviour::fields(f);
    f("inverse", _inverse);
    f("image", _image);
    f("duration", _duration);
    f("value", _value);
}

void Gauge::applyDisplayedValue() {
    if (_image) _image->setFillAmount(_inverse ? 1 - _displayedValue : _displayedValue);
}

void Gauge::onWake() {
    AbstractUIBehaviour::onWake();
    if (!_image) _image = object().get<Image>();
}

void Gauge::onUpdate() {
    if (finished()) return;
    _elapsedTime += engine().clock().unscaledDelta();
    // The end value is assigned, not blended, because finished() compares the floats exactly.
    _displayedValue = _elapsedTime >= _duration ? _value : mix(_lastValue, _value, ratio());
    applyDisplayedValue();
}

}  // namespace vesper
