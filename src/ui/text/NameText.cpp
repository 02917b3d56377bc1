/*
 * Copies the target's name into a text, which on waking defaults to the one on the same object;
 * refreshing does nothing while either is absent.
 */
#include "ui/text/NameText.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Text.h"

namespace vesper {

void NameText::refresh() {
    if (_text && _target) _text->setText(_target->name());
}

void NameText::onWake() {
    if (!_text) _text = object().get<Text>();
}

void NameText::onUpdate() {
    if (_updateAlways) refresh();
}

void NameText::fields(Fields& f) {
    Component::fields(f);
    f("updateAlways", _updateAlways);
    f("target", _target);
    f("text", _text);
}

}  // namespace vesper
