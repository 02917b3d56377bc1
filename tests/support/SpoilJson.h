#pragma once

#include <random>

namespace vesper {

class Json;

/// Puts an awkward value somewhere in `json`. A fuzzer that only changed bytes would rarely get past the parser.
void spoil(Json& json, std::minstd_rand& random);

}  // namespace vesper
