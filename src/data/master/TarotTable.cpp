/*
 * Describes the tarot cards, their effects and the texts for those effects to the Fields object,
 * and looks up the draw weight of a rarity. Cards and effects are separate lists that share only
 * the tarot type, so an effect finds its card through that type.
 */
#include "data/master/TarotTable.h"

#include "engine/core/Fields.h"

namespace vesper {

void TarotSystemMasterData::fields(Fields& f) {
    f("rarityWeight1", rarityWeight1);
    f("rarityWeight2", rarityWeight2);
    f("rarityWeight3", rarityWeight3);
    f("rarityWeight4", rarityWeight4);
}

void TarotMasterData::fields(Fields& f) {
    f("typeString", typeString);
    f("rarity", rarity);
    f("name", name);
    f("message", message);
    f("sprite", sprite);
    f("thumbnail", thumbnail);
}

void TarotMasterData::onXmlDeserialized() {
    trimAscii(name, message, sprite, thumbnail);
}

void TarotSpecMasterData::fields(Fields& f) {
    f("typeString", typeString);
    f("effectString", effectString);
    f("effectValue", effectValue);
    f("targetString", targetString);
}

void TarotSpecLocaleMasterData::fields(Fields& f) {
    f("effectString", effectString);
    f("localeKey", localeKey);
    f("unitLocaleKey", unitLocaleKey);
}

void TarotSpecLocaleMasterData::onXmlDeserialized() {
    // Both keys go through unlabelValue, unlike the strings of a card, which are trimmed.
    unlabelValue(localeKey);
    unlabelValue(unitLocaleKey);
}

void TarotMasterDataContent::fields(Fields& f) {
    f("system", system);
    f("tarots", tarots);
    f("tarotSpecs", tarotSpecs);
    f("tarotSpecLocales", tarotSpecLocales);
}

AbstractMasterData::Children TarotMasterDataContent::children() {
    return childrenOf(system, tarots, tarotSpecs, tarotSpecLocales);
}

uint32_t TarotSystemMasterData::getWeight(uint32_t rarity) const {
    // The leading 0 fills the slot of rarity 0, so a rarity is its own index. Rarity 4 reads the
    // last of the five entries, while 5 fails the size check and weighs 0.
    const uint32_t byRarity[] = {0, rarityWeight1, rarityWeight2, rarityWeight3, rarityWeight4};
    return rarity < std::size(byRarity) ? byRarity[rarity] : 0;
}

}  // namespace vesper
