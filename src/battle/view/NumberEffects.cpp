/*
 * Small number labels for battle, in two families. The simple ones write their text during setup
 * and stay put, and the damage label then replaces or tints that text. The fading ones only store
 * the value in setup and write it when they start. From then on each frame asks the subclass how
 * far to move, lowers the alpha, and destroys the object when its time is up.
 */
#include "battle/view/NumberEffects.h"

#include "app/util/DebugUtil.h"
#include "engine/core/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"

namespace vesper {

void SimpleNumberEffect::setup(uint32_t value) {
    AbstractNumberEffect::setup(value);
    _numberText->setText(std::to_string(value));
}

void SimpleNumberEffect::fields(Fields& f) {
    AbstractNumberEffect::fields(f);
    f("numberText", _numberText);
}

void SimpleNumberEffect::onWake() {
    AbstractNumberEffect::onWake();
    DebugUtil::assertThat(static_cast<bool>(_numberText), "_numberText is null.");
}

void DamageNumberEffect::setup(const BattleActionResult& result) {
    _result = result;
    // A miss is stored as 0, so value() reads 0 while the label says "Miss". The text and the tint
    // come after this call because it writes the plain number.
    setup(result.hit() ? result.value() : 0);
    if (!result.hit()) {
        numberText()->setText("Miss");
    } else if (result.effective()) {
        numberText()->setColor(_effectiveColor);
    }
}

void DamageNumberEffect::fields(Fields& f) {
    SimpleNumberEffect::fields(f);
    f("effectiveColor", _effectiveColor);
}

void AbstractFadingNumberEffect::fields(Fields& f) {
    AbstractNumberEffect::fields(f);
    f("duration", _duration);
    f("group", _group);
    f("numberText", _numberText);
}

void AbstractFadingNumberEffect::onWake() {
    AbstractNumberEffect::onWake();
    DebugUtil::assertThat(static_cast<bool>(_group), "_group is null.");
    DebugUtil::assertThat(static_cast<bool>(_numberText), "_numberText is null.");
}

void AbstractFadingNumberEffect::onStart() {
    _elapsedTime = 0;
    _numberText->setText(std::to_string(value()));
}

void AbstractFadingNumberEffect::onUpdate() {
    const float deltaTime = engine().clock().smoothDelta();
    _elapsedTime += deltaTime;
    if (_elapsedTime > _duration) {
        object().destroy();
        return;
    }
    transform().setPosition(transform().position() + advance(deltaTime));
    // With a duration of 0.5, the alpha is 0.75 after 0.125 seconds. The check covers a duration
    // of 0 in a frame whose delta is 0, which gets past the test above and would divide 0 by 0.
    _group->setAlpha(_duration > 0 ? 1 - _elapsedTime / _duration : 0);
}

void NumberMoveEffect::fields(Fields& f) {
    AbstractFadingNumberEffect::fields(f);
    f("velocity", _velocity);
}

void NumberBlownEffect::fields(Fields& f) {
    AbstractFadingNumberEffect::fields(f);
    f("initialVelocity", _initialVelocity);
    f("gravity", _gravity);
}

Vec2 NumberBlownEffect::advance(float deltaTime) {
    // Adding half the gravity times the squared time keeps the path the same at any frame rate.
    // From a speed of 2 under a gravity of -1, one step of 1 second rises 1.5, and two half steps
    // rise 0.875 and 0.625.
    const Vec2 step = _velocity * deltaTime + _gravity * (deltaTime * 0.5f * deltaTime);
    _velocity += _gravity * deltaTime;
    return step;
}

void NumberBlownEffect::onStart() {
    AbstractFadingNumberEffect::onStart();
    _velocity = _initialVelocity;
}

}  // namespace vesper
