/*
 * Carries out damage, healing and death for a battle character, as tasks that actions string
 * together. A hit from an attack adds to a pending batch and delayed healing is subtracted from
 * it, while poison and undelayed healing change the HP at once. An apply task settles the batch,
 * which may end in a knock-back or in death, and then `refresh` clamps the HP. The spec must be
 * set before the status, and both before any of this runs. Damage and healing steps check as they
 * run that the character still exists and lives, since either may change after the task is built.
 */
#include "battle/characters/AbstractBattleCharacter.h"

#include "app/tasks/TaskSystem.h"
#include "app/util/MathUtil.h"
#include "battle/GuardedStep.h"
#include "engine/core/Fields.h"
#include "engine/scene/Engine.h"
#include "ui/base/WaitTasks.h"
#include "ui/effects/AnimatorEffect.h"

namespace vesper {

namespace {

/// Moves one coordinate of a number clear of the last number's, to the side on which there is room.
float keepApart(float last, float next) {
    constexpr float gap = AbstractBattleCharacter::hitEffectOffset;
    if (std::abs(next - last) >= gap) return next;
    // The drawn side is kept if it has room. After 0.5, a draw of 0.4 becomes 0.25; after 0.1, a
    // draw of 0.05 has no room below and becomes 0.35; after 0.9, a draw of 0.95 becomes 0.65.
    const bool goesBelow = next < last ? last > gap : last + gap > 1;
    return clamp01(goesBelow ? last - gap : last + gap);
}

}  // namespace

void AbstractBattleCharacter::fields(Fields& f) {
    Character::fields(f);
    f("effectRoot", _effectRoot);
    f("hitEffectRoot", _hitEffectRoot);
}

void AbstractBattleCharacter::setSpec(std::shared_ptr<const IBattleCharacterSpec> spec) {
    _spec = std::move(spec);
    // Must come before the status, because a fresh record is filled from `maxHp()`, which starts
    // from this base.
    _maxHpBase = _spec->hp();
}

void AbstractBattleCharacter::setStatus(std::shared_ptr<BattleCharacterStatusLocalData> status) {
    _status = std::move(status);
    // Built anew for each record, as the container works on that record's own effects. Until then
    // `statusEffects()` throws.
    _statusEffects.emplace(_status->statusEffects()).setOwner(this);
}

void AbstractBattleCharacter::onUpdate() {
    Character::onUpdate();
    updateStatusEffects(engine().clock().delta());
    _taskQueue.update();
}

bool AbstractBattleCharacter::canUpdate() const {
    return _isPlaying && _alive && engine().clock().timeScale() > 0 && scene() && scene()->isContinuingBattle();
}

uint32_t AbstractBattleCharacter::maxHp() const {
    return MathUtil::addPercentage(_maxHpBase, _hpExtraRatio);
}

float AbstractBattleCharacter::hpRatio() const {
    return MathUtil::calcRatio(0, maxHp(), hp());
}

bool AbstractBattleCharacter::willDie() const {
    // Damage equal to the HP is lethal: 20 pending against 20 HP.
    return !_alive || _delayedProcess.hpDamage >= hp();
}

bool AbstractBattleCharacter::willBeMaxHp() const {
    return _alive && hp() - _delayedProcess.hpDamage >= maxHp();
}

Vec2 AbstractBattleCharacter::effectRootPosition() const {
    return _effectRoot->transform().position();
}

Vec2 AbstractBattleCharacter::getNextHitEffectRootPosition() {
    Vec2 point;
    point.x = engine().random().value();
    point.y = engine().random().value();
    if (const auto& last = _lastHitEffectRootPosition)
        point = {keepApart(last->x, point.x), keepApart(last->y, point.y)};
    // Kept as shares of the area, not as a world position, so the next comparison holds even if
    // the character moves.
    _lastHitEffectRootPosition = point;

    const Transform& area = _hitEffectRoot->transform();
    return transform().position() + area.anchoredPosition() + area.rect().min() + area.size() * point;
}

TaskPtr AbstractBattleCharacter::createActionAnimationTask(Trigger trigger) {
    // The stage waits for the end of a die animation, so nothing may take its place.
    const auto play = guardedStep(this, [this, trigger] {
        if (_alive) setUniqueAnimationTrigger(trigger);
    });
    return TaskQueue::of(play, createWaitForReadyTask());
}

TaskPtr AbstractBattleCharacter::createWaitForReadyTask() {
    return waitUntilOrGone(this, [](const AbstractBattleCharacter& self) {
        // Being back in the normal animation also ends the wait, so a ready moment that has passed
        // cannot hold up the action.
        return !self._alive || self.ready() || self.isSettledInNormalAnimation();
    });
}

TaskPtr AbstractBattleCharacter::createEffectTask(std::optional<R::Effect> effect, std::vector<TaskPtr> hitTasks) {
    if (!effect && std::ranges::all_of(hitTasks, std::logical_not())) return nullptr;

    const auto all = std::make_shared<TaskSystem>();
    // The system owns this queue, so the queue refers to it by plain reference; a shared pointer
    // here would be a cycle that is never freed.
    all->add(TaskQueue::of([self = Ref(this), effect, hitTasks, &all = *all](TaskQueue& queue) {
        const Ref<AnimatorEffect> shown = self ? scene()->addEffect(effect, self) : nullptr;
        if (shown) queue.add(shown->createWaitForNextTask());
        uint32_t hitCount = 0;
        for (const TaskPtr& hitTask : hitTasks) {
            // The first hit task waits for hit 1, the second for hit 2. With no effect shown,
            // there is no hit to wait for and the tasks are added as they are.
            all.add(shown ? TaskQueue::of(shown->createWaitForHitCountTask(++hitCount), hitTask) : hitTask);
        }
    }));
    return all;
}

TaskPtr AbstractBattleCharacter::createAttackEffectTask(std::optional<R::Effect> effect, bool effective,
                                                        std::vector<TaskPtr> hitTasks) {
    const R::Effect blow = effective ? R::Effect::Attack_Critical : R::Effect::Attack_Normal;
    return createEffectTask(effect.value_or(blow), std::move(hitTasks));
}

TaskPtr AbstractBattleCharacter::createHpAttackedTask(DamageInformation info) {
    BattleActionResult& result = info.result();
    // Done once, as the task is built. A caller of `createHpDamageTask` passes a value that is not
    // modified again.
    if (_alive && result.hit()) result.setValue(modifyHpDamage(result.value()));
    return createHpDamageTask(info);
}

TaskPtr AbstractBattleCharacter::createHpDamageTask(const DamageInformation& info) {
    return TaskQueue::of(guardedStep(this, [this, info] {
        // A miss, or a hit on the dead, changes no HP but still shows its effect.
        if (_alive && info.result().hit()) receiveHpDamage(info);
        scene()->addHpDamageEffect(*this, info.result(), info);
    }));
}

void AbstractBattleCharacter::receiveHpDamage(const DamageInformation& info) {
    const int64_t damage = info.result().value();
    if (info.attacked()) {
        _delayedProcess.hpDamage += damage;
        // Kept apart from the sum, which later healing may bring back to 0 although the character
        // was struck.
        if (damage != 0) _delayedProcess.hpDamaged = true;
        // Only the first lethal hit is kept. With 50 HP and hits of 30, 25 and 10, that is the
        // second, as 55 reaches 50.
        if (willDie() && !_delayedProcess.killDamageInfo) _delayedProcess.killDamageInfo = info;
    } else if (damage != 0) {
        addHp(-damage);
        afterDamage(true, info);
    }
    onNotifyHpDamage(info);
}

TaskPtr AbstractBattleCharacter::createHpHealTask(const BattleActionResult& result, bool delayed) {
    return TaskQueue::of(guardedStep(this, [this, result, delayed] {
        if (_alive && result.hit()) receiveHpHeal(result, delayed);
        scene()->addHpHealEffect(*this, result);
    }));
}

void AbstractBattleCharacter::receiveHpHeal(const BattleActionResult& result, bool delayed) {
    BattleActionResult actualResult = result;
    if (!delayed) {
        addHp(result.value());
    } else if (!willDie()) {
        int64_t& pending = _delayedProcess.hpDamage;
        const int64_t before = pending;
        pending -= result.value();
        // Stops the batch at full HP. With 80 of 100 HP and 30 pending, a heal of 60 gives -30,
        // which is held at -20; the actual healing is 30 - (-20) = 50.
        if (willBeMaxHp()) pending = int64_t{hp()} - maxHp();
        actualResult.setValue(static_cast<uint32_t>(std::max<int64_t>(before - pending, 0)));
    }
    onNotifyHpHeal(result, actualResult);
}

TaskPtr AbstractBattleCharacter::createApplyDamageTask() {
    return TaskQueue::of(guardedStep(this, [this] {
        if (!_alive) return;
        applyDamage();
        refresh();
    }));
}

TaskPtr AbstractBattleCharacter::createApplyTask() {
    return TaskQueue::of(createApplyDamageTask(), createApplyNewStatusEffectsTask());
}

void AbstractBattleCharacter::applyDamage() {
    // Emptied before the HP changes, so that anything the hooks add joins a new batch and nothing
    // is settled twice.
    const DelayedProcess batch = std::exchange(_delayedProcess, {});
    addHp(-batch.hpDamage);
    afterDamage(batch.hpDamaged, batch.killDamageInfo);
}

void AbstractBattleCharacter::addHp(int64_t amount) {
    // The sum is signed and 64 bits wide, so 50 damage to 30 HP stops at 0 instead of wrapping
    // round.
    setHp(static_cast<uint32_t>(std::clamp<int64_t>(hp() + amount, 0, maxHp())));
}

void AbstractBattleCharacter::afterDamage(bool damaged, const std::optional<DamageInformation>& killInfo) {
    if (hp() == 0) {
        onDead(killInfo);
    } else if (damaged) {
        onHpDamaged(true);
    }
}

void AbstractBattleCharacter::refresh() {
    // Not a no-op: `setHp` cuts the value to the maximum, which may have fallen. The `_alive` test
    // then keeps a death already handled by `applyDamage` from being reported twice.
    setHp(hp());
    if (_alive && hp() == 0) onDead(std::nullopt);
}

void AbstractBattleCharacter::onHpDamaged(bool /*attacked*/) {
    setUniqueAnimationTrigger(Trigger::toKnockBack);
}

void AbstractBattleCharacter::onDead(const std::optional<DamageInformation>& /*info*/) {
    setHp(0);
    _alive = false;
    setUniqueAnimationTrigger(Trigger::toDie);
}

void AbstractBattleCharacter::destroyAfterDown() {
    _taskQueue.add([this] {
        // Polled at each update, so it may be queued before death. The die animation must have
        // started, or the time read would belong to the previous one.
        if (_alive || !isDieAnimation() || currentAnimationTime() < 1) return TaskResult::Continue;
        object().destroy();
        return TaskResult::Finished;
    });
}

}  // namespace vesper
