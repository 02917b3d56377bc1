/*
 * Moves an actor along x and plays its one-off animations. Animator bools named after the enum
 * values select what plays, and a walk advances only while a wait or walk animation is showing.
 * onUpdate drives both the task queue and the state machine, so neither progresses without it. To
 * leave, an actor sets its trigger at once, then queues a wait and its own destruction.
 */
#include "ui/actors/Character.h"

#include "engine/scene/Engine.h"
#include "ui/base/WaitTasks.h"

namespace vesper {

class Character::MoveState final : public AbstractState<Character> {
public:
    void enter() override {
        R::playSE(R::SE::Character_Walk);
        owner().setAnimationBool(Bool::isWalking, true);
    }

    void update() override {
        Character& character = owner();
        if (!character.isNormalAnimation()) return;

        const Vec2 position = character.transform().position();
        const float step = character._speed * engine().clock().smoothDelta();
        const float target = character._targetX;
        // The step is clamped so that the walk lands on the target itself, which the exact
        // comparison below needs. With x at 0.99, a target of 1 and a step of 0.02, min(1.01, 1)
        // gives 1 and the walk ends.
        const float x = position.x < target ? std::min(position.x + step, target) : std::max(position.x - step, target);
        if (x == target) next(State::Idle);
        character.transform().setPosition({x, position.y});
    }

    void exit() override { owner().setAnimationBool(Bool::isWalking, false); }
};

void Character::setAnimationTrigger(Trigger trigger, bool value) {
    // Clearing a trigger leaves `_ready` alone, so cancelAnimation by itself does not reset it.
    if (value) _ready = false;
    _animator->setBool(animatorId(enumName(trigger)), value);
}

void Character::setUniqueAnimationTrigger(Trigger trigger) {
    // Triggers are animator bools, so one set earlier could otherwise still be set beside the new
    // one.
    cancelAnimation();
    setAnimationTrigger(trigger, true);
}

void Character::cancelAnimation() {
    for (const Trigger trigger : enumValues<Trigger>()) setAnimationTrigger(trigger, false);
}

bool Character::getAnimationBool(Bool flag) const {
    return _animator->getBool(animatorId(enumName(flag)));
}

void Character::setAnimationBool(Bool flag, bool value) {
    _animator->setBool(animatorId(enumName(flag)), value);
}

bool Character::isWaitAnimation() const {
    return isCurrentAnimation(AnimatorState::Chara_Wait) || isCurrentAnimation(AnimatorState::Chara_Wait_Slow);
}

bool Character::isDieAnimation() const {
    return isCurrentAnimation(AnimatorState::Chara_Die) || isCurrentAnimation(AnimatorState::Chara_Die_Boss);
}

TaskPtr Character::createAnimationTask(Trigger trigger) {
    // The Ref makes this step do nothing when the character is gone before the queue reaches it.
    const auto play = [self = Ref(this), trigger] {
        if (self) self->setUniqueAnimationTrigger(trigger);
    };
    return TaskQueue::of(play, createWaitForNormalAnimationTask());
}

// The second condition lets the wait end without a call to onReady, once the character has settled
// in a normal animation.
TaskPtr Character::createWaitForReadyTask() {
    return waitUntilOrGone(this,
                           [](const Character& self) { return self._ready || self.isSettledInNormalAnimation(); });
}

TaskPtr Character::createWaitForIdleStateTask() {
    return waitUntilOrGone(this, &Character::isIdle);
}

void Character::walkTo(float x) {
    constexpr float tolerance = 1e-4f;
    // Only an idle actor may skip the walk. One passing x = 2 on its way to 5 must still take a
    // new target of 2, or it would go on to 5.
    if (isIdle() && std::abs(transform().position().x - x) <= tolerance) return;
    _targetX = x;
    _fsm.changeState(State::Move);
}

void Character::destroyAfterExit(bool isQuick) {
    destroyAfter(isQuick ? Trigger::toExitQuick : Trigger::toExit);
}

void Character::destroyAfterEscape() {
    R::playSE(R::SE::Character_Escape);
    destroyAfter(Trigger::toEscape);
}

void Character::destroyAfter(Trigger trigger) {
    setUniqueAnimationTrigger(trigger);
    _taskQueue.add(createWaitForEndOfUniqueAnimationTask());
    _taskQueue.add([this] { object().destroy(); });
}

void Character::fields(Fields& f) {
    AbstractCharacter::fields(f);
    f("balloonRoot", _balloonRoot);
    f("storyRoot", _storyRoot);
    f("speed", _speed);
}

void Character::onWake() {
    AbstractCharacter::onWake();
    if (!_storyRoot) _storyRoot = &object();
    _fsm.Add(State::Idle, std::make_unique<AbstractState<Character>>());
    _fsm.Add(State::Move, std::make_unique<MoveState>());
}

void Character::onUpdate() {
    _taskQueue.update();
    _fsm.update();
}

}  // namespace vesper
