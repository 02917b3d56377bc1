/*
 * Keeps a character type until the dialog opens, then shows its portrait over a configurable
 * background colour.
 */
#pragma once

#include "assets/GameEnums.h"
#include "ui/dialogs/AbstractDialog.h"

namespace vesper {

class CharacterOverall;

/// One spirit's portrait, alone on a dark screen.
class CharacterPreviewDialog final : public AbstractDialog {
public:
    void setup(Ref<AbstractUIRoot> root, Ref<DialogBackground> background) override;
    // Only stores the type. The portrait is loaded in onOpened, so call this before the dialog
    // opens.
    void setup(EventCharacterType type) { _type = type; }

    void fields(Fields& f) override;

protected:
    void onOpened() override;
    bool onClosing() override;

private:
    Ref<CharacterOverall> _character;
    Color _backgroundColor = Color::black();
    EventCharacterType _type = EventCharacterType::None;
};

}  // namespace vesper
