/*
 * Binds the event characters' rows to their columns and looks up a loaded row by type through the
 * data manager.
 */
#include "data/master/EventCharacterTable.h"

#include "data/runtime/DataManager.h"
#include "engine/core/Fields.h"

namespace vesper {

void EventCharacterMasterData::fields(Fields& f) {
    f("typeString", typeString);
    f("name", name);
    f("sprite", sprite);
}

void EventCharacterMasterData::onXmlDeserialized() {
    trimAscii(name, sprite);
}

void EventCharacterMasterDataList::fields(Fields& f) {
    f("elements", elements);
}

AbstractMasterData::Children EventCharacterMasterDataList::children() {
    return childrenOf(elements);
}

EventCharacterMasterData EventCharacterMasterData::get(EventCharacterType type) {
    // Returning by value lets the caller keep or change the row without touching the table. For an
    // unlisted type, the name and sprite stay empty.
    if (const EventCharacterMasterData* loaded = dataManager().eventCharacters().find(type)) return *loaded;
    EventCharacterMasterData row;
    row.setType(type);
    return row;
}

}  // namespace vesper
