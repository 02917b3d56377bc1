#pragma once

#include "assets/AbstractMasterData.h"
#include "data/master/DataEnums.h"
#include "data/master/EnumField.h"

namespace vesper {

/// A lasting bonus. The player holds every medal of the table.
struct MedalMasterData : AbstractMasterData {
    std::string productKey;
    /// An Information text, which may use {name} and {value}.
    std::string myStatusDescription;
    EnumField<MedalEffectType> effectTypeString;
    /// In percent.
    uint32_t increaseRate = 0;
    /// The spirit of `LikabilityUp`. Left out, it is all of them.
    EnumField<MagicType> effectTargetString;
    /// Rests and fortunes need no video.
    bool skipAds = false;
    /// A quest's battles can be skipped.
    bool skipBattle = false;
    /// A key of the MedalSprite reference table.
    std::string sprite;

    MedalEffectType effectType() const { return effectTypeString.value(); }
    MagicType effectTarget() const { return effectTargetString.value(); }

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// The IAP table.
struct IAPMasterDataContent : AbstractMasterData {
    std::vector<MedalMasterData> medals;

    void fields(Fields& f);
    Children children() override;
};

class IAPMasterDataContainer final : public AbstractMasterDataContainerOf<IAPMasterDataContent> {};

}  // namespace vesper
