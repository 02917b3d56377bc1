#pragma once

#include "assets/GameEnums.h"

#include <cstdint>

namespace vesper {

class DungeonPlayData;

/// How a run ended, as far as its record does not say.
struct RunOutcome {
    bool completed = false;
    /// The player's, from 0 to 1.
    float hpRatio = 0;
    float mpRatio = 0;
};

/// `value` is the mission's threshold. Missions that ask for a feat can be achieved by a run that then fails.
bool isMissionAchieved(MissionType type, uint32_t value, DungeonPlayData& run, const RunOutcome& outcome);

}  // namespace vesper
