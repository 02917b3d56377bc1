/*
 * Resolves an enemy's table row into its name and picture, and gathers what it may do across all
 * level bands by following their state and branch keys through the manager's tables.
 */
#include "data/runtime/EnemyData.h"

#include "assets/R.h"
#include "data/runtime/DataManager.h"

namespace vesper {

// Debug text gives an empty name and is never looked up.
std::string EnemyData::name() const {
    return AbstractMasterData::isDebugText(_master->name) ? std::string() : text(LocaleCategory::Name, _master->name);
}

std::string EnemyData::sprite() const {
    return R::getEnemySpritePath(_master->sprite);
}

EnemyActionList EnemyData::allActions() const {
    EnemyActionList actions;
    const auto addAllOf = [&](const auto* group) {
        if (group) std::ranges::copy(group->allActions(), std::back_inserter(actions));
    };
    for (const EnemySpecMasterData* band : _spec.children()) {
        const EnemyActionGroupData* firstState = dataManager().enemyActionGroups().find(band->state);
        addAllOf(firstState);
        // These branches share the state's key; the band's own `branch` key is followed
        // separately, even when the state is not found.
        if (firstState) addAllOf(firstState->branchGroup());
        addAllOf(dataManager().enemyBranchGroups().find(band->branch));
    }
    return actions;
}

std::vector<R::Effect> EnemyData::allEffects() const {
    std::vector<R::Effect> effects;
    for (const EnemyActionData* action : allActions()) {
        for (const EnemyActionMasterData* step : action->children()) {
            // Steps without an effect are skipped.
            if (const std::optional<R::Effect> effect = step->effect()) effects.push_back(*effect);
        }
    }
    return effects;
}

}  // namespace vesper
