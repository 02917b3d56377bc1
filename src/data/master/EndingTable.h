#pragma once

#include "assets/AbstractMasterData.h"
#include "data/master/DataEnums.h"
#include "data/master/EnumField.h"

namespace vesper {

/// The pictures behind the credits. Times are in seconds.
struct EndingMasterData : AbstractMasterData {
    /// One a line.
    std::string illusts;
    /// From the first picture to the last.
    float duration = 0;
    /// Before the credits start.
    float delay = 0;
    /// Of a turn of the credits' page.
    float interval = 0;

    std::vector<std::string> illustPaths() const { return splitValues(illusts); }

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// An entry of the credits, made of Staff texts. A type or title that is left out is the current group's.
struct StaffMasterData : AbstractMasterData {
    EnumField<StaffType> typeString;
    /// Starts a group even though the type is the same.
    bool newPage = false;
    std::string title;
    std::string parts;
    std::string company;
    std::string post;
    std::string name;
    /// Seconds on screen. Only a group's first entry counts.
    float duration = 0;

    StaffType type() const { return typeString.value(); }
    void setType(StaffType value) { typeString = value; }
    std::vector<std::string> nameKeys() const { return splitValues(name); }

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// The Ending table.
struct EndingMasterDataContent : AbstractMasterData {
    EndingMasterData ending;
    std::vector<StaffMasterData> staffList;

    void fields(Fields& f);
    Children children() override;
};

class EndingMasterDataContainer final : public AbstractMasterDataContainerOf<EndingMasterDataContent> {};

}  // namespace vesper
