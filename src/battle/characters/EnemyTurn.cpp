// How an EnemyBattleCharacter chooses an action and carries it out.

#include "app/tasks/TaskSystem.h"
#include "app/util/DebugUtil.h"
#include "battle/GuardedStep.h"
#include "battle/characters/EnemyBattleCharacter.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "battle/enemy/EnemyActionPicker.h"
#include "battle/enemy/EnemyActions.h"
#include "battle/enemy/EnemyBranchEvaluator.h"
#include "data/runtime/DataManager.h"

namespace vesper {

namespace {

// Chooses an enemy's action and turns it into a queue of tasks. createTaskOnAct calls nextAction
// at once, while the steps it builds run later. The choice passes through branch and
// processBranch, which may move the enemy to another state through transit, and falls back on
// EnemyActionPicker. createActionTask and addSteps then build the performance, and countAction
// updates the counters that later branch conditions read.
constexpr float idleSeconds = 1;

const EnemyActionData* findAction(const std::string& key) {
    const EnemyActionData* action = dataManager().enemyActions().find(key);
    if (!action) DebugUtil::error("EnemyActionData is not found: " + key);
    return action;
}

const EnemyActionGroupData* findGroup(const std::string& key) {
    const EnemyActionGroupData* group = dataManager().enemyActionGroups().find(key);
    if (!group) DebugUtil::error("EnemyActionGroupData is not found: " + key);
    return group;
}

}  // namespace

// Uses find rather than the map's own operator[], so asking about an unknown key gives 0 and adds
// no entry.
uint32_t EnemyBattleCharacter::Counter::operator[](const std::string& key) const {
    const auto found = _actionCountTable.find(key);
    return found != end() ? found->second : 0;
}

void EnemyBattleCharacter::Counter::onAfterAct(const std::string& key) {
    ++_actionCount;
    // An idle turn has no key. It still raises the total, but leaves no entry in the table.
    if (key.empty()) return;
    uint32_t& count = _actionCountTable[key];
    // Stays at the maximum instead of wrapping round to 0.
    if (count < std::numeric_limits<uint32_t>::max()) ++count;
}

TaskPtr EnemyBattleCharacter::createTaskOnAct() {
    if (!alive() || !player()) return nullptr;

    const EnemyActionData* action = nextAction();
    const auto count = guardedStep(this, [this, action] { countAction(action); });
    const auto rewindClock = guardedStep(this, [this] {
        // The wait is 0 during the turn, so setting it again is what lets onLateUpdate ask for
        // another one. Once the battle is over it stays at 0 and no further turn is requested.
        if (scene()->isContinuingBattle()) setWaitTime(waitTimeUnit());
    });
    return TaskQueue::of(scene()->createFadeInTask(), createActionTask(action), count, createTaskOnAfterAct(),
                         scene()->createFadeOutTask(), rewindClock);
}

void EnemyBattleCharacter::countAction(const EnemyActionData* action) {
    // Must come first, because lastAction() below reads the key from this pointer and gives an
    // empty one for null.
    _lastAction = action;
    _counter.onAfterAct(lastAction());
    _counterInState.onAfterAct(lastAction());
}

// A Decision has three outcomes. An empty one passes the choice on, from the common branches to
// those of the state; one that holds null skips the remaining branches and goes to the weighted
// pick; one that holds an action ends the search. After a transition the pick comes from the new
// state, because _currentState has changed by then.
const EnemyActionData* EnemyBattleCharacter::nextAction() {
    Decision decision = branch(_commonBranchGroup, true);
    if (!decision && _currentState) decision = branch(_currentState->branchGroup(), true);
    if (decision && *decision) return *decision;
    return _currentState ? EnemyActionPicker::nextAction(*_currentState, *this) : nullptr;
}

EnemyBattleCharacter::Decision EnemyBattleCharacter::branch(const EnemyBranchGroupData* group, bool enabledTransition) {
    const EnemyBranchData* holding = group ? EnemyBranchEvaluator().next(*group, enabledTransition) : nullptr;
    return holding ? processBranch(*holding) : std::nullopt;
}

EnemyBattleCharacter::Decision EnemyBattleCharacter::processBranch(const EnemyBranchData& branch) {
    switch (branch.type()) {
        // Ends in the empty Decision below, just as if no branch had held.
        case EnemyBranchType::Break: break;
        case EnemyBranchType::Action: return findAction(branch.target());
        case EnemyBranchType::Transition: {
            const EnemyActionGroupData* state = findGroup(branch.target());
            // Null here still makes a Decision that holds a value, so an unknown state leads to
            // the weighted pick and not to the next group.
            return state ? transit(*state) : nullptr;
        }
        case EnemyBranchType::ActionGroup: {
            const EnemyActionGroupData* group = findGroup(branch.target());
            return group ? EnemyActionPicker::nextAction(*group, *this) : nullptr;
        }
    }
    return std::nullopt;
}

const EnemyActionData* EnemyBattleCharacter::transit(const EnemyActionGroupData& state) {
    // Moving to the state it is already in keeps the counters, so its first action does not come
    // round again.
    if (&state == _currentState) return nullptr;
    _currentState = &state;
    // Reset before the new state's branches are evaluated, so that they see no actions yet. The
    // action chosen now is counted when it is done and becomes the first in this state.
    _counterInState.reset();
    // One choice never changes the state twice.
    return branch(state.branchGroup(), false).value_or(nullptr);
}

TaskPtr EnemyBattleCharacter::createActionTask(const EnemyActionData* action) {
    if (!action) {
        DebugUtil::error("Action is null.");
        return std::make_shared<WaitTask>(idleSeconds);
    }

    const auto showName = [name = action->name()] { scene()->addActionNameCutIn(name); };
    const auto queue = TaskQueue::of(createWaitForReadyTask(), showName);
    addSteps(*queue, *action);
    queue->add(TaskSystem::of(player()->createApplyTask(), createApplyDamageTask()));
    queue->add(createWaitForReadyTask());
    DebugUtil::log("Action: " + action->key());
    return queue;
}

void EnemyBattleCharacter::addSteps(TaskQueue& queue, const EnemyActionData& action) {
    // Steps with nothing to show take no time: those in a row try their status effects together.
    std::vector<EnemyActionPtr> silentSteps;
    // Puts the collected silent steps into the queue as a single step and leaves the list empty
    // for the next run.
    const auto addSilentSteps = [&] {
        if (silentSteps.empty()) return;
        queue.add([steps = std::exchange(silentSteps, {})] {
            for (const EnemyActionPtr& step : steps) step->tryStatusEffect();
        });
    };

    for (const EnemyActionMasterData* row : action.children()) {
        const EnemyActionPtr step = EnemyActionFactory::create(*this, *row);
        if (!step) continue;
        step->prepare();
        const TaskPtr task = step->createActionTask();
        if (!task) {
            silentSteps.push_back(step);
            continue;
        }
        // Flushed before the visible step to keep the script's order. Two silent rows, a visible
        // one and another silent one become one step for the first two, then the visible step's
        // tasks, then a step for the last, which the call after the loop adds.
        addSilentSteps();
        queue.add(task);
        queue.add(step->createStatusEffectTask());
        if (step->affectsDamage())
            queue.add(TaskSystem::of(player()->createApplyDamageTask(), createApplyDamageTask()));
    }
    addSilentSteps();
}

}  // namespace vesper
