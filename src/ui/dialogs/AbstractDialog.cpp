/*
 * Takes a dialog from waking to destruction with two routines. onWake hides it and blocks input,
 * then onStart runs coInitialize, which initializes it, makes it visible, plays the opening
 * animation and admits input. close starts coClose, which plays the closing animation and destroys
 * the object. The state flags record how far this has gone, and at each of these stages the
 * virtual hook runs before the listeners.
 */
#include "ui/dialogs/AbstractDialog.h"

#include "app/App.h"
#include "assets/R.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/dialogs/DialogBackground.h"

namespace vesper {

void AbstractDialog::setup(Ref<AbstractUIRoot> root, Ref<DialogBackground> background) {
    _uiRoot = std::move(root);
    _background = std::move(background);
    _background->setDialog(this);
}

bool AbstractDialog::close(bool forced) {
    // A repeated call reports success without running the closing hook and listeners again.
    if (_closing) return true;
    if (forced) {
        // A forced close still calls the hook but ignores its refusal.
        onClosing();
    } else if (!_closable || !interactable() || !onClosing()) {
        return false;
    }
    _actionOnClosing();
    startClose();
    // Both this step and the result rely on `_closing`, which coClose sets as its first action.
    if (_closing && _background) _background->close();
    return _closing;
}

void AbstractDialog::startClose() {
    if (!_closing) startRoutine(coClose());
}

void AbstractDialog::onClickClose() {
    // While input is blocked a click makes no sound. Past this check, the unavailable sound means
    // that `_closable` or onClosing has refused.
    if (_closing || !interactable()) return;
    R::playSE(close(false) ? R::SE::Common_Cancel : R::SE::Common_Unavailable);
}

void AbstractDialog::onClickExternal() {
    if (_enableClickOnExternal) onClickClose();
}

bool AbstractDialog::onBack() {
    onClickClose();
    return _closing;
}

void AbstractDialog::setClosable(bool closable) {
    _closable = closable;
    if (frame()) frame()->closeButton()->setEnabled(closable);
}

void AbstractDialog::setUseCloseButton(bool use) {
    _useCloseButton = use;
    refreshCloseButton();
}

void AbstractDialog::refreshCloseButton() {
    if (!frame()) return;
    Button& button = *frame()->closeButton();
    button.object().setActive(_useCloseButton);
    if (_useCloseButton) button.setEnabled(_closable);
}

bool AbstractDialog::interactable() const {
    // Input is governed by raycast blocking, not by the canvas group's separate interactable flag.
    return _canvasGroup->blocksRaycasts();
}

void AbstractDialog::setInteractable(bool interactable) {
    _canvasGroup->setBlocksRaycasts(interactable);
}

void AbstractDialog::setAnimationTrigger(Trigger type, bool value) {
    _animator->setBool(animatorId(enumName(type)), value);
}

void AbstractDialog::buildUI() {
    if (const Ref<DialogFrame> built = _frame.build()) built->setup(this);
    refreshCloseButton();
}

void AbstractDialog::fields(Fields& f) {
    AbstractUIBuilder::fields(f);
    f("frame", _frame);
    f("closable", _closable);
    f("useCloseButton", _useCloseButton);
    f("enableClickOnExternal", _enableClickOnExternal);
    f("animator", _animator);
    f("canvasGroup", _canvasGroup);
}

void AbstractDialog::onWake() {
    AbstractUIBuilder::onWake();
    // The group must exist before the calls below, which use it unchecked.
    if (!_canvasGroup) _canvasGroup = object().getOrAdd<CanvasGroup>();
    findAnimator(object());
    // A dialog made late in a frame starts only in the next, and must be neither seen nor closed before that.
    setInteractable(false);
    _canvasGroup->setAlpha(0);
    // Held still until coInitialize enables it, so the opening does not play while the dialog is
    // invisible.
    if (_animator) _animator->setEnabled(false);
    App::addBackKeyAction({this, &AbstractDialog::onBack});
}

void AbstractDialog::onStart() {
    AbstractUIBuilder::onStart();
    if (frame()) frame()->setup(this);
    startRoutine(coInitialize());
}

void AbstractDialog::onDestroy() {
    AbstractUIBuilder::onDestroy();
    // First, so that a listener that throws cannot leave a dead handler behind.
    App::removeBackKeyAction({this, &AbstractDialog::onBack});
    // After a completed close the background is only told that the dialog has gone. In other
    // cases, such as destroyAllDialogs, it is destroyed along with the dialog.
    if (_background && _closed) {
        _background->onDialogGone();
    } else if (_background) {
        _background->object().destroy();
    }
    _actionOnDestroy();
}

Routine AbstractDialog::coInitialize() {
    setInteractable(false);
    co_yield nextFrame;
    co_yield initialize();
    processInitialized();
    if (_animator) {
        _animator->setEnabled(true);
        co_yield coWaitForAnimation();
    }
    processOpened();
}

Routine AbstractDialog::coClose() {
    _closing = true;
    setInteractable(false);
    // A close forced during the opening waits here until processOpened has run.
    co_yield WaitUntil{[this] { return _opened; }};
    if (_animator) {
        setAnimationTrigger(Trigger::close, true);
        // The animator has taken the trigger by the next frame. From then on the end is looked for once the animator
        // has moved the dialog, so that it goes in the frame in which it vanishes, and nothing unseen is left to catch
        // the next tap or back key.
        co_yield nextFrame;
        do {
            co_yield afterAnimation;
        } while (!isEndOfAnimation());
    }
    processClosed();
}

Routine AbstractDialog::coWaitForAnimation() {
    // Gives the animator a frame to start before its state is tested for the end.
    co_yield nextFrame;
    co_yield WaitUntil{[this] { return isEndOfAnimation(); }};
}

void AbstractDialog::processInitialized() {
    _isInitialized = true;
    _canvasGroup->setAlpha(1);
    onInitialized();
    _actionOnInitialized();
}

void AbstractDialog::processOpened() {
    setInteractable(true);
    _opened = true;
    onOpened();
    _actionOnOpened();
}

void AbstractDialog::processClosed() {
    // Must be set before the object is destroyed, as onDestroy reads it to decide what happens to
    // the background.
    _closed = true;
    onClosed();
    _actionOnClosed();
    object().destroy();
}

}  // namespace vesper
