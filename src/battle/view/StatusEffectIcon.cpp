/*
 * Draws one status effect as two copies of its sprite, the front one filled by the time left. The
 * panel calls set every frame, so the sprites are reloaded only when the effect differs, while the
 * fill is renewed in every late update.
 */
#include "battle/view/StatusEffectIcon.h"

#include "battle/status/AbstractStatusEffect.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/widgets/Image.h"

namespace vesper {
namespace {

const int Trigger_changed = animatorId("changed");

}  // namespace

void StatusEffectIcon::set(const StatusEffectPtr& effect) {
    if (effect != _statusEffect) {
        _statusEffect = effect;
        refresh();
    }
    if (effect && effect->isNew()) {
        _animator->setTrigger(Trigger_changed);
        // The flag lives on the effect, so clearing it here stops the next frame's call from
        // firing the trigger again.
        effect->setIsNew(false);
    }
}

void StatusEffectIcon::refresh() {
    const AssetPtr<Sprite> sprite = _statusEffect ? _statusEffect->sprite() : nullptr;
    for (const Ref<Image>& image : {_front, _back}) {
        image->setEnabled(sprite != nullptr);
        image->setSprite(sprite);
    }
    applyTime();
}

void StatusEffectIcon::applyTime() {
    if (_statusEffect) _front->setFillAmount(_statusEffect->timeRatio());
}

void StatusEffectIcon::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("front", _front);
    f("back", _back);
    f("animator", _animator);
}

}  // namespace vesper
