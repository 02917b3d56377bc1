/*
 * Passes a pointer click on to `_onClick`, but only while the button is active, enabled and
 * interactable.
 */
#include "engine/widgets/Button.h"

#include "engine/core/Fields.h"

namespace vesper {

void Button::onPointerClick(const PointerEvent&) {
    if (isActiveAndEnabled() && isInteractable()) _onClick.raise(object());
}

void Button::fields(Fields& f) {
    Selectable::fields(f);
    f("onClick", _onClick);
}

}  // namespace vesper
