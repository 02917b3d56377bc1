/*
 * Gives animated figures their sprite access and their wait tasks. Each task polls a condition on
 * the object, and waking connects the figure to the events of its clips.
 */
#include "ui/actors/AbstractCharacter.h"

#include "engine/render/SpriteRenderer.h"
#include "ui/base/WaitTasks.h"

namespace vesper {

TaskPtr AnimatorObject::createWaitForEndOfAnimationTask() {
    return waitUntilOrGone(this, &AnimatorObject::isEndOfAnimationTask);
}

void AnimatorObject::fields(Fields& f) {
    AbstractBehaviour::fields(f);
    f("animator", _animator);
}

const AssetPtr<Sprite>& AbstractCharacter::bodySprite() const {
    return _spriteRenderer->sprite();
}

void AbstractCharacter::setBodySprite(AssetPtr<Sprite> sprite) {
    _spriteRenderer->setSprite(std::move(sprite));
}

void AbstractCharacter::turnOver() {
    _spriteRenderer->setFlipX(!_spriteRenderer->flipX());
}

TaskPtr AbstractCharacter::createWaitForNormalAnimationTask() {
    return waitUntilOrGone(this, &AbstractCharacter::isSettledInNormalAnimation);
}

TaskPtr AbstractCharacter::createWaitForEndOfUniqueAnimationTask() {
    return waitUntilOrGone(this, [](const AbstractCharacter& character) {
        // A resting character does not satisfy this, even at the end of its clip, so the wait may
        // be created before the unique animation has begun.
        return !character.isNormalAnimation() && character.isEndOfAnimation();
    });
}

void AbstractCharacter::fields(Fields& f) {
    AnimatorObject::fields(f);
    f("spriteRenderer", _spriteRenderer);
}

void AbstractCharacter::onWake() {
    AnimatorObject::onWake();
    // The handler is looked up on the animator's object, which need not be the character's own.
    // Without one, onReady is not relayed.
    if (const auto events = _animator->object().get<CharacterEventHandler>()) events->add(this);
}

}  // namespace vesper
