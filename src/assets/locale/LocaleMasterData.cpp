/*
 * Trims each row's key and text, by a different helper for each, once the XML is read, and lists
 * both types' fields.
 */
#include "assets/locale/LocaleMasterData.h"

#include "engine/core/Fields.h"

namespace vesper {

void LocaleMasterData::onXmlDeserialized() {
    AbstractMasterData::onXmlDeserialized();
    trimAscii(key);
    trimValue(text);
}

void LocaleMasterData::fields(Fields& f) {
    f("key", key);
    f("text", text);
}

void LocaleMasterDataList::fields(Fields& f) {
    f("elements", elements);
}

}  // namespace vesper
