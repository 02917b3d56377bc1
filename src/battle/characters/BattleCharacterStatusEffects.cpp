// The side of AbstractBattleCharacter that deals with status effects.

#include "app/tasks/TaskSystem.h"
#include "app/util/DebugUtil.h"
#include "battle/BattleUtil.h"
#include "battle/GuardedStep.h"
#include "battle/characters/AbstractBattleCharacter.h"
#include "battle/status/StatusEffects.h"

namespace vesper {

// Keeps a fighter's status effects and works out what they do to its figures. New effects gather
// in _statusEffectBuffer through pushStatusEffect; the task from createApplyNewStatusEffectsTask
// later empties that buffer, announces buffs and debuffs, and has beginStatusEffects put the
// effects into statusEffects(). From then on updateStatusEffects advances them and takes out the
// spent ones. The lookups here pass over effects that are stored but no longer enabled, so an
// effect stops counting even before it is removed.
StatusEffectPtr AbstractBattleCharacter::getStatusEffect(StatusEffectType type) const {
    const StatusEffectPtr effect = statusEffects().get(type);
    return effect && effect->enabled() ? effect : nullptr;
}

// Invalid stands for no particular category: an enabled effect of whatever kind is then enough.
bool AbstractBattleCharacter::hasStatusEffect(StatusEffectCategory category) const {
    return statusEffects().contains([category](const AbstractStatusEffect& effect) {
        return effect.enabled() && (category == StatusEffectCategory::Invalid || effect.category() == category);
    });
}

std::vector<StatusEffectPtr> AbstractBattleCharacter::enabledStatusEffects() const {
    std::vector<StatusEffectPtr> effects = statusEffects().enumerate(&AbstractStatusEffect::enabled);
    // Buffs move to the front; the stable partition keeps the order from enumerate() within each
    // half.
    std::stable_partition(effects.begin(), effects.end(), std::mem_fn(&AbstractStatusEffect::isBuff));
    return effects;
}

uint32_t AbstractBattleCharacter::statusEffectValue(StatusEffectType type) const {
    const StatusEffectPtr effect = getStatusEffect(type);
    return effect ? effect->value() : 0;
}

uint32_t AbstractBattleCharacter::lowerBy(StatusEffectType type, uint32_t figure) const {
    const StatusEffectPtr effect = getStatusEffect(type);
    if (!effect) return figure;
    // The result stops at 1 instead of wrapping below zero: 10 lowered by 4 gives 6, while 10
    // lowered by 10 or more gives 1.
    return effect->value() < figure ? figure - effect->value() : 1;
}

uint32_t AbstractBattleCharacter::modifyPower(uint32_t power) const {
    return power + statusEffectValue(StatusEffectType::PowerUp);
}

uint32_t AbstractBattleCharacter::modifyDefence(uint32_t defence) const {
    return defence + statusEffectValue(StatusEffectType::DefenceUp);
}

uint32_t AbstractBattleCharacter::modifyAgility(uint32_t agility) const {
    // The raise is added before the cut, and the order matters because of the floor in lowerBy:
    // agility 10 with a raise of 5 and a cut of 12 gives 3, whereas cutting first would give 1 + 5
    // = 6.
    return lowerBy(StatusEffectType::AgilityDown, agility + statusEffectValue(StatusEffectType::AgilityUp));
}

uint32_t AbstractBattleCharacter::modifyLuck(uint32_t luck) const {
    return lowerBy(StatusEffectType::LuckDown, luck);
}

uint32_t AbstractBattleCharacter::modifyCritical(uint32_t critical) const {
    return hasStatusEffect(StatusEffectType::Critical) ? BattleUtil::certain : critical;
}

void AbstractBattleCharacter::updateStatusEffects(float deltaTime) {
    if (!canRefreshStatusEffects()) return;
    for (const StatusEffectPtr& effect : enabledStatusEffects()) effect->update(deltaTime);
    // Looks for spent effects after the updates, so one that runs out in this call also leaves in
    // it. The loop walks the list that enumerate() returned, not the store that remove() changes.
    for (const StatusEffectPtr& spent : statusEffects().enumerate(std::not_fn(&AbstractStatusEffect::enabled))) {
        spent->cancel();
        statusEffects().remove(*spent);
    }
}

void AbstractBattleCharacter::pushStatusEffect(const StatusEffectParam& param) {
    pushStatusEffect(StatusEffectFactory::create(param));
}

// Only buffers the effect: it has no owner and changes no figure until beginStatusEffects takes it
// up. Null and Invalid are dropped even where the assertion lets execution go on.
void AbstractBattleCharacter::pushStatusEffect(StatusEffectPtr effect) {
    DebugUtil::assertThat(effect != nullptr, "effect is null.");
    if (!effect) return;
    const bool valid = effect->type() != StatusEffectType::Invalid;
    DebugUtil::assertThat(valid, "effect type is invalid.");
    if (valid) _statusEffectBuffer.push_back(std::move(effect));
}

TaskPtr AbstractBattleCharacter::createApplyNewStatusEffectsTask() {
    const auto all = std::make_shared<TaskSystem>();
    // Takes the task system by reference because this step ends up inside it; a shared pointer
    // would make the system own itself and never be freed.
    const auto announce =
        guardedStep(this, [this, &all = *all](TaskQueue& queue) { announceNewStatusEffects(queue, all); });
    all->add(TaskQueue::of(guardedStep(this, [this, announce](TaskQueue& queue) {
        // Tested when the step runs, not when the task is built, since the fighter may die in
        // between.
        if (_alive) queue.add(announce);
    })));
    return all;
}

void AbstractBattleCharacter::announceNewStatusEffects(TaskQueue& queue, TaskSystem& outer) {
    // Empties the buffer in one go, so effects pushed during the announcements wait for the next
    // such task.
    const std::vector<StatusEffectPtr> effects = std::exchange(_statusEffectBuffer, {});
    if (effects.empty()) return;

    std::vector<R::Effect> announcements;
    if (std::ranges::any_of(effects, &AbstractStatusEffect::isBuff)) announcements.push_back(R::Effect::Buff);
    if (std::ranges::any_of(effects, &AbstractStatusEffect::isDebuff)) announcements.push_back(R::Effect::Debuff);

    // The announcements share this one hit task, so everything begins together during the first of them.
    const auto begin =
        std::make_shared<Task>([self = Ref(this), effects, &outer, updatesLeft = announcements.size()]() mutable {
            // Each announcement updates this same task. With a buff and a debuff the counter goes
            // from 2 to 1, which continues, and then to 0, which starts the effects; with a single
            // announcement the first update does it.
            if (--updatesLeft > 0) return TaskResult::Continue;
            // Added to outer, not to the queue, where the effects would have to wait behind the
            // announcements.
            if (self) outer.add(self->beginStatusEffects(effects));
            return TaskResult::Finished;
        });
    for (const R::Effect announcement : announcements) queue.add(createEffectTask(announcement, {begin}));
}

TaskPtr AbstractBattleCharacter::beginStatusEffects(const std::vector<StatusEffectPtr>& effects) {
    const auto followUp = std::make_shared<TaskQueue>();
    for (const StatusEffectPtr& effect : effects) {
        effect->setOwner(this);
        // The new effect is in the store at once, but the one it displaced is cancelled only when
        // followUp runs, just ahead of the new effect's start task.
        if (const StatusEffectPtr replaced = statusEffects().add(effect))
            followUp->add([replaced] { replaced->cancel(); });
        onAddStatusEffect(*effect);
        followUp->add(effect->createTaskOnStart());
        followUp->add(guardedStep(this, [this] { refresh(); }));
    }
    refresh();
    return followUp;
}

TaskPtr AbstractBattleCharacter::createTaskOnAfterAct() {
    // Shared between two steps: letEffectsAct clears it when an effect brings a task of its own,
    // and letActionFade reads it afterwards.
    const auto showsNothing = std::make_shared<bool>(_statusEffectBuffer.empty());
    const auto letEffectsAct = guardedStep(this, [this, showsNothing](TaskQueue& queue) {
        if (!_alive) return;
        for (const StatusEffectPtr& effect : enabledStatusEffects()) {
            const TaskPtr task = effect->createTaskAfterAct();
            if (task) *showsNothing = false;
            queue.add(task);
        }
    });
    const auto letActionFade = [showsNothing](TaskQueue& queue) {
        if (*showsNothing) queue.add(scene()->createWaitForEffectDestructionTask());
    };
    return TaskQueue::of(TaskQueue::of(letEffectsAct), createApplyNewStatusEffectsTask(), letActionFade);
}

TaskPtr AbstractBattleCharacter::createClearStatusEffectTask(StatusEffectCategory category) {
    const auto clear = guardedStep(this, [this, category] {
        if (category == StatusEffectCategory::Invalid) {
            statusEffects().clear();
        } else {
            statusEffects().clear(category);
        }
    });
    // The effects are cleared only after the cancel animation's task, because the queue runs them
    // in order.
    return TaskQueue::of(createEffectTask(R::Effect::Buff_Cancel), clear);
}

TaskPtr AbstractBattleCharacter::createExtendStatusEffectTask(StatusEffectCategory category) {
    const auto extend = guardedStep(this, [this, category] {
        if (category == StatusEffectCategory::Invalid) {
            statusEffects().resetTime();
        } else {
            statusEffects().resetTime(category);
        }
    });
    return TaskQueue::of(createEffectTask(R::Effect::Buff_Extend), extend);
}

}  // namespace vesper
