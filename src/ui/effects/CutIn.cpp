/*
 * These cut-ins leave their waiting to an AnimatorEffect, which is either assigned through the
 * fields or looked up on the same object at wake. The text variant keeps no string of its own and
 * goes straight to its label.
 */
#include "ui/effects/CutIn.h"

#include "engine/widgets/Text.h"

namespace vesper {

TaskPtr AnimatorEffectCutIn::createWaitTask() {
    return _effect ? _effect->createWaitForNextTask() : nullptr;
}

TaskPtr AnimatorEffectCutIn::createWaitForStableTask() {
    return _effect ? _effect->createWaitForStableTask() : nullptr;
}

void AnimatorEffectCutIn::fields(Fields& f) {
    AbstractCutIn::fields(f);
    f("effect", _effect);
}

void AnimatorEffectCutIn::onWake() {
    if (!_effect) _effect = object().get<AnimatorEffect>();
}

std::string SimpleTextCutIn::text() const {
    // The label has to be assigned through the fields, as nothing looks it up.
    return _text->text();
}

void SimpleTextCutIn::setText(std::string text) {
    _text->setText(std::move(text));
}

void SimpleTextCutIn::fields(Fields& f) {
    AbstractTextCutIn::fields(f);
    f("text", _text);
}

}  // namespace vesper
