/*
 * Filters the union table by a party's slots, reading the rows from the data manager.
 */
#include "data/runtime/UnionRules.h"

#include "data/runtime/DataManager.h"

namespace vesper {

bool UnionRules::isAvailableUnionCount(const std::vector<MagicType>& types) {
    const auto isSpirit = [](MagicType type) { return type != MagicType::Invalid; };
    // Empty slots do not count, so the size of `types` alone says nothing.
    return std::ranges::count_if(types, isSpirit) >= Definitions::maxPartyMembers;
}

std::vector<const UnionMasterData*> UnionRules::getAvailableUnions(const std::vector<MagicType>& types) {
    std::vector<const UnionMasterData*> unions = dataManager().unions();
    // `unions` is a copy, so erasing from it leaves the manager's list whole.
    std::erase_if(unions, [&](const UnionMasterData* row) { return !row->condition.isAvailable(types); });
    return unions;
}

const UnionMasterData* UnionRules::getPreferredUnion(const std::vector<MagicType>& types) {
    if (!isAvailableUnionCount(types)) return nullptr;
    const UnionMasterData* preferred = nullptr;
    for (const UnionMasterData* row : dataManager().unions()) {
        // The loop runs on after a match, so a later row replaces an earlier one.
        if (row->condition.containsAll(types)) preferred = row;
    }
    return preferred;
}

}  // namespace vesper
