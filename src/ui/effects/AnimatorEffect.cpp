/*
 * Each update drops the animators that have finished and destroys the object once none is left, so
 * the list decides how long the effect lives. Clip events arrive through onHit and onNext, which
 * onWake also connects to the handlers on child objects. They set the state that the wait tasks
 * test.
 */
#include "ui/effects/AnimatorEffect.h"

#include "engine/animation/Animator.h"
#include "ui/base/WaitTasks.h"

namespace vesper {
namespace {

bool hasPlayedOnce(const Ref<Animator>& animator) {
    const AnimatorStateInfo state = animator->currentState();
    // A clip that leads into another is seen at its end for a frame, which is not the end of the animation.
    const bool goesOn = state.clip && state.clip->successor();
    // A normalized time of 1 is one full pass, so a loop at 1.4 has played once, though
    // hasFinished still keeps it.
    return !animator->isInTransition() && state.normalizedTime >= 1 && !goesOn;
}

bool hasFinished(const Ref<Animator>& animator) {
    // An animator that cannot play counts as finished, or it would keep the effect alive for ever.
    if (!animator || !animator->isActiveAndEnabled() || !animator->controller()) return true;
    return hasPlayedOnce(animator) && !animator->currentState().loop;
}

}  // namespace

void AnimatorEffect::turnOver() {
    transform().setLocalScale(transform().localScale() * Vec2(-1, 1));
}

TaskPtr AnimatorEffect::createWaitForHitCountTask(uint32_t count) {
    return waitUntilOrGone(this, [count](const AnimatorEffect& effect) { return effect._hitCount >= count; });
}

TaskPtr AnimatorEffect::createWaitForNextTask() {
    return waitUntilOrGone(this, &AnimatorEffect::_readyToNext);
}

TaskPtr AnimatorEffect::createWaitForExitTask() {
    return waitUntilOrGone(this, [](const AnimatorEffect&) { return false; });
}

TaskPtr AnimatorEffect::createWaitForStableTask() {
    return waitUntilOrGone(this, &AnimatorEffect::_stable);
}

void AnimatorEffect::onWake() {
    _animators = object().getAllInChildren<Animator>();
    for (const Ref<Animator>& animator : _animators) {
        if (&animator->object() == &object()) continue;
        if (const auto events = animator->object().get<AnimatorEffectEventHandler>()) events->add(this);
    }
}

void AnimatorEffect::onUpdate() {
    std::erase_if(_animators, hasFinished);
    // An empty list counts as stable too, in the same update that destroys the object.
    _stable = std::ranges::all_of(_animators, hasPlayedOnce);
    if (_animators.empty()) object().destroy();
}

}  // namespace vesper
