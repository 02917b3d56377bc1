#pragma once

#include "app/tasks/FSM.h"
#include "app/tasks/TaskQueue.h"
#include "ui/actors/AbstractCharacter.h"

namespace vesper {

class AbstractEventPlayerScene;

/// An actor of battles, stories and the home: it plays one-off animations, walks to places and leaves.
class Character : public AbstractCharacter {
public:
    enum class State { Idle, Move };

    // These are spelt like the parameters and states of the "Character" animator.

    enum class Bool { isWalking, isEvent };
    enum class AnimatorState {
        Chara_Wait,
        Chara_Wait_Slow,
        Chara_Walk,
        Chara_Enter,
        Chara_Enter_Quick,
        Chara_Exit,
        Chara_Exit_Quick,
        Chara_Escape,
        Chara_Leave,
        Chara_Die,
        Chara_Die_Boss,
        Chara_Magic,
        Chara_Fight,
        Chara_KnockBack,
        Chara_Jump_Twice,
        Chara_Jump_Small,
        Chara_Jump_Big,
        Chara_Splash,
        Chara_Shake,
        Chara_Shake_Small,
        Chara_Shake_Big,
        Chara_Rotate,
        Chara_Rotate_Twice,
        Chara_Slip_Back,
        Chara_RoundTrip,
        Chara_Present,
        Chara_Drink,
        Chara_Question,
    };
    enum class Trigger {
        forceWait,
        toAppear,
        toEnter,
        toEnterQuick,
        toExit,
        toExitQuick,
        toEscape,
        toLeave,
        toDie,
        toDieBoss,
        toMagic,
        toFight,
        toKnockBack,
        toJumpTwice,
        toJumpSmall,
        toJumpBig,
        toLookAround,
        toShake,
        toShakeSmall,
        toShakeBig,
        toRotate,
        toRotateTwice,
        toSlipBack,
        toRoundTrip,
        toPresent,
        toDrink,
        toQuestion,
    };

    const Ref<Object>& balloonRoot() const { return _balloonRoot; }
    /// Where the tie of a story line points.
    const Ref<Object>& storyRoot() const { return _storyRoot; }
    /// Where effects on the character are made, in the world.
    virtual Vec2 effectRootPosition() const { return transform().position(); }
    /// Null in a scene that plays no story events.
    Ref<AbstractEventPlayerScene> scene() const;

    /// Setting a trigger clears `ready`.
    void setAnimationTrigger(Trigger trigger, bool value);
    /// Starts one unique animation, in place of any that is still pending.
    void setUniqueAnimationTrigger(Trigger trigger);
    /// Drops every pending trigger.
    virtual void cancelAnimation();
    bool getAnimationBool(Bool flag) const;
    void setAnimationBool(Bool flag, bool value);

    bool isWaitAnimation() const;
    bool isWalkAnimation() const { return isCurrentAnimation(AnimatorState::Chara_Walk); }
    bool isNormalAnimation() const override { return isWaitAnimation() || isWalkAnimation(); }
    bool isDieAnimation() const;

    /// The action of the last animation has landed.
    bool ready() const { return _ready; }
    void onReady() override { _ready = true; }

    /// Plays a unique animation, until the character is back in a normal one.
    virtual TaskPtr createAnimationTask(Trigger trigger);
    virtual TaskPtr createWaitForReadyTask();
    virtual TaskPtr createWaitForIdleStateTask();

    bool isIdle() const { return StateKey(State::Idle) == _fsm.currentKey(); }
    /// To a world x. The walk pauses during unique animations.
    virtual void walkTo(float x);

    virtual void destroyAfterExit(bool isQuick = false);
    virtual void destroyAfterEscape();

    void fields(Fields& f) override;

protected:
    /// Updated once a frame, before the walk.
    TaskQueue& taskQueue() { return _taskQueue; }

    void onWake() override;
    void onUpdate() override;

private:
    class MoveState;

    void destroyAfter(Trigger trigger);

    Ref<Object> _balloonRoot, _storyRoot;
    /// World units a second.
    float _speed = 1;
    FSM<Character> _fsm{*this};
    TaskQueue _taskQueue;
    float _targetX = 0;
    bool _ready = false;
};

}  // namespace vesper
