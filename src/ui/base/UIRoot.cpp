/*
 * Creates a scene's dialogs and keeps the list of those still alive. instantiateDialog makes a
 * background under the dialog root, puts the dialog under it, links the two through setup and
 * lists the dialog. A listener on the dialog's destruction takes it off the list again.
 */
#include "ui/base/UIRoot.h"

#include "engine/core/Log.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "ui/dialogs/CommonDialogs.h"
#include "ui/dialogs/DialogBackground.h"

namespace vesper {
namespace {

// The dialog must not be null, as its texts are set without a check.
template <class Dialog>
Ref<Dialog> withTexts(Ref<Dialog> dialog, std::string title, std::string message) {
    dialog->title()->setText(std::move(title));
    dialog->message()->setText(std::move(message));
    return dialog;
}

}  // namespace

Ref<CommonSimpleDialog> AbstractUIRoot::showInformation(std::string title, std::string message) {
    return withTexts(createSimpleDialog(), std::move(title), std::move(message));
}

Ref<CommonYesNoDialog> AbstractUIRoot::showYesNoDialog(std::string title, std::string message) {
    return withTexts(createYesNoDialog(), std::move(title), std::move(message));
}

void AbstractUIRoot::closeAllDialogs() {
    // The list is emptied before the loop, so callbacks that add or erase dialogs cannot disturb
    // the iteration. A dialog opened by such a callback joins the new list and stays open.
    for (const Ref<AbstractDialog>& dialog : std::exchange(_dialogs, {})) {
        if (dialog) dialog->close(true);
    }
}

void AbstractUIRoot::destroyAllDialogs() {
    // Detached first for the same reason, as destruction leads to onDestroyDialog. A dialog that
    // has not finished closing destroys its background too, in its own onDestroy.
    for (const Ref<AbstractDialog>& dialog : std::exchange(_dialogs, {})) {
        if (dialog) dialog->object().destroy();
    }
}

bool AbstractUIRoot::interactable() const {
    return _canvasGroup->interactable();
}

void AbstractUIRoot::setInteractable(bool interactable) {
    _canvasGroup->setInteractable(interactable);
}

void AbstractUIRoot::fields(Fields& f) {
    AbstractUIBehaviour::fields(f);
    f("canvasGroup", _canvasGroup);
    f("dialogRoot", _dialogRoot);
    f("dialogBackgroundPrefab", _dialogBackgroundPrefab);
}

Ref<DialogBackground> AbstractUIRoot::instantiateDialogBackground() {
    return _dialogBackgroundPrefab.instantiate(_dialogRoot);
}

Ref<Component> AbstractUIRoot::instantiateDialog(const AssetPtr<Template>& prefab) {
    if (!prefab) {
        logWarning("prefab is null.");
        return nullptr;
    }
    // The background comes first because the dialog is instantiated as its child.
    const Ref<DialogBackground> background = instantiateDialogBackground();
    const Ref<AbstractDialog> dialog = TemplateOf<AbstractDialog>(prefab).instantiate(&background->object());
    dialog->setup(this, background);
    dialog->actionOnDestroy().add(this, [this, dialog] { onDestroyDialog(dialog); });
    _dialogs.push_back(dialog);
    return dialog;
}

void AbstractUIRoot::onDestroyDialog(const Ref<AbstractDialog>& dialog) {
    // Finds nothing for a dialog that closeAllDialogs or destroyAllDialogs has already dropped
    // from the list.
    std::erase(_dialogs, dialog);
}

Ref<CommonSimpleDialog> SimpleUIRoot::createSimpleDialog() {
    return createDialog<CommonSimpleDialog>(R::Dialog::CommonSimpleDialog);
}

Ref<CommonYesNoDialog> SimpleUIRoot::createYesNoDialog() {
    return createDialog<CommonYesNoDialog>(R::Dialog::CommonYesNoDialog);
}

void UIRoot::fields(Fields& f) {
    SimpleUIRoot::fields(f);
    f("cutInRoot", _cutInRoot);
}

}  // namespace vesper
