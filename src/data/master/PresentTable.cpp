/*
 * Maps the presents and their shared settings to data names, and trims each present's key, texts
 * and sprite.
 */
#include "data/master/PresentTable.h"

#include "engine/core/Fields.h"

namespace vesper {

void PresentSystemMasterData::fields(Fields& f) {
    f("effectiveRatio", effectiveRatio);
}

void PresentMasterData::fields(Fields& f) {
    f("key", key);
    f("name", name);
    f("description", description);
    f("point", point);
    f("effectiveTargetString", effectiveTargetString);
    f("skipAds", skipAds);
    f("price", price);
    f("salePrice", salePrice);
    f("sprite", sprite);
}

void PresentMasterData::onXmlDeserialized() {
    trimAscii(key, name, description, sprite);
}

void PresentMasterDataList::fields(Fields& f) {
    f("system", system);
    f("presents", presents);
}

// Only the presents have strings to trim; system holds a single number and overrides neither hook,
// so it is left out.
AbstractMasterData::Children PresentMasterDataList::children() {
    return childrenOf(presents);
}

}  // namespace vesper
