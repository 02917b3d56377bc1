#pragma once

#include "assets/AbstractMasterData.h"
#include "data/master/DataEnums.h"
#include "data/master/EnumField.h"

namespace vesper {

/// The points that fill each likability level from `baseLevel` on.
struct MagicLikabilityLevelMasterData : AbstractMasterData {
    uint32_t baseLevel = 99;
    uint32_t maxPoint = 1;

    void fields(Fields& f);
};

/// One thing that a spirit likes or dislikes in a run.
struct MagicLikabilityPointMasterData : AbstractMasterData {
    EnumField<MagicType> magicTypeString;
    EnumField<MagicLikabilityType> typeString;
    /// The other spirit of `Quest_Joined_Magic` and `Quest_Absent_Magic`.
    EnumField<MagicType> targetMagicString;
    /// The enemy of `SpecifiedEnemyKill_Count`.
    std::string targetKey;
    /// Points for each unit measured; negative for a dislike.
    float ratio = 0;
    /// Counts only when the quest was completed.
    bool completeQuest = false;

    MagicType magicType() const { return magicTypeString.value(); }
    MagicLikabilityType type() const { return typeString.value(); }
    MagicType targetMagic() const { return targetMagicString.value(); }

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// Two Information texts.
struct MagicLikabilityPointLocaleParam : AbstractMasterData {
    std::string summary;
    std::string description;

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// How a kind of rule is described when it gives points and when it takes them.
struct MagicLikabilityPointLocaleMasterData : AbstractMasterData {
    EnumField<MagicLikabilityType> typeString;
    MagicLikabilityPointLocaleParam upMessages;
    MagicLikabilityPointLocaleParam downMessages;

    MagicLikabilityType type() const { return typeString.value(); }

    void fields(Fields& f);
    Children children() override;
};

}  // namespace vesper
