#pragma once

#include "assets/AbstractMasterData.h"
#include "data/master/DataEnums.h"
#include "data/master/EnumField.h"

namespace vesper {

/// The name and picture of someone who appears in story events.
struct EventCharacterMasterData : AbstractMasterData {
    EnumField<EventCharacterType> typeString;
    /// A Name text.
    std::string name;
    std::string sprite;

    EventCharacterType type() const { return typeString.value(); }
    void setType(EventCharacterType value) { typeString = value; }
    /// A copy of the loaded row, or a row that has only the type.
    static EventCharacterMasterData get(EventCharacterType type);
    std::string assetBundle() const override { return "commons"; }
    std::string spritePath() const { return getPath(sprite); }

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// The EventCharacter table.
struct EventCharacterMasterDataList : AbstractMasterData {
    std::vector<EventCharacterMasterData> elements;

    void fields(Fields& f);
    Children children() override;
};

class EventCharacterMasterDataContainer final : public AbstractMasterDataContainerOf<EventCharacterMasterDataList> {};

}  // namespace vesper
