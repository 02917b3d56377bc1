/*
 * Requests a layout rebuild, ignoring inactive or disabled components unless forced.
 */
#include "ui/base/AbstractUIBehaviour.h"

#include "engine/widgets/layout/Layout.h"

namespace vesper {

void AbstractUIBehaviour::setDirty(bool forced) {
    if (forced || isActiveAndEnabled()) markLayoutDirty(object());
}

}  // namespace vesper
