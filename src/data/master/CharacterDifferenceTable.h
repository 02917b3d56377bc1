#pragma once

#include "assets/AbstractMasterData.h"
#include "data/master/DataEnums.h"
#include "data/master/EnumField.h"

namespace vesper {

/// Where the face is in a spirit's picture, in pixels from the top left.
struct CharacterDifferenceMasterData : AbstractMasterData {
    EnumField<MagicType> typeString;
    /// Pixels per unit.
    float scale = 100;
    int32_t baseX = 0;
    int32_t baseY = 0;
    uint32_t width = 1;
    uint32_t height = 1;

    MagicType type() const { return typeString.value(); }

    void fields(Fields& f);
};

struct CharacterDifferenceMasterDataList : AbstractMasterData {
    std::vector<CharacterDifferenceMasterData> differences;

    /// The spirit's first row, or null.
    const CharacterDifferenceMasterData* get(MagicType type) const;

    void fields(Fields& f);
    Children children() override;
};

/// The face that a spirit makes when the player is hurt.
struct CharacterFaceMasterData : AbstractMasterData {
    EnumField<MagicType> typeString;
    EnumField<FaceType> damagedString;

    MagicType type() const { return typeString.value(); }
    FaceType damaged() const { return damagedString.value(); }

    void fields(Fields& f);
};

struct CharacterFaceMasterDataList : AbstractMasterData {
    std::vector<CharacterFaceMasterData> faces;

    /// The spirit's first row, or null.
    const CharacterFaceMasterData* get(MagicType type) const;

    void fields(Fields& f);
    Children children() override;
};

/// The CharacterDifference table.
struct CharacterDifferenceMasterDataContent : AbstractMasterData {
    /// For portraits.
    CharacterDifferenceMasterDataList face;
    CharacterDifferenceMasterDataList battle;
    /// The face each spirit shows when it is hurt.
    CharacterFaceMasterDataList faceRules;

    void fields(Fields& f);
    Children children() override;
};

class CharacterDifferenceMasterDataContainer final
    : public AbstractMasterDataContainerOf<CharacterDifferenceMasterDataContent> {};

}  // namespace vesper
