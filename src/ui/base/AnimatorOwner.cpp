/*
 * Answers questions about the animator's states, giving default values when there is no animator.
 */
#include "ui/base/AnimatorOwner.h"

#include "engine/scene/Object.h"

namespace vesper {

AnimatorStateInfo AnimatorOwner::currentAnimatorState() const {
    return _animator ? _animator->currentState() : AnimatorStateInfo();
}

AnimatorStateInfo AnimatorOwner::nextAnimatorState() const {
    return _animator ? _animator->nextState() : AnimatorStateInfo();
}

bool AnimatorOwner::isEndOfAnimation() const {
    // A current state whose time has reached 1 does not count as ended while a transition is under
    // way.
    return !_animator || (!isInAnimatorTransition() && currentAnimationTime() >= 1);
}

void AnimatorOwner::findAnimator(const Object& object) {
    if (!_animator) _animator = object.get<Animator>();
}

}  // namespace vesper
