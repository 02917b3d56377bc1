/*
 * Builds the enemies' actions and branches from table rows and lists the actions they can lead to.
 * Groups refer to each other by key, and each key is looked up in the manager's tables when it is
 * followed, so the tables must be loaded first. Both walks guard against circles, but differently:
 * groups remember the path they are on, branches remember the states they have changed to.
 */
#include "data/runtime/EnemyScript.h"

#include "data/runtime/DataManager.h"

namespace vesper {
namespace {

void append(EnemyActionList& actions, const EnemyActionList& more) {
    actions.insert(actions.end(), more.begin(), more.end());
}

// A key that names no action is skipped.
void appendAction(EnemyActionList& actions, const std::string& key) {
    if (const EnemyActionData* action = dataManager().enemyActions().find(key)) actions.push_back(action);
}

}  // namespace

EnemyActionData::EnemyActionData(const EnemyActionMasterData& firstStep) : _key(firstStep.key) {
    add(firstStep);
}

std::string EnemyActionData::name() const {
    return hasChildren() ? displayName(LocaleCategory::Name, first()->name) : std::string();
}

const EnemyBranchGroupData* EnemyActionGroupData::branchGroup() const {
    return dataManager().enemyBranchGroups().find(_key);
}

EnemyActionList EnemyActionGroupData::getAllActions() const {
    EnemyActionList actions;
    std::set<const EnemyActionGroupData*> open;
    collectActions(actions, open);
    return actions;
}

// `open` holds the groups on the current path. If A refers to B and B back to A, the second visit
// to A returns at once.
void EnemyActionGroupData::collectActions(EnemyActionList& actions, std::set<const EnemyActionGroupData*>& open) const {
    // Groups may refer to each other in a circle.
    if (!open.insert(this).second) return;
    for (const EnemyActionReferenceMasterData* reference : children()) {
        if (reference->type() == EnemyActionReferenceType::Action) {
            appendAction(actions, reference->target);
        } else if (const EnemyActionGroupData* group = dataManager().enemyActionGroups().find(reference->target)) {
            group->collectActions(actions, open);
        }
    }
    // Taken off again, so a group reached by two separate routes adds its actions both times.
    open.erase(this);
}

// A row marked `andAbove` joins the branch before it, so rows must arrive in table order; with no
// branch yet, it starts one. The branches are held by pointer, so their addresses stay valid as
// `_branches` grows.
void EnemyBranchGroupData::add(const EnemyBranchMasterData& row) {
    if (row.andAbove && hasChildren() && !_branches.empty()) {
        _branches.back()->add(row);
    } else {
        add(*_branches.emplace_back(std::make_unique<EnemyBranchData>(row)));
    }
}

EnemyActionList EnemyBranchGroupData::getAllActions(std::set<std::string>& visitedStates) const {
    EnemyActionList actions;
    for (const EnemyBranchData* branch : children()) {
        // May be null: for an `Action` branch the target is an action's key.
        const EnemyActionGroupData* group = dataManager().enemyActionGroups().find(branch->target());
        switch (branch->type()) {
            case EnemyBranchType::Break: break;
            case EnemyBranchType::Action: appendAction(actions, branch->target()); break;
            case EnemyBranchType::ActionGroup:
                if (group) append(actions, group->allActions());
                break;
            case EnemyBranchType::Transition:
                // A state is never removed from the set, so each is entered by transition once and
                // circular transitions end.
                if (!group || !visitedStates.insert(branch->target()).second) break;
                append(actions, group->allActions());
                if (const auto* branches = group->branchGroup())
                    append(actions, branches->getAllActions(visitedStates));
                break;
        }
    }
    return actions;
}

EnemyActionList EnemyBranchGroupData::allActions() const {
    std::set<std::string> visitedStates;
    return getAllActions(visitedStates);
}

}  // namespace vesper
