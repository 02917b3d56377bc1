#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Enum.h"

namespace vesper {

/// What a component asks of the animator that moves it. Dialogs, panels and actors share it.
/// Without an animator there is no state, and every animation has ended.
class AnimatorOwner {
public:
    const Ref<Animator>& animator() const { return _animator; }

    bool isInAnimatorTransition() const { return _animator && _animator->isInTransition(); }
    AnimatorStateInfo currentAnimatorState() const;
    AnimatorStateInfo nextAnimatorState() const;
    const AnimatorController::State* currentAnimatorClips() const { return currentAnimatorState().clip; }
    const AnimatorController::State* nextAnimatorClips() const { return nextAnimatorState().clip; }
    /// 1 is one pass.
    float currentAnimationTime() const { return currentAnimatorState().normalizedTime; }
    float nextAnimationTime() const { return nextAnimatorState().normalizedTime; }
    bool isEndOfAnimation() const;

    bool isCurrentAnimation(std::string_view name) const { return currentAnimatorState().isName(name); }
    bool isNextAnimation(std::string_view name) const { return nextAnimatorState().isName(name); }

    // The values of the owners' enums are spelt like the states.

    template <class State>
        requires std::is_enum_v<State>
    bool isCurrentAnimation(State state) const {
        return isCurrentAnimation(enumName(state));
    }
    template <class State>
        requires std::is_enum_v<State>
    bool isNextAnimation(State state) const {
        return isNextAnimation(enumName(state));
    }

protected:
    ~AnimatorOwner() = default;

    /// Takes the animator of `object`, unless the template has named one.
    void findAnimator(const Object& object);

    Ref<Animator> _animator;
};

}  // namespace vesper
