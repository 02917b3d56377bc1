#pragma once

#include "data/master/DataEnums.h"
#include "data/master/Params.h"

namespace vesper {

/// How widely each kind of battle value scatters.
struct SystemRandomRangeParam : AbstractMasterData {
    LinearRandomRangeParam playerDamage;
    LinearRandomRangeParam playerPoisonDamage;
    LinearRandomRangeParam playerHeal;
    LinearRandomRangeParam enemyDamage;
    LinearRandomRangeParam enemyPoisonDamage;

    void fields(Fields& f);
    Children children() override;
};

/// The numbers and formulas of the whole game. Probabilities and corrections are percentages.
struct SystemMasterData : AbstractMasterData {
    uint32_t minHitProbability = 0;
    uint32_t maxHitProbability = 0;
    uint32_t criticalCorrection = 0;
    /// Added by an attack on a weakness.
    uint32_t weaknessCorrection = 0;
    /// Taken from an attack whose target is its weakness.
    uint32_t reverseCorrection = 0;
    /// The speed of an enemy's clock while it is hastened and slowed.
    uint32_t accelCorrection = 100;
    uint32_t decelCorrection = 100;
    /// Of $self and $target, the two agilities.
    std::string hitProbabilityExpression;
    /// Of $luck.
    std::string criticalExpression;
    /// Of $power and $defence.
    std::string playerDamageExpression;
    /// Seconds in which one point of motivation comes back.
    uint32_t motivationHealInterval = 0;
    SystemRandomRangeParam randomRange;

    void fields(Fields& f);
    Children children() override;
};

/// The texts of a costume.
struct CostumeLocaleMasterData : AbstractMasterData {
    EnumField<CostumeType> costumeTypeString;
    /// A Name text.
    std::string name;
    /// An Information text.
    std::string description;

    CostumeType costumeType() const { return costumeTypeString.value(); }

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// The System table.
struct SystemMasterDataContent : AbstractMasterData {
    SystemMasterData system;
    std::vector<CostumeLocaleMasterData> costumelocales;

    void fields(Fields& f);
    Children children() override;
};

class SystemMasterDataContainer final : public AbstractMasterDataContainerOf<SystemMasterDataContent> {};

}  // namespace vesper
