#pragma once

#include "assets/AbstractMasterData.h"
#include "data/master/DataEnums.h"
#include "data/master/EnumField.h"

namespace vesper {

struct PresentSystemMasterData : AbstractMasterData {
    /// Multiplies a present's points for the spirit that likes it most.
    float effectiveRatio = 1;

    void fields(Fields& f);
};

/// Something to give to a spirit.
struct PresentMasterData : AbstractMasterData {
    std::string key;
    /// A Name text.
    std::string name;
    /// An Information text.
    std::string description;
    /// The likability it gives.
    uint32_t point = 0;
    /// The spirit that likes it most.
    EnumField<MagicType> effectiveTargetString;
    /// It is a ticket, spent in place of watching a video.
    bool skipAds = false;
    /// The money it takes to generate, and the money it gives when decomposed.
    uint32_t price = 0;
    uint32_t salePrice = 0;
    /// A key of the PresentSprite reference table.
    std::string sprite;

    MagicType effectiveTarget() const { return effectiveTargetString.value(); }
    bool canGenerate() const { return price != 0; }

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// The Present table.
struct PresentMasterDataList : AbstractMasterData {
    PresentSystemMasterData system;
    std::vector<PresentMasterData> presents;

    void fields(Fields& f);
    Children children() override;
};

class PresentMasterDataContainer final : public AbstractMasterDataContainerOf<PresentMasterDataList> {};

}  // namespace vesper
