/*
 * Gives each size its own flat key, although the sizes are held in one `LayoutSizes` per axis, and
 * adds the base class's fields first.
 */
#include "engine/widgets/layout/LayoutElement.h"

#include "engine/core/Fields.h"

namespace vesper {

void LayoutElement::fields(Fields& f) {
    LayoutComponent::fields(f);
    f("minWidth", _width.min);
    f("minHeight", _height.min);
    f("preferredWidth", _width.preferred);
    f("preferredHeight", _height.preferred);
    f("flexibleWidth", _width.flexible);
    f("flexibleHeight", _height.flexible);
    f("priority", _priority);
    f("ignoreLayout", _ignoreLayout);
}

}  // namespace vesper
