/*
 * Every late update copies the content's height, held between the two limits, into this object's
 * layout element, which is added if needed; rows of 1200 with a maximum of 800 ask for 800.
 */
#include "ui/layout/ListHeightFitter.h"

#include "app/util/MathUtil.h"
#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/widgets/layout/LayoutElement.h"

namespace vesper {

void ListHeightFitter::fields(Fields& f) {
    Component::fields(f);
    f("content", _content);
    f("minHeight", _minHeight);
    f("maxHeight", _maxHeight);
}

void ListHeightFitter::onLateUpdate() {
    const float height = MathUtil::clamp(_content->transform().size().y, _minHeight, _maxHeight);
    object().getOrAdd<LayoutElement>()->setPreferredHeight(height);
}

}  // namespace vesper
