#pragma once

#include "engine/core/Json.h"

namespace vesper {

bool isPlayerLoaded();

/// The player as a save would hold it now, with the run in progress, or null, under "run".
Json playerState();

}  // namespace vesper
