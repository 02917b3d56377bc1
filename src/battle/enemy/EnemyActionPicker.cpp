/*
 * Draws an enemy's next action by weight from the entries of a group that are usable now. An entry
 * that is itself a group leads to a second draw inside it. checkAvailable looks into such a group
 * under the same limit as that second draw, so a group is admitted only when the draw within it
 * has something to pick.
 */
#include "battle/enemy/EnemyActionPicker.h"

#include "app/util/MathUtil.h"
#include "battle/characters/EnemyBattleCharacter.h"
#include "battle/enemy/AbstractEnemyAction.h"
#include "data/runtime/DataManager.h"

namespace vesper::EnemyActionPicker {

namespace {

// A single row whose status effect its target already has rules out the whole action, unless the
// reference sets overwriteStatusEffect.
bool repeatsStatusEffect(const EnemyActionData& action, EnemyBattleCharacter& enemy) {
    return std::ranges::any_of(action.children(), [&](const EnemyActionMasterData* row) {
        const auto target = AbstractEnemyAction::resolveTarget(row->statusEffect.target(), &enemy);
        return target && target->hasStatusEffect(row->statusEffect.type());
    });
}

}  // namespace

const EnemyActionData* nextAction(const EnemyActionGroupData& group, EnemyBattleCharacter& enemy, bool useSubGroup) {
    std::vector<const EnemyActionReferenceMasterData*> available;
    for (const EnemyActionReferenceMasterData* reference : group.children()) {
        if (checkAvailable(enemy, *reference, useSubGroup)) available.push_back(reference);
    }

    // The weights count only among the available entries: with 30, 10 and an unavailable 60, the
    // first is drawn three times in four.
    const auto* picked = MathUtil::nextTrialByWeight(available, &EnemyActionReferenceMasterData::weight);
    if (!picked) return nullptr;
    if (picked->type() == EnemyActionReferenceType::Action) return dataManager().enemyActions().find(picked->target);
    // The group exists, since checkAvailable has looked it up before admitting the entry.
    return nextAction(*dataManager().enemyActionGroups().find(picked->target), enemy, false);
}

bool checkAvailable(EnemyBattleCharacter& enemy, const EnemyActionReferenceMasterData& reference, bool useSubGroup) {
    if (reference.weight == 0) return false;

    if (reference.type() == EnemyActionReferenceType::Action) {
        const EnemyActionData* action = dataManager().enemyActions().find(reference.target);
        return action && (reference.overwriteStatusEffect || !repeatsStatusEffect(*action, enemy));
    }

    const EnemyActionGroupData* group = dataManager().enemyActionGroups().find(reference.target);
    if (!useSubGroup || !group) return false;
    return std::ranges::any_of(group->children(), [&](const EnemyActionReferenceMasterData* inner) {
        return checkAvailable(enemy, *inner, false);
    });
}

}  // namespace vesper::EnemyActionPicker
