/*
 * Fades a colour over time, on an image or a world sprite. Every `play` ends up in the overload
 * with two colours, which stops the running fade and starts a new routine. The routine reaches the
 * visual through `setCurrentColor`, which each subclass supplies.
 */
#include "ui/effects/AbstractFadeObject.h"

#include "engine/core/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Image.h"

namespace vesper {

void AbstractFadeObject::play(bool reverse, bool startWithCurrentColor) {
    // With the default colours this runs from clear to black, or from black to clear when
    // reversed. Starting with the current colour replaces only `from`; the duration stays whole.
    const Color from = reverse ? _endColor : _startColor;
    const Color to = reverse ? _startColor : _endColor;
    play(startWithCurrentColor ? currentColor() : from, to);
}

void AbstractFadeObject::play(Color startColor, Color endColor, float duration) {
    _fade.stop();
    // Remembered for `stop`, since the target may differ from `_endColor`.
    _endColorOnPlay = endColor;
    _fade = startRoutine(coFade(startColor, endColor, duration > 0 ? duration : _duration));
}

void AbstractFadeObject::play(Color endColor, float duration) {
    play(currentColor(), endColor, duration);
}

void AbstractFadeObject::stop(bool endWithCurrentColor) {
    // Has to come before the routine is stopped, as `isPlaying` is false afterwards. With no fade
    // running the colour is left alone.
    if (isPlaying() && !endWithCurrentColor) setCurrentColor(_endColorOnPlay);
    _fade.stop();
}

void AbstractFadeObject::fields(Fields& f) {
    AbstractBehaviour::fields(f);
    f("playOnAwake", _playOnAwake);
    f("duration", _duration);
    f("startColor", _startColor);
    f("endColor", _endColor);
}

void AbstractFadeObject::onStart() {
    if (_playOnAwake) play();
}

Routine AbstractFadeObject::coFade(Color from, Color to, float duration) {
    for (float elapsed = 0; elapsed < duration; elapsed += engine().clock().unscaledDelta()) {
        // With a duration of 2, an elapsed 0.5 gives a quarter of the way from `from` to `to`.
        setCurrentColor(mix(from, to, elapsed / duration));
        co_yield nextFrame;
    }
    // Lands exactly on the target, which the loop never reaches, and covers a duration of 0
    // without dividing by it.
    setCurrentColor(to);
}

Ref<Image> FadeImage::image() const {
    return object().get<Image>();
}

Color FadeImage::currentColor() const {
    return image()->color();
}

void FadeImage::setCurrentColor(Color color) {
    image()->setColor(color);
}

Ref<SpriteRenderer> FadeScreen::sprite() const {
    return object().get<SpriteRenderer>();
}

Color FadeScreen::currentColor() const {
    return sprite()->color();
}

void FadeScreen::setCurrentColor(Color color) {
    sprite()->setColor(color);
}

}  // namespace vesper
