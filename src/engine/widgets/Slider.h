#pragma once

#include "engine/widgets/ControlEvent.h"
#include "engine/widgets/Selectable.h"

namespace vesper {

/// Chooses a number by a press or a drag, from left to right. The stored `fill` and `handle` follow the value
/// across their parents, through their anchors.
class Slider : public Selectable, public DragHandler {
public:
    float value() const { return _value; }
    /// Clamps, rounds if the slider takes whole numbers, and reports a change.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float normalizedValue() const;

    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    void setRange(float min, float max);

    ControlEvent<float>& onValueChanged() { return _onValueChanged; }

    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    bool dragsAtOnce() const override { return true; }
    void fields(Fields& f) override;

protected:
    void onEnable() override;

private:
    Ref<Object> _fill, _handle;
    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    /// Screen pixels from the handle to where it was taken hold of, so that it does not jump.
    Vec2 _grip{0};
    ControlEvent<float> _onValueChanged;
};

}  // namespace vesper
