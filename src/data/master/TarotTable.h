#pragma once

#include "assets/AbstractMasterData.h"
#include "data/master/DataEnums.h"
#include "data/master/EnumField.h"

namespace vesper {

/// How likely a fortune is to draw each rarity.
struct TarotSystemMasterData : AbstractMasterData {
    uint32_t rarityWeight1 = 0;
    uint32_t rarityWeight2 = 0;
    uint32_t rarityWeight3 = 0;
    uint32_t rarityWeight4 = 0;

    /// 0 outside the rarities 1 to 4.
    uint32_t getWeight(uint32_t rarity) const;

    void fields(Fields& f);
};

/// A card.
struct TarotMasterData : AbstractMasterData {
    EnumField<TarotType> typeString;
    uint32_t rarity = 1;
    /// A Name text.
    std::string name;
    /// What the fortune may say: Information texts, one a line.
    std::string message;
    std::string sprite;
    /// A key of the TarotThumbnail reference table.
    std::string thumbnail;

    TarotType type() const { return typeString.value(); }
    void setType(TarotType value) { typeString = value; }
    std::vector<std::string> messageKeys() const { return splitValues(message); }

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// An effect of holding a card. Without a type it belongs to the card of the row above.
struct TarotSpecMasterData : AbstractMasterData {
    EnumField<TarotType> typeString;
    EnumField<TarotEffectType> effectString;
    uint32_t effectValue = 0;
    /// Left out, the effect is for every spirit.
    EnumField<MagicType> targetString;

    TarotType type() const { return typeString.value(); }
    void setType(TarotType value) { typeString = value; }
    TarotEffectType effectType() const { return effectString.value(); }
    MagicType effectTarget() const { return targetString.value(); }

    void fields(Fields& f);
};

/// How a kind of effect and its amount are described: Information texts, which may use {name} and {value}.
struct TarotSpecLocaleMasterData : AbstractMasterData {
    EnumField<TarotEffectType> effectString;
    std::string localeKey;
    std::string unitLocaleKey;

    TarotEffectType effectType() const { return effectString.value(); }

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// The Tarot table.
struct TarotMasterDataContent : AbstractMasterData {
    TarotSystemMasterData system;
    std::vector<TarotMasterData> tarots;
    std::vector<TarotSpecMasterData> tarotSpecs;
    std::vector<TarotSpecLocaleMasterData> tarotSpecLocales;

    void fields(Fields& f);
    Children children() override;
};

class TarotMasterDataContainer final : public AbstractMasterDataContainerOf<TarotMasterDataContent> {};

}  // namespace vesper
