#pragma once

#include "assets/GameEnums.h"

namespace vesper {

class MagicLocalData;
class PresentData;
struct PresentMasterData;

/// What presents cost and bring. Each exchange checks for itself that the player can pay, and saves.
namespace PresentTrade {

uint32_t heldCount(const PresentData& present);
bool isFavorite(const PresentData& present, MagicType type);
/// It has a price, and the money covers it.
bool canGenerate(const PresentData& present);
/// False at the top level with a full gauge.
bool canReceive(const MagicLocalData& magic);

uint32_t moneyAfterGenerating(const PresentMasterData& present);
/// What exceeds the limit is lost.
uint32_t moneyAfterSelling(const PresentMasterData& present);

/// Gives a held present, or generates one and gives that. False, changing nothing, when it cannot be done.
bool give(const PresentData& present, MagicLocalData& magic, bool generate);
/// Does nothing when none is held.
void sell(const PresentMasterData& present);

}  // namespace PresentTrade

}  // namespace vesper
