/*
 * Holds the rules for trading presents against the player's money and stock. The queries only
 * read, while giving and selling first check, then change the play data, and save last, so a
 * refused exchange writes nothing.
 */
#include "spirits/presents/PresentTrade.h"

#include "app/Definitions.h"
#include "app/util/IntegerExtension.h"
#include "data/runtime/DataManager.h"

namespace vesper::PresentTrade {

uint32_t heldCount(const PresentData& present) {
    return playData().presents().getCount(present.key());
}

bool isFavorite(const PresentData& present, MagicType type) {
    return type != MagicType::Invalid && type == present.master().effectiveTarget();
}

bool canGenerate(const PresentData& present) {
    return present.master().canGenerate() && playData().money() >= present.master().price;
}

bool canReceive(const MagicLocalData& magic) {
    // Below the top level this is true whatever the gauge holds; at the top level it needs at
    // least one point of room.
    return !magic.isMaxLikabilityLevel() || magic.restPointToNextLevel() > 0;
}

uint32_t moneyAfterGenerating(const PresentMasterData& present) {
    return IntegerExtension::subtract(playData().money(), present.price);
}

uint32_t moneyAfterSelling(const PresentMasterData& present) {
    // The price is capped before the addition, so a huge one cannot wrap the sum. With a limit of
    // 1000, money of 990 and a price of 50 give 1000.
    return std::min(playData().money() + std::min(present.salePrice, Definitions::maxMoney), Definitions::maxMoney);
}

bool give(const PresentData& present, MagicLocalData& magic, bool generate) {
    const bool canPay = generate ? canGenerate(present) : heldCount(present) > 0;
    // Both conditions are settled before the first change, so points are not added without
    // payment.
    if (!canPay || !canReceive(magic)) return false;

    magic.addLikabilityPoint(static_cast<int>(present.calcPoint(magic.type())));
    if (generate) {
        playData().setMoney(moneyAfterGenerating(present.master()));
    } else {
        playData().presents().decrement(present.key(), 1);
    }
    dataManager().save();
    return true;
}

void sell(const PresentMasterData& present) {
    if (playData().presents().getCount(present.key) == 0) return;
    playData().setMoney(moneyAfterSelling(present));
    playData().presents().decrement(present.key, 1);
    dataManager().save();
}

}  // namespace vesper::PresentTrade
