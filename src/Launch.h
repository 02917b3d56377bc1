#pragma once

#include "engine/platform/Platform.h"

#include <string>

namespace vesper {

/// Fills in what the command line left empty: the assets that belong to this executable, wherever it is run from,
/// and the news that ship with them. Throws `std::invalid_argument` for a news URL of an unknown kind.
Settings completeSettings(Settings settings);

/// Asks the running engine for the start-up scene, or for the named one. Throws `std::runtime_error` when the assets
/// are missing or damaged.
void openFirstScene(const std::string& name = {});

}  // namespace vesper
