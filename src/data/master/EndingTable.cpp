/*
 * Binds the ending's settings and its credits entries to their columns, and trims their text
 * columns once a row has been read.
 */
#include "data/master/EndingTable.h"

#include "engine/core/Fields.h"

namespace vesper {

void EndingMasterData::fields(Fields& f) {
    f("illusts", illusts);
    f("duration", duration);
    f("delay", delay);
    f("interval", interval);
}

void EndingMasterData::onXmlDeserialized() {
    trimAscii(illusts);
}

void StaffMasterData::fields(Fields& f) {
    f("typeString", typeString);
    f("newPage", newPage);
    f("title", title);
    f("parts", parts);
    f("company", company);
    f("post", post);
    f("name", name);
    f("duration", duration);
}

void StaffMasterData::onXmlDeserialized() {
    // The type is not listed because `EnumField` cleans its own text while it is being read.
    trimAscii(title, parts, company, post, name);
}

void EndingMasterDataContent::fields(Fields& f) {
    f("ending", ending);
    f("staffList", staffList);
}

AbstractMasterData::Children EndingMasterDataContent::children() {
    return childrenOf(ending, staffList);
}

}  // namespace vesper
