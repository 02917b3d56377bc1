#pragma once

#include "app/AbstractBehaviour.h"

namespace vesper {

class Image;
class SpriteRenderer;

/// Fades the colour of one visual, in unscaled time. A new fade takes over from a running one.
class AbstractFadeObject : public AbstractBehaviour {
public:
    bool playOnAwake() const { return _playOnAwake; }
    float duration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    Color startColor() const { return _startColor; }
    void setStartColor(Color color) { _startColor = color; }
    Color endColor() const { return _endColor; }
    void setEndColor(Color color) { _endColor = color; }

    virtual Color currentColor() const = 0;
    virtual void setCurrentColor(Color color) = 0;

    bool isPlaying() const { return _fade.running(); }

    /// From the start colour to the end colour, or back.
    void play(bool reverse = false, bool startWithCurrentColor = false);
    /// A duration of 0 or less means the object's own.
    void play(Color startColor, Color endColor, float duration = 0);
    void play(Color endColor, float duration = 0);
    /// Unless `endWithCurrentColor`, a running fade jumps to its end.
    void stop(bool endWithCurrentColor = false);

    void fields(Fields& f) override;

protected:
    void onStart() override;

private:
    Routine coFade(Color from, Color to, float duration);

    bool _playOnAwake = false;
    float _duration = 1;
    Color _startColor = Color::clear();
    Color _endColor = Color::black();
    Color _endColorOnPlay;
    RoutineHandle _fade;
};

/// Fades the image on its object.
class FadeImage final : public AbstractFadeObject {
public:
    Ref<Image> image() const;

    Color currentColor() const override;
    void setCurrentColor(Color color) override;
};

/// Fades the world sprite on its object.
class FadeScreen final : public AbstractFadeObject {
public:
    Ref<SpriteRenderer> sprite() const;

    Color currentColor() const override;
    void setCurrentColor(Color color) override;
};

}  // namespace vesper
