/*
 * Checks a card's effects against the spirits in the play data, and picks its messages.
 */
#include "data/runtime/TarotData.h"

#include "app/util/MathUtil.h"
#include "data/runtime/DataManager.h"

namespace vesper {

bool TarotData::available() const {
    const MagicContainer& magics = playData().magics();
    return std::ranges::all_of(children(), [&](const TarotSpecMasterData* effect) {
        if (effect->effectType() == TarotEffectType::Union_Up && !magics.canUseUnion()) return false;
        // An effect with the target `Invalid` needs no particular spirit. A card without effects
        // passes, as `all_of` is true for an empty range.
        return effect->effectTarget() == MagicType::Invalid || magics.contains(effect->effectTarget());
    });
}

std::string TarotData::nextMessage() const {
    return formattedText(LocaleCategory::Information, MathUtil::nextTrial(_master->messageKeys(), std::string()));
}

}  // namespace vesper
