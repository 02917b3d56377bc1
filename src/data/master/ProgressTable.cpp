/*
 * Maps what quest progress unlocks to data names: events, conversations and fortune texts, plus
 * the tutorial talk. The root exposes all four as children, so that the trimming hook of each can
 * be reached.
 */
#include "data/master/ProgressTable.h"

#include "engine/core/Fields.h"

namespace vesper {

void ProgressEventMasterData::fields(Fields& f) {
    f("quest", quest);
    f("typeString", typeString);
    f("path", path);
    f("maigcTypeString", maigcTypeString);
}

// A quest of blanks alone ends up empty, the same as one left out, which counts as having no
// quest.
void ProgressEventMasterData::onXmlDeserialized() {
    trimAscii(quest, path);
}

void TutorialConversationMasterData::fields(Fields& f) {
    f("text", text);
}

void TutorialConversationMasterData::onXmlDeserialized() {
    trimAscii(text);
}

void ProgressConversationMasterData::fields(Fields& f) {
    f("quest", quest);
    f("characterString", characterString);
    f("text", text);
    f("actionString", actionString);
}

void ProgressConversationMasterData::onXmlDeserialized() {
    trimAscii(quest, text);
}

void ProgressFortuneLocaleMasterData::fields(Fields& f) {
    f("quest", quest);
    f("text", text);
}

// Only the ends of text are trimmed, so the line breaks between its keys remain for textKeys() to
// split at.
void ProgressFortuneLocaleMasterData::onXmlDeserialized() {
    trimAscii(quest, text);
}

void ProgressMasterDataContent::fields(Fields& f) {
    f("eventList", eventList);
    f("tutorialConversation", tutorialConversation);
    f("conversationList", conversationList);
    f("fortuneLocaleList", fortuneLocaleList);
}

AbstractMasterData::Children ProgressMasterDataContent::children() {
    return childrenOf(eventList, tutorialConversation, conversationList, fortuneLocaleList);
}

}  // namespace vesper
