/*
 * Each late update sets this object's preferred height to the content's height, capped at
 * `_maxHeight`, adding a layout element if there is none.
 */
#include "ui/lists/ListFitter.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/widgets/layout/LayoutElement.h"

namespace vesper {

void ListFitter::fields(Fields& f) {
    Component::fields(f);
    f("content", _content);
    f("maxHeight", _maxHeight);
}

void ListFitter::onLateUpdate() {
    object().getOrAdd<LayoutElement>()->setPreferredHeight(std::min(_content->transform().size().y, _maxHeight));
}

}  // namespace vesper
