#pragma once

#include "assets/AbstractMasterData.h"
#include "data/master/DataEnums.h"
#include "data/master/EnumField.h"

namespace vesper {

/// Something that completing `quest` brings about.
struct ProgressEventMasterData : AbstractMasterData {
    std::string quest;
    EnumField<ProgressEventType> typeString;
    /// The picture of `WorldMapBackground`.
    std::string path;
    /// The spirit of `JoinMagic`.
    EnumField<MagicType> maigcTypeString;

    ProgressEventType type() const { return typeString.value(); }
    MagicType maigcType() const { return maigcTypeString.value(); }

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// What the Master says on the first visit home.
struct TutorialConversationMasterData : AbstractMasterData {
    /// Conversation texts, one a line.
    std::string text;

    std::vector<std::string> textKeys() const { return splitValues(text); }

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// Something a character may say at home once `quest` is completed.
struct ProgressConversationMasterData : AbstractMasterData {
    std::string quest;
    EnumField<EventCharacterType> characterString;
    /// A Conversation text.
    std::string text;
    /// One of the Animation_ commands.
    EnumField<EventType> actionString;

    EventCharacterType character() const { return characterString.value(); }
    EventType action() const { return actionString.value(); }

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// What the fortune-teller may say once `quest` is completed.
struct ProgressFortuneLocaleMasterData : AbstractMasterData {
    std::string quest;
    /// Conversation texts, one a line.
    std::string text;

    std::vector<std::string> textKeys() const { return splitValues(text); }

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// The Progress table. An event or a conversation without a quest has the one above; rows that still have none apply
/// from the start.
struct ProgressMasterDataContent : AbstractMasterData {
    std::vector<ProgressEventMasterData> eventList;
    TutorialConversationMasterData tutorialConversation;
    std::vector<ProgressConversationMasterData> conversationList;
    std::vector<ProgressFortuneLocaleMasterData> fortuneLocaleList;

    void fields(Fields& f);
    Children children() override;
};

class ProgressMasterDataContainer final : public AbstractMasterDataContainerOf<ProgressMasterDataContent> {};

}  // namespace vesper
