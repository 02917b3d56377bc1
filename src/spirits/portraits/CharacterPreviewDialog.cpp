/*
 * Loads the chosen spirit's portrait once the dialog has opened, and releases its sprites as the
 * dialog closes, before the base class takes its own closing steps.
 */
#include "spirits/portraits/CharacterPreviewDialog.h"

#include "spirits/portraits/CharacterOverall.h"
#include "ui/dialogs/DialogBackground.h"

namespace vesper {

void CharacterPreviewDialog::setup(Ref<AbstractUIRoot> root, Ref<DialogBackground> background) {
    AbstractDialog::setup(std::move(root), background);
    // The base setup receives the background first; this dialog's own colour is put on it
    // afterwards.
    background->setColor(_backgroundColor);
}

void CharacterPreviewDialog::fields(Fields& f) {
    AbstractDialog::fields(f);
    f("character", _character);
    f("backgroundColor", _backgroundColor);
}

void CharacterPreviewDialog::onOpened() {
    AbstractDialog::onOpened();
    _character->setup(_type);
}

bool CharacterPreviewDialog::onClosing() {
    _character->unloadUsingResources();
    return AbstractDialog::onClosing();
}

}  // namespace vesper
