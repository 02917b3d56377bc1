#pragma once

#include "data/master/UnionRows.h"

namespace vesper {

/// Which unions a party can form. `types` are the party's slots, where `Invalid` is an empty one.
namespace UnionRules {

/// The party is full.
bool isAvailableUnionCount(const std::vector<MagicType>& types);
/// In table order, those that at least a full party's worth of `types` belong to.
std::vector<const UnionMasterData*> getAvailableUnions(const std::vector<MagicType>& types);
/// The last in the table that all of `types` belong to, or null.
const UnionMasterData* getPreferredUnion(const std::vector<MagicType>& types);

}  // namespace UnionRules

}  // namespace vesper
