/*
 * Fills in the pop-up from one action's result: its number, its critical mark and its tint.
 */
#include "battle/view/BattleActionResultEffect.h"

#include "engine/core/Fields.h"
#include "ui/text/NumberImageText.h"

namespace vesper {

void BattleActionResultEffect::setup(const BattleActionResult& result, bool /*positive*/) {
    _result = result;
    // Unless the result is effective, the parts keep the colours that they already have. Empty
    // entries in the list are skipped.
    for (const Ref<Graphic>& part : _coloredParts) {
        if (part && result.effective()) part->setColor(_effectiveColor);
    }
    _text->setValue(result.value());
    _criticalRoot->setActive(result.critical());
}

void BattleActionResultEffect::fields(Fields& f) {
    AnimatorUIEffect::fields(f);
    f("text", _text);
    f("criticalRoot", _criticalRoot);
    f("effectiveColor", _effectiveColor);
    f("coloredParts", _coloredParts);
}

}  // namespace vesper
