/*
 * Ties the buttons of the OK and yes/no dialogs to their sounds, actions and closing. Each dialog
 * hooks up its buttons as it wakes. A tap then passes through `answer`, which runs the button's
 * action and asks the dialog to close if the action agrees.
 */
#include "ui/dialogs/CommonDialogs.h"

#include "assets/R.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace vesper {
namespace {

// Taps count only between `opened()` and `closing()`. The action may destroy the dialog, so
// `dialog` is tested again after it has run, and `close(false)` can still be refused.
void answer(Ref<AbstractDialog> dialog, R::SE sound, const ButtonAction& action) {
    if (!dialog->opened() || dialog->closing()) return;
    R::playSE(sound);
    if (action() && dialog) dialog->close(false);
}

}  // namespace

EventToken ButtonAction::add(std::function<bool()> function) {
    if (!function) return {};
    // Each function overwrites `closes`: one returning false followed by one returning true leaves
    // true, and the dialog closes.
    return _functions.add([function = std::move(function)](bool& closes) { closes = function(); });
}

bool ButtonAction::operator()() const {
    bool closes = true;
    _functions(closes);
    return closes;
}

void AbstractCommonSimpleDialog::onClickOK() {
    answer(this, _okSE, _actionOnOk);
}

void AbstractCommonSimpleDialog::fields(Fields& f) {
    AbstractDialog::fields(f);
    f("okSE", _okSE);
}

void AbstractCommonSimpleDialog::onWake() {
    AbstractDialog::onWake();
    // `button()` reads the frame, which is null until built, so the base call has to come first.
    button()->onClick().add(this, &AbstractCommonSimpleDialog::onClickOK);
}

void AbstractCommonYesNoDialog::onClickYes() {
    answer(this, _yesSE, _actionOnYes);
}

void AbstractCommonYesNoDialog::onClickNo() {
    answer(this, _noSE, _actionOnNo);
}

void AbstractCommonYesNoDialog::fields(Fields& f) {
    AbstractDialog::fields(f);
    f("yesSE", _yesSE);
    f("noSE", _noSE);
}

void AbstractCommonYesNoDialog::onWake() {
    AbstractDialog::onWake();
    positiveButton()->onClick().add(this, &AbstractCommonYesNoDialog::onClickYes);
    negativeButton()->onClick().add(this, &AbstractCommonYesNoDialog::onClickNo);
}

void CommonSimpleDialog::fields(Fields& f) {
    AbstractCommonSimpleDialog::fields(f);
    f("message", _message);
}

void CommonYesNoDialog::fields(Fields& f) {
    AbstractCommonYesNoDialog::fields(f);
    f("message", _message);
}

}  // namespace vesper
