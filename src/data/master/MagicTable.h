#pragma once

#include "data/master/LikabilityRows.h"
#include "data/master/Params.h"
#include "data/master/UnionRows.h"

namespace vesper {

/// The formulas of magic, of $power and $tension, and what a cast adds to the union gauge at each tension.
struct MagicSystemMasterData : AbstractMasterData {
    /// Also of the enemy's $defence.
    std::string attackDamageExpression;
    std::string healExpression;
    std::string poisonDamageExpression;
    std::string absorbExpression;
    uint32_t unionIncrement1 = 0;
    uint32_t unionIncrement2 = 0;
    uint32_t unionIncrement3 = 0;
    uint32_t unionIncrement4 = 0;

    uint32_t getUnionIncrement(uint32_t tension) const;

    void fields(Fields& f);
};

/// What a magic does besides its main effect.
struct MagicBonusParam : AbstractMasterData {
    EnumField<MagicBonusType> typeString;
    EnumField<MagicBonusTarget> targetString;
    EnumField<StatusEffectType> statusEffectTypeString;
    float duration = 0;
    uint32_t value = 0;

    MagicBonusType type() const { return typeString.value(); }
    std::optional<MagicBonusTarget> target() const { return targetString.optional(); }
    StatusEffectType statusEffectType() const { return statusEffectTypeString.value(); }
    void setStatusEffectType(StatusEffectType value) { statusEffectTypeString = value; }

    void fields(Fields& f);
};

/// A spirit.
struct MagicMasterData : AbstractMasterData {
    EnumField<MagicType> typeString;
    /// The likability level at which it joins.
    uint32_t initialLevel = 1;
    MagicBonusParam bonus;
    /// The $tension of a cast at each tension.
    float tensionCorrection1 = 1;
    float tensionCorrection2 = 2;
    float tensionCorrection3 = 3;
    float tensionCorrection4 = 4;
    std::string descriptionKey;

    MagicType type() const { return typeString.value(); }

    void fields(Fields& f);
    Children children() override;
};

/// A spirit's strength from the likability level `level` up to its next band.
struct MagicSpecMasterData : AbstractMasterData, ILevelBandData {
    EnumField<MagicType> typeString;
    uint32_t level = 0;
    BattleCurveParam power;
    BattleCurveParam agility;
    /// Seconds that its status effects last.
    FloatCurveParam duration;
    BattleCurveParam luck;

    MagicType type() const { return typeString.value(); }
    uint32_t getLevel() const override { return level; }
    std::vector<const AbstractCurveParam*> curveParams() const { return {&power, &agility, &duration, &luck}; }

    void fields(Fields& f);
    Children children() override;
};

/// Three foods, as Profile texts.
struct LikesOrDislikesMasterData : AbstractMasterData {
    std::string first;
    std::string second;
    std::string third;

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// A spirit's profile from a likability level on. It lists only what differs from the same spirit's row above.
struct MagicProfileMasterData : AbstractMasterData {
    EnumField<MagicType> typeString;
    uint32_t baseLevel = 0;
    /// A Profile text.
    std::string comment;
    LikesOrDislikesMasterData likes;
    LikesOrDislikesMasterData dislikes;

    MagicType type() const { return typeString.value(); }

    void fields(Fields& f);
    Children children() override;
    void onXmlDeserialized() override;
};

/// The MagicSpec table. A band or a profile without a type belongs to the spirit of the row above.
struct MagicSpecMasterDataContent : AbstractMasterData {
    MagicSystemMasterData system;
    std::vector<MagicMasterData> magicList;
    std::vector<MagicSpecMasterData> specList;
    std::vector<MagicProfileMasterData> profileList;
    std::vector<UnionMasterData> unionList;
    std::vector<UnionLocaleMasterData> unionLocaleList;
    std::vector<MagicLikabilityLevelMasterData> likabilityLevelList;
    std::vector<MagicLikabilityPointMasterData> likabilityPointList;
    std::vector<MagicLikabilityPointLocaleMasterData> likabilityPointLocaleList;

    void fields(Fields& f);
    Children children() override;
};

class MagicSpecMasterDataContainer final : public AbstractMasterDataContainerOf<MagicSpecMasterDataContent> {};

}  // namespace vesper
