/*
 * Judges a dungeon by asking its quests afresh on each call: `appeared()` considers only those
 * enabled in the current language, while the completion tests consider them all.
 */
#include "data/runtime/DungeonData.h"

#include <algorithm>

namespace vesper {

std::vector<const QuestData*> DungeonData::enabledQuests() const {
    std::vector<const QuestData*> enabled;
    std::ranges::copy_if(quests(), std::back_inserter(enabled), &QuestData::enabledCurrentLanguage);
    return enabled;
}

bool DungeonData::appeared() const {
    return std::ranges::any_of(enabledQuests(),
                               [](const QuestData* quest) { return quest->appeared() && quest->available(); });
}

// Also true while no quest has appeared.
bool DungeonData::completed() const {
    return std::ranges::none_of(quests(),
                                [](const QuestData* quest) { return quest->appeared() && !quest->completed(); });
}

// Quests that have not appeared count here too; one without missions needs only its completion.
bool DungeonData::completedMissions() const {
    return std::ranges::all_of(quests(), [](const QuestData* quest) {
        return quest->completed() && (quest->missionCount() == 0 || quest->completedMissions());
    });
}

}  // namespace vesper
