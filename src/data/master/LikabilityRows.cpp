/*
 * Binds the likability rows to the data loader: each fields() pairs members with their names in
 * the data, and the onXmlDeserialized() hooks strip the ends of plain strings. Enum columns are
 * held in EnumField and are not trimmed here.
 */
#include "data/master/LikabilityRows.h"

#include "engine/core/Fields.h"

namespace vesper {

void MagicLikabilityLevelMasterData::fields(Fields& f) {
    f("baseLevel", baseLevel);
    f("maxPoint", maxPoint);
}

void MagicLikabilityPointMasterData::fields(Fields& f) {
    f("magicTypeString", magicTypeString);
    f("typeString", typeString);
    f("targetMagicString", targetMagicString);
    f("targetKey", targetKey);
    f("ratio", ratio);
    f("completeQuest", completeQuest);
}

void MagicLikabilityPointMasterData::onXmlDeserialized() {
    trimAscii(targetKey);
}

void MagicLikabilityPointLocaleParam::fields(Fields& f) {
    f("summary", summary);
    f("description", description);
}

void MagicLikabilityPointLocaleParam::onXmlDeserialized() {
    trimAscii(summary, description);
}

void MagicLikabilityPointLocaleMasterData::fields(Fields& f) {
    f("typeString", typeString);
    f("upMessages", upMessages);
    f("downMessages", downMessages);
}

// Both messages trim their own strings, so they are listed here for a walk over the children to
// reach them.
AbstractMasterData::Children MagicLikabilityPointLocaleMasterData::children() {
    return childrenOf(upMessages, downMessages);
}

}  // namespace vesper
