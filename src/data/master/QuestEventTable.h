#pragma once

#include "assets/AbstractMasterData.h"
#include "data/master/DataEnums.h"
#include "data/master/EnumField.h"

namespace vesper {

/// One command of the story event `key`.
struct QuestEventMasterData : AbstractMasterData {
    std::string key;
    EnumField<EventType> typeString;
    /// When false, the next command starts together with this one.
    bool wait = true;
    float duration = 0;
    /// When false, the speaker's name is withheld.
    bool known = true;
    EnumField<EventCharacterType> characterString;
    /// A picture, or the key of a help page.
    std::string path;
    /// The speaker's name, or the title of `Infomation`.
    std::string title;
    /// The ids of the lines to speak, one a line, or the message of `Infomation`.
    std::string text;
    EnumField<BGMType> bgmString;

    EventType type() const { return typeString.value(); }
    EventCharacterType character() const { return characterString.value(); }
    BGMType bgm() const { return bgmString.value(); }
    /// The QuestEvent texts to speak: "<key>/Text/<id>".
    std::vector<std::string> textKeys() const;

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// An event or a tutorial guide that breaks into `quest`.
struct SeamlessEventMasterData : AbstractMasterData {
    std::string quest;
    EnumField<SeamlessEventTiming> timingString;
    /// From 1.
    uint32_t round = 0;
    /// How many actions, tension changes or cool-downs it takes.
    uint32_t count = 0;
    /// Left out for a guide alone.
    std::string eventKey;
    EnumField<TutorialGuideType> guideString;

    SeamlessEventTiming timing() const { return timingString.value(); }
    TutorialGuideType guide() const { return guideString.value(); }

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// The QuestEvent table. A row without a key or quest continues the row above.
struct QuestEventMasterDataContent : AbstractMasterData {
    std::vector<QuestEventMasterData> eventList;
    std::vector<SeamlessEventMasterData> seamlessEventList;

    void fields(Fields& f);
    Children children() override;
};

class QuestEventMasterDataContainer final : public AbstractMasterDataContainerOf<QuestEventMasterDataContent> {};

}  // namespace vesper
