#pragma once

#include "assets/ResourceKeys.h"

#include <map>
#include <string>

namespace vesper {

/// The YAML of some tables, as it would stand in content/tables.
using TestTables = std::map<R::MasterData, std::string>;

/// Makes the next `DataManager` load these in place of the baked tables. Each is laid over a base that has no rows, and
/// formulas that are easy to work by hand (see the source). Throws at an unknown column or enum name.
void installTables(const TestTables& tables);

}  // namespace vesper
