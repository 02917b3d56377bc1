/*
 * Finds the branch an enemy should take by testing a group's branches, in order, against the state
 * of both sides. A branch holds when all its rows hold, and a row may name another group, which
 * leads back into find, so groups can nest. `_path` lists the groups being searched at the moment
 * and stops them from entering one another without end. `_tracer`, when set, is told of the tests
 * as they are made.
 */
#include "battle/enemy/EnemyBranchEvaluator.h"

#include "app/util/DebugUtil.h"
#include "app/util/MathUtil.h"
#include "battle/characters/EnemyBattleCharacter.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "data/runtime/DataManager.h"

#include <fmt/format.h>

namespace vesper {

namespace {

// The row holds a percentage and the ratio is a fraction: an operand of 30 is compared as 0.3.
bool compareRatio(const EnemyBranchMasterData& row, float ratio) {
    return EnemyBranchOperatorExtension::evaluate(row.conditionOperator(), ratio,
                                                  MathUtil::fromPercentage(row.operand));
}

/// A row that names an action compares that action's count, and any other the total.
bool compareCount(const EnemyBranchMasterData& row, uint32_t total, uint32_t ofReference) {
    const uint32_t count = row.reference.empty() ? total : ofReference;
    return EnemyBranchOperatorExtension::evaluate(row.conditionOperator(), count, row.operand);
}

}  // namespace

const EnemyBranchData* EnemyBranchEvaluator::next(const EnemyBranchGroupData& group, bool enabledTransition) {
    return find(group, "Group", true, enabledTransition);
}

// Searches for a branch that fails, and holds when there is none. A group without branches
// therefore holds here, but not in orGroup.
bool EnemyBranchEvaluator::andGroup(const EnemyBranchGroupData& group) {
    return find(group, "AND", false) == nullptr;
}

bool EnemyBranchEvaluator::orGroup(const EnemyBranchGroupData& group) {
    return find(group, "OR", true) != nullptr;
}

bool EnemyBranchEvaluator::evaluateGruop(const std::string& key, bool all) {
    const EnemyBranchGroupData* group = dataManager().enemyBranchGroups().find(key);
    // An unknown group counts as false, and so does one already being searched: if A asks for B
    // and B for A, the inner A is false. The row's notCondition is applied afterwards and can turn
    // that into true.
    if (!group || std::ranges::find(_path, group) != _path.end()) return false;
    return all ? andGroup(*group) : orGroup(*group);
}

const EnemyBranchData* EnemyBranchEvaluator::find(const EnemyBranchGroupData& group, std::string_view label,
                                                  bool wanted, bool enabledTransition) {
    // The push and the pop below must stay paired, with no return between them, or a later search
    // would take this group for one still in progress.
    _path.push_back(&group);
    if (_tracer) {
        _tracer->append(fmt::format("{0}[{1}]", label, group.key()));
        _tracer->indent();
    }

    const EnemyBranchData* found = nullptr;
    for (uint32_t index = 0; index < group.count() && !found; ++index) {
        const EnemyBranchData* branch = group.children()[index];
        // Skipped before it is evaluated, so its rows draw no chances. The index still counts it,
        // which keeps the traced numbers in line with the group.
        if (!enabledTransition && branch->type() == EnemyBranchType::Transition) continue;
        if (_tracer) _tracer->append(fmt::format("[{0}]", index), true);
        // The first match ends the loop, so the order of branches is their priority, and those
        // behind it are not evaluated.
        if (evaluate(*branch) == wanted) found = branch;
    }

    if (_tracer) _tracer->unindent();
    _path.pop_back();
    return found;
}

// Stops at the first row that fails. A branch with no rows holds, so nothing placed after it can
// be reached by next().
bool EnemyBranchEvaluator::evaluate(const EnemyBranchData& branch) {
    return std::ranges::all_of(branch.children(), [this](const EnemyBranchMasterData* row) { return evaluate(*row); });
}

bool EnemyBranchEvaluator::evaluate(const EnemyBranchMasterData& row) {
    // The inequality flips the result when notCondition is set: false becomes true, and true
    // becomes false.
    const bool holds = evaluatePrimitive(row) != row.notCondition;
    if (_tracer) _tracer->append(fmt::format("{0}: {1}", holds, row.conditionTypeString.text()));
    return holds;
}

bool EnemyBranchEvaluator::evaluatePrimitive(const EnemyBranchMasterData& row) {
    using enum EnemyBranchConditionType;
    const Ref<EnemyBattleCharacter> self = enemy();
    const Ref<PlayerBattleCharacter> opponent = player();

    switch (row.conditionType()) {
        // Drawn anew at each evaluation, so the same row may answer differently within one search.
        case Probability: return MathUtil::nextTrialByPercentage(row.operand);
        case FirstAction: return self->isFirstAction();
        case FirstActionInState: return self->isFirstActionInState();
        case EnemyHpRatio: return compareRatio(row, self->hpRatio());
        case EnemyHasStatusEffect: return self->hasStatusEffect(row.statusEffectType());
        case EnemyHasBuff: return self->hasBuff();
        case EnemyHasDebuff: return self->hasDebuff();
        case PlayerHpRatio: return compareRatio(row, opponent->hpRatio());
        case PlayerMpRatio: return compareRatio(row, opponent->mpRatio());
        case PlayerHasStatusEffect: return opponent->hasStatusEffect(row.statusEffectType());
        case PlayerHasBuff: return opponent->hasBuff();
        case PlayerHasDebuff: return opponent->hasDebuff();
        // Without the check for an empty reference, such a row would match an enemy whose last
        // action is empty too.
        case LastAction: return !row.reference.empty() && self->lastAction() == row.reference;
        case TotalActionCount:
            return compareCount(row, self->totalActionCount(), self->getTotalActionCount(row.reference));
        case TotalActionCountInState:
            return compareCount(row, self->totalActionCountInState(), self->getTotalActionCountInState(row.reference));
        case GroupOr: return evaluateGruop(row.reference, false);
        case GroupAnd: return evaluateGruop(row.reference, true);
        // Leads to the assertion and to false, which notCondition can still reverse in evaluate.
        case Invalid: break;
    }
    DebugUtil::assertThat(false, "Unexpected Type: " + row.conditionTypeString.text());
    return false;
}

}  // namespace vesper
