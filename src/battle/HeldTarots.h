#pragma once

#include <vector>

namespace vesper {

class TarotData;

/// The cards that act on a run: each kind that the player holds, once, however many copies there are.
std::vector<const TarotData*> heldTarots();

}  // namespace vesper
