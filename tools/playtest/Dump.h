#pragma once

#include <string>

namespace vesper {

/// The visible tree, with texts and rectangles. It leaves out branches that show nothing, and joins a chain of only
/// children into one line. Controls are marked [tap] when they would answer, and [dead] or [blocked] when not.
std::string dumpScreen();

}  // namespace vesper
