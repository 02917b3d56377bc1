/*
 * Fills one banner with its spirit's pictures and message, places it in the stack and later
 * triggers its exit. `setup` does the placing, and hands odd banners to `turnOver` for mirroring.
 * Both the shift and the mirroring build on the transform's present state, so `setup` should run
 * once per banner.
 */
#include "battle/view/UnionCutIn.h"

#include "app/util/WidgetExtensions.h"
#include "assets/R.h"
#include "assets/references/TypedSpriteReferences.h"
#include "battle/view/OptionalSprite.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/widgets/Text.h"

namespace vesper {
namespace {

const int exitId = animatorId("toExit");

void mirror(Transform& transform) {
    transform.setLocalScale(transform.localScale() * Vec2(-1, 1));
}

}  // namespace

void UnionCutIn::setup(MagicType type, std::string message, uint32_t index) {
    const auto sprites = R::load<MagicSpriteReference>(R::Reference::MagicSprite);
    // A missing table or row leaves both pictures null, but the message is still set.
    const auto* entry = sprites ? sprites->get(type) : nullptr;
    showOptionalSprite(*_face, entry ? entry->cutIn : nullptr);
    showOptionalSprite(*_mark, entry ? entry->mark : nullptr);
    _text->setText(std::move(message));

    // With an offset of 10 and a height of 100, index 2 drops by 220.
    const float drop = static_cast<float>(index) * (_offset + transform().size().y);
    transform().setAnchoredPosition(transform().anchoredPosition() - Vec2(0, drop));
    if (index % 2 == 1) turnOver();
}

void UnionCutIn::exit() {
    for (const Ref<Animator>& animator : animators()) {
        if (animator) animator->setTrigger(exitId);
    }
}

void UnionCutIn::fields(Fields& f) {
    AnimatorEffectCutIn::fields(f);
    f("mark", _mark);
    f("face", _face);
    f("text", _text);
    f("offset", _offset);
    f("flippedTargets", _flippedTargets);
}

void UnionCutIn::turnOver() {
    mirror(transform());
    // A second mirroring cancels the one inherited from the banner: -1 * -1 = 1.
    for (const Ref<Object>& target : _flippedTargets) {
        if (target) mirror(target->transform());
    }
    _text->setAlignment(TextAnchorExtension::flipHorizontal(_text->alignment()));
}

}  // namespace vesper
