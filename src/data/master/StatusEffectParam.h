#pragma once

#include "assets/AbstractMasterData.h"
#include "data/master/DataEnums.h"
#include "data/master/EnumField.h"

namespace vesper {

/// A status effect as a table gives it and as a run saves it.
struct StatusEffectParam : AbstractMasterData {
    EnumField<StatusEffectType> typeString;
    /// Seconds of battle time.
    float duration = 0;
    /// Points, a percentage or damage, depending on the type.
    uint32_t value = 0;

    StatusEffectType type() const { return typeString.value(); }
    void setType(StatusEffectType value) { typeString = value; }
    StatusEffectParam copy() const { return *this; }

    void fields(Fields& f);
};

/// The status effect that a step of an enemy's action may inflict.
struct StatusEffectActionParam : StatusEffectParam {
    EnumField<EnemyActionTarget> targetString;
    /// In percent.
    uint32_t probability = 0;

    EnemyActionTarget target() const { return targetString.value(); }
    void setTarget(EnemyActionTarget value) { targetString = value; }
    StatusEffectActionParam copy() const { return *this; }

    void fields(Fields& f);
};

}  // namespace vesper
