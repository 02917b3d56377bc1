// The battle actions of PlayerBattleCharacter: casting, the union and the revival.

#include "app/tasks/TaskSystem.h"
#include "assets/R.h"
#include "battle/GuardedStep.h"
#include "battle/characters/EnemyBattleCharacter.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "data/runtime/SystemData.h"
#include "data/save/DungeonPlayStats.h"

namespace vesper {

// Builds the player's tasks for casting, the union and the revival. Magics, costs and gains are
// settled when a task is built, while the outer steps of a cast and a union test hasOpponent()
// again when they run, since either side may have fallen in the meantime. Casting and the union
// deal their damage first and leave it to the apply tasks at the end to take effect. The revival
// and its undoing share createTransformTask, which changes the player between an exit and an
// entrance.
bool PlayerBattleCharacter::hasOpponent() const {
    return alive() && enemy() && enemy()->alive();
}

TaskPtr PlayerBattleCharacter::createMagicTask() {
    if (!hasOpponent()) return std::make_shared<TaskQueue>();

    const std::vector<AbstractBattleMagic*> magics = affordableMagics();
    uint32_t unionGain = 0;
    // Added up while building, from the tension the magics have now, and paid into the gauge only
    // after the cast and its after-effects.
    for (const AbstractBattleMagic* magic : magics)
        unionGain += system().magicMaster().getUnionIncrement(magic->tension());

    return TaskQueue::of(guardedStep(this, [this, cast = createCastTask(magics), unionGain](TaskQueue& queue) {
        if (!hasOpponent()) return;
        queue.add(scene()->createFadeInTask());
        queue.add(cast);
        queue.add(createWaitForReadyTask());
        queue.add(createTaskOnAfterAct());
        if (hasUnion() && unionGain > 0) {
            queue.add(guardedStep(this, [this, unionGain] { setUnionGauge(unionGauge() + unionGain); }));
        }
        queue.add(scene()->createFadeOutTask());
    }));
}

TaskPtr PlayerBattleCharacter::createCastTask(const std::vector<AbstractBattleMagic*>& magics) {
    const auto prepare = guardedStep(this, [this] { notifyMagics(&AbstractBattleMagic::prepare); });
    // nextMp() goes through affordableMagics() as createMagicTask has just done, so the cost
    // matches the magics being cast. It is captured here so that later changes do not alter the
    // price.
    const auto pay = guardedStep(this, [this, cost = nextMp()] {
        _consumingMp = true;
        // Widened before the minus sign, because negating an unsigned 32-bit cost would wrap to a
        // huge positive number.
        addMp(-int64_t{cost});
        ++stats().activityCounter().magic;
    });
    const auto cast = TaskQueue::of(TaskSystem::of(prepare, createWaitForReadyTask()),
                                    createActionAnimationTask(Trigger::toMagic), pay);

    // Shared because the callbacks add to it while the cast runs, long after this method has
    // returned; finish reads the sum.
    const auto totalDamage = std::make_shared<uint32_t>(0);
    const AbstractBattleMagic::Callbacks callbacks{[totalDamage](uint32_t damage) { *totalDamage += damage; }};
    for (AbstractBattleMagic* magic : magics) {
        // Copies the tension now, so the statistics get the level the magic was cast with,
        // whatever happens to it during use.
        const auto count = [tension = magic->tension()] { stats().addTensionCount(tension); };
        cast->add(TaskQueue::of(magic->createTaskOnUse(callbacks), magic->createTaskAfterUse(), count));
    }

    const auto finish = guardedStep(this, [this, totalDamage] {
        _consumingMp = false;
        uint32_t& best = stats().maxActionDamage().wand;
        // Compares the damage of the whole cast, not of single magics: hits of 40 and 50 count as
        // 90.
        best = std::max(best, *totalDamage);
    });
    cast->add(TaskSystem::of(finish, enemy()->createApplyTask(), createApplyDamageTask()));
    return cast;
}

TaskPtr PlayerBattleCharacter::createUnionTask() {
    if (!hasOpponent() || !_battleUnion) return std::make_shared<TaskQueue>();

    const auto showName = [name = _battleUnion->name()] { scene()->addActionNameCutIn(name); };
    const auto perform = TaskQueue::of(createWaitForReadyTask(), scene()->createUnionCutInTask(*_battleUnion), showName,
                                       createActionAnimationTask(Trigger::toMagic));
    // Decided while building. When canUnion() is false the cut-in, name and animation still play,
    // but the gauge is not spent and the union has no effect.
    if (canUnion()) perform->add(createUnionUseTask());

    // Unlike a cast, a union gives poison and regeneration no turn.
    return TaskQueue::of(guardedStep(this, [this, perform](TaskQueue& queue) {
        if (!hasOpponent()) return;
        queue.add(scene()->createFadeInTask());
        queue.add(perform);
        queue.add(createWaitForReadyTask());
        queue.add(scene()->createWaitForEffectDestructionTask());
        queue.add(scene()->createFadeOutTask());
    }));
}

TaskPtr PlayerBattleCharacter::createUnionUseTask() {
    const auto spendGauge = guardedStep(this, [this] {
        setUnionGauge(0);
        ++stats().activityCounter().unionCount;
    });
    // The gauge is emptied before the union acts, so whatever its use or bonus adds to the gauge
    // is kept.
    return TaskQueue::of(spendGauge, _battleUnion->createTaskOnUse(), _battleUnion->createBonusTask(),
                         TaskSystem::of(enemy()->createApplyTask(), createApplyTask()));
}

TaskPtr PlayerBattleCharacter::createReviveTask() {
    const TaskPtr transform = createTransformTask(R::SE::Effect_Heal, [this] {
        // Runs inside the guarded step of createTransformTask, which is why capturing this is
        // enough here.
        setMp(maxMp());
        status()->setRevived(true);
        changeSprite(true);
    });
    return TaskQueue::of(scene()->createFadeInTask(), transform, scene()->createFadeOutTask());
}

// Gives null when there is nothing to undo. Only the sprite goes back: the revived flag stays set,
// so onHpDamaged does not start a second revival.
TaskPtr PlayerBattleCharacter::createExitReviveTask() {
    if (!status()->revived()) return nullptr;
    return createTransformTask(R::SE::Stick_1, [this] { changeSprite(false); });
}

TaskPtr PlayerBattleCharacter::createTransformTask(R::SE sound, std::function<void()> change) {
    const auto leave = guardedStep(this, [this] { setUniqueAnimationTrigger(Trigger::toExit); });
    const auto comeBack = guardedStep(this, [this, sound, change = std::move(change)] {
        R::playSE(sound);
        setUniqueAnimationTrigger(Trigger::toEnter);
        change();
    });
    // The change has to wait for the exit animation to end; otherwise the sprite would switch in
    // plain view.
    return TaskQueue::of(leave, createWaitForEndOfUniqueAnimationTask(), comeBack, createWaitForNormalAnimationTask());
}

}  // namespace vesper
