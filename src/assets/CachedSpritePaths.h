#pragma once

#include <memory>
#include <set>
#include <string>

namespace vesper {

/// The addresses of the pictures that a dialog's portraits and icons have loaded, to be released together.
using CachedSpritePaths = std::shared_ptr<std::set<std::string>>;

}  // namespace vesper
