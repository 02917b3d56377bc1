#pragma once

#include "ui/base/AbstractUIBehaviour.h"

namespace vesper {

class Image;

/// Shows a value from 0 to 1 as the fill of an image, and moves to a new one in unscaled time.
class Gauge : public AbstractUIBehaviour {
public:
    float value() const { return _value; }
    /// A value set before the gauge starts is shown at once.
    void setValue(float value);
    /// Jumps to the end of the move.
    void finish();
    bool finished() const { return _value == _displayedValue; }

    float displayedValue() const { return _displayedValue; }
    float elapsedTime() const { return _elapsedTime; }
    /// How far the move has come.
    float ratio() const { return _duration > 0 ? clamp01(_elapsedTime / _duration) : 1; }

    bool inverse() const { return _inverse; }
    void setInverse(bool inverse) { _inverse = inverse; }
    const Ref<Image>& image() const { return _image; }
    void setImage(Ref<Image> image) { _image = std::move(image); }
    float duration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }

    void fields(Fields& f) override;

protected:
    virtual void applyDisplayedValue();
    virtual void onChangedValue() {}

    void onWake() override;
    void onStart() override { finish(); }
    void onUpdate() override;

private:
    bool _inverse = false;
    Ref<Image> _image;
    float _duration = 0.1f;
    float _value = 1;
    float _lastValue = 1;
    float _displayedValue = 1;
    float _elapsedTime = 0;
};

}  // namespace vesper
