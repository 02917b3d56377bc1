/*
 * Links a dialog's panel to the dialog it serves. The frame gets its canvas group and listens to
 * its close button on waking, receives its dialog through `setup`, and passes close taps on to it.
 * Filling the content is left to `onRefresh`, which runs on every `setup`, or at start if no
 * refresh has happened by then.
 */
#include "ui/dialogs/DialogFrame.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "ui/dialogs/AbstractDialog.h"

namespace vesper {

void DialogFrame::setup(Ref<AbstractDialog> dialog) {
    _dialog = std::move(dialog);
    refresh();
}

void DialogFrame::refresh() {
    onRefresh();
    _refreshed = true;
}

void DialogFrame::onClickClose() {
    // Without a dialog the tap does nothing; with one, the dialog decides whether to close.
    if (_dialog) _dialog->onClickClose();
}

void DialogFrame::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("closeButton", _closeButton);
}

void DialogFrame::onWake() {
    AbstractUIComponent::onWake();
    _canvasGroup = object().getOrAdd<CanvasGroup>();
    _closeButton->onClick().add(this, &DialogFrame::onClickClose);
}

void DialogFrame::onStart() {
    AbstractUIComponent::onStart();
    // Covers a frame that nobody has set up, without filling a second time one that was.
    if (!_refreshed) refresh();
}

void CommonDialogFrame::fields(Fields& f) {
    DialogFrame::fields(f);
    f("title", _title);
}

void CommonSimpleDialogFrame::fields(Fields& f) {
    CommonDialogFrame::fields(f);
    f("button", _button);
}

void CommonYesNoDialogFrame::fields(Fields& f) {
    CommonDialogFrame::fields(f);
    f("positiveButton", _positiveButton);
    f("negativeButton", _negativeButton);
}

}  // namespace vesper
