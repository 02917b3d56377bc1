/*
 * Maps the medal rows of the IAP table to their data names, with the content struct as the root
 * that holds the list.
 */
#include "data/master/MedalTable.h"

#include "engine/core/Fields.h"

namespace vesper {

void MedalMasterData::fields(Fields& f) {
    f("productKey", productKey);
    f("myStatusDescription", myStatusDescription);
    f("effectTypeString", effectTypeString);
    f("increaseRate", increaseRate);
    f("effectTargetString", effectTargetString);
    f("skipAds", skipAds);
    f("skipBattle", skipBattle);
    f("sprite", sprite);
}

// These are the row's only plain strings; the effect type and its target are EnumFields.
void MedalMasterData::onXmlDeserialized() {
    trimAscii(productKey, myStatusDescription, sprite);
}

void IAPMasterDataContent::fields(Fields& f) {
    f("medals", medals);
}

AbstractMasterData::Children IAPMasterDataContent::children() {
    return childrenOf(medals);
}

}  // namespace vesper
