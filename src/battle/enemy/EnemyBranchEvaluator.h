#pragma once

#include "battle/BattleContext.h"
#include "data/runtime/EnemyScript.h"

namespace vesper {

/// Is told each step of an evaluation. It keeps nothing; derive from it to see why a script chose as it did.
class EnemyBranchTracer {
public:
    static constexpr std::string_view indentationUnit = "  ";

    virtual ~EnemyBranchTracer() = default;
    virtual void append(const std::string& /*text*/, bool /*skipNextLineBreak*/ = false) {}
    virtual void indent() {}
    virtual void unindent() {}
};

/// Tests an enemy's branches against the battle on the stage. Every test stops as soon as its answer is known, so a
/// probability that is not reached draws nothing. A group that is asked about from inside itself does not hold.
class EnemyBranchEvaluator : public BattleContext {
public:
    explicit EnemyBranchEvaluator(EnemyBranchTracer* tracer = nullptr) : _tracer(tracer) {}

    /// The first branch that holds, or null.
    const EnemyBranchData* next(const EnemyBranchGroupData& group, bool enabledTransition);
    /// Whether every branch holds, and whether any does, whatever their types.
    bool andGroup(const EnemyBranchGroupData& group);
    bool orGroup(const EnemyBranchGroupData& group);
    /// False for a key that names no group.
    bool evaluateGruop(const std::string& key, bool all);

    bool evaluate(const EnemyBranchData& branch);
    bool evaluate(const EnemyBranchMasterData& row);
    /// Without the row's "not".
    bool evaluatePrimitive(const EnemyBranchMasterData& row);

private:
    /// The first branch whose answer is `wanted`, or null.
    const EnemyBranchData* find(const EnemyBranchGroupData& group, std::string_view label, bool wanted,
                                bool enabledTransition = true);

    EnemyBranchTracer* _tracer;
    /// The groups being tested, outermost first.
    std::vector<const EnemyBranchGroupData*> _path;
};

}  // namespace vesper
