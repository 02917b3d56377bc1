#pragma once

#include "data/runtime/MagicLikabilityPointData.h"

namespace vesper {

class DungeonPlayData;

/// What a run did to each spirit's likability, in the order of the player's spirits.
using LikabilityPoints = OrderedMap<MagicType, MagicLikabilityPointData::Result>;

/// Asks the rules of every spirit that has joined, in the party or not, about everything that happened in the run.
LikabilityPoints calcLikabilityPoints(DungeonPlayData& run, bool isGoal);

}  // namespace vesper
