/*
 * Whether taps are blocked is stored in the canvas group alone, so the overlay has no flag of its
 * own to keep in step.
 */
#include "ui/effects/Overlay.h"

#include "engine/core/Fields.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"

namespace vesper {

bool Overlay::blocksRaycasts() const {
    return _canvasGroup->blocksRaycasts();
}

void Overlay::setBlocksRaycasts(bool blocks) {
    _canvasGroup->setBlocksRaycasts(blocks);
}

void Overlay::fields(Fields& f) {
    Component::fields(f);
    f("canvas", _canvas);
    f("canvasGroup", _canvasGroup);
    f("screen", _screen);
}

}  // namespace vesper
