#pragma once

#include "assets/GameEnums.h"

#include <optional>
#include <vector>

namespace vesper {

class PresentData;
class QuestData;

/// What a sensible player decides between quests, from what the menus show.
namespace planning {

struct Gift {
    const PresentData* present = nullptr;
    MagicType spirit = MagicType::Invalid;
};

/// The quest whose closing scene leads to the ending.
const QuestData& finalQuest();
/// The first on offer that is not completed; null when there is none.
const QuestData* nextQuest();

/// The healer, and the attackers who do best against the quest's enemies, above all its last.
std::vector<MagicType> partyFor(const QuestData& quest);

/// A held present goes to the spirit who likes it most, or else to the weakest of the party. Orbs are spent on the
/// favourites of those in the party who lag behind the player's level. Tickets are kept.
std::optional<Gift> nextGift();

}  // namespace planning
}  // namespace vesper
