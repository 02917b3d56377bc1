/*
 * Gathers the elements of a quest's known enemies, from rounds and encounters alike, and draws the
 * icons in the order of the enumeration.
 */
#include "menus/quests/QuestElements.h"

#include "data/runtime/DataManager.h"

#include <set>

namespace vesper {

void showQuestElements(const QuestData& quest, Object& root, const TemplateOf<ElementIcon>& iconPrefab) {
    std::set<ElementType> met;
    const auto meet = [&](const std::string& key) {
        if (const EnemyData* enemy = dataManager().enemies().find(key)) met.insert(enemy->element());
    };
    for (const QuestRoundData* round : quest.rounds()) meet(round->enemy());
    for (const QuestEncounterMasterData* encounter : quest.encounters()) meet(encounter->enemy);

    TransformExtension::destroyChildren(root);
    for (const ElementType element : enumValues<ElementType>()) {
        if (element == ElementType::None) continue;
        // If only the third element is met, two blanks still come before its icon.
        iconPrefab.instantiate(&root)->setType(met.contains(element) ? element : ElementType::None);
    }
}

}  // namespace vesper
