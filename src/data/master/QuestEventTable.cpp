/*
 * Maps quest events and seamless events to their data names, trims their strings and builds the
 * full text keys of an event. The root lists both kinds of row as children.
 */
#include "data/master/QuestEventTable.h"

#include "engine/core/Fields.h"

namespace vesper {

void QuestEventMasterData::fields(Fields& f) {
    f("key", key);
    f("typeString", typeString);
    f("wait", wait);
    f("duration", duration);
    f("known", known);
    f("characterString", characterString);
    f("path", path);
    f("title", title);
    f("text", text);
    f("bgmString", bgmString);
}

void QuestEventMasterData::onXmlDeserialized() {
    trimAscii(key, path, title, text);
}

void SeamlessEventMasterData::fields(Fields& f) {
    f("quest", quest);
    f("timingString", timingString);
    f("round", round);
    f("count", count);
    f("eventKey", eventKey);
    f("guideString", guideString);
}

// eventKey gets the same trim as QuestEventMasterData::key, so stray blanks around either do not
// make equal keys differ.
void SeamlessEventMasterData::onXmlDeserialized() {
    trimAscii(quest, eventKey);
}

void QuestEventMasterDataContent::fields(Fields& f) {
    f("eventList", eventList);
    f("seamlessEventList", seamlessEventList);
}

AbstractMasterData::Children QuestEventMasterDataContent::children() {
    return childrenOf(eventList, seamlessEventList);
}

// Ids in text are relative to the event: with key Intro, the id 1 becomes the join of Intro, Text
// and 1. The split list is rewritten in place while text stays as loaded, so repeated calls give
// the same keys. Because key is part of each result, renaming an event changes all its text keys.
std::vector<std::string> QuestEventMasterData::textKeys() const {
    std::vector<std::string> keys = splitValues(text);
    for (std::string& id : keys) id = joinKeys({key, "Text", id});
    return keys;
}

}  // namespace vesper
