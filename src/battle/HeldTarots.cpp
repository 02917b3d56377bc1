/*
 * Collects the card data of each tarot type held in a positive count, skipping types without data.
 */
#include "battle/HeldTarots.h"

#include "data/runtime/DataManager.h"

namespace vesper {

std::vector<const TarotData*> heldTarots() {
    std::vector<const TarotData*> cards;
    for (const auto& [type, count] : playData().tarots()) {
        const TarotData* card = dataManager().tarots().find(type);
        if (card && count > 0) cards.push_back(card);
    }
    return cards;
}

}  // namespace vesper
