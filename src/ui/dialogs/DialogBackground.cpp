/*
 * Dims the screen behind a dialog and turns taps on the dimmed area into close requests. The layer
 * starts transparent, fades in on start, and on closing fades out and waits for its dialog to go
 * before destroying its object. `_closing` marks the one-way step from the first phase to the
 * second.
 */
#include "ui/dialogs/DialogBackground.h"

#include "engine/scene/Engine.h"
#include "engine/widgets/Image.h"
#include "ui/dialogs/AbstractDialog.h"

namespace vesper {

void DialogBackground::onClick() {
    if (_closing) return;
    if (_dialog) {
        if (!_dialog->opened()) return;
        if (_dialog->enableClickOnExternal()) _dialog->onClickExternal();
        // The dialog may ignore the tap or refuse to close; the layer then stays.
        if (!_dialog->closing()) return;
    }
    close();
}

void DialogBackground::close() {
    if (_closing) return;
    // Ends a fade-in still under way, which would otherwise go on writing the colour against the
    // fade-out.
    stopAllRoutines();
    startRoutine(coClose());
}

void DialogBackground::onDialogGone() {
    _background->setRaycastTarget(false);
    // Fading out already, unless the dialog's close routine was started on its own.
    close();
}

void DialogBackground::fields(Fields& f) {
    Component::fields(f);
    f("background", _background);
    f("defaultColor", _defaultColor);
    f("duration", _duration);
}

void DialogBackground::onWake() {
    _background->setColor(transparent());
}

void DialogBackground::onStart() {
    if (!_closing) startRoutine(coFade(transparent(), _defaultColor));
}

Routine DialogBackground::coClose() {
    _closing = true;
    // Starting from the present colour avoids a jump when the fade-in was cut short.
    co_yield coFade(_background->color(), transparent());
    co_yield WaitUntil{[this] { return !_dialog; }};
    object().destroy();
}

Routine DialogBackground::coFade(Color from, Color to) {
    for (float elapsed = 0; elapsed < _duration; elapsed += engine().clock().unscaledDelta()) {
        _background->setColor(mix(from, to, elapsed / _duration));
        co_yield nextFrame;
    }
    // The loop ends before the mix reaches 1, so the exact target is set here; a zero duration
    // comes straight to this line.
    _background->setColor(to);
}

}  // namespace vesper
