#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vesper {
class Object;
}

namespace vesper::bake {

/// A battle waits for its effects and cut-ins: for each hit, for "next", and for the end. This says how the template
/// `root`, written in the file `source`, would keep it waiting or end too soon. Other templates have no such faults.
std::vector<std::string> findEffectFaults(const Object& root, std::string_view source);

}  // namespace vesper::bake
