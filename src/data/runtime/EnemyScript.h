#pragma once

#include "data/master/EnemyTable.h"
#include "data/runtime/AbstractGroupData.h"

#include <memory>
#include <set>

// The shape of what enemies can do. Choosing among it needs a battle, and is the battle's business.

namespace vesper {

class EnemyBranchGroupData;

/// Something an enemy does: steps that run one after another.
class EnemyActionData final : public AbstractGroupData<EnemyActionMasterData> {
public:
    explicit EnemyActionData(const EnemyActionMasterData& firstStep);

    const std::string& key() const { return _key; }
    std::string name() const;

private:
    std::string _key;
};

/// May hold an action more than once.
using EnemyActionList = std::vector<const EnemyActionData*>;

/// A weighted choice of actions and other groups. The group that an enemy is picking from is its state.
class EnemyActionGroupData final : public AbstractGroupData<EnemyActionReferenceMasterData> {
public:
    explicit EnemyActionGroupData(std::string key) : _key(std::move(key)) {}

    const std::string& key() const { return _key; }
    /// The branches of the same key, which apply while this group is the state; null when there are none.
    const EnemyBranchGroupData* branchGroup() const;

    /// Everything the group can lead to, through other groups too.
    EnemyActionList getAllActions() const;
    EnemyActionList allActions() const { return getAllActions(); }

private:
    void collectActions(EnemyActionList& actions, std::set<const EnemyActionGroupData*>& open) const;

    std::string _key;
};

/// Conditions that must all hold, and what the enemy does then.
class EnemyBranchData final : public AbstractGroupData<EnemyBranchMasterData> {
public:
    explicit EnemyBranchData(const EnemyBranchMasterData& firstRow) { add(firstRow); }

    const std::string& key() const { return first()->key; }
    EnemyBranchType type() const { return first()->type(); }
    const std::string& target() const { return first()->target; }
};

/// Branches that are tried in order.
class EnemyBranchGroupData final : public AbstractGroupData<EnemyBranchData> {
public:
    explicit EnemyBranchGroupData(std::string key) : _key(std::move(key)) {}

    const std::string& key() const { return _key; }

    using AbstractGroupData::add;
    /// Starts a branch, or adds a condition to the last one.
    void add(const EnemyBranchMasterData& row);

    /// Everything the branches can lead to, in the states they can change to as well.
    EnemyActionList getAllActions(std::set<std::string>& visitedStates) const;
    EnemyActionList allActions() const;

private:
    std::string _key;
    std::vector<std::unique_ptr<EnemyBranchData>> _branches;
};

}  // namespace vesper
