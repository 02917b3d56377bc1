#pragma once

#include "assets/ResourceKeys.h"
#include "data/master/DataEnums.h"
#include "data/master/Params.h"
#include "data/master/StatusEffectParam.h"

namespace vesper {

/// An enemy. Its strength and its script are in its level bands.
struct EnemyMasterData : AbstractMasterData {
    std::string key;
    /// A Name text.
    std::string name;
    EnumField<ElementType> elementString;
    std::string sprite;
    /// A key of the EnemyThumbnail reference table.
    std::string thumbnail;

    ElementType element() const { return elementString.value(); }

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// The enemy `key` from `level` up to its next band. An enemy's bands are listed by ascending level.
struct EnemySpecMasterData : AbstractMasterData, ILevelBandData {
    std::string key;
    uint32_t level = 0;
    /// The action group it starts in.
    std::string state;
    /// The branch group it consults in every state.
    std::string branch;
    /// Seconds between two actions.
    PositiveFloatCurveParam waitTime;
    UintCurveParam hp;
    BattleCurveParam power;
    BattleCurveParam defence;
    BattleCurveParam agility;
    BattleCurveParam luck;
    UintCurveParam exp;
    UintCurveParam money;

    uint32_t getLevel() const override { return level; }
    std::vector<const AbstractCurveParam*> curveParams() const {
        return {&waitTime, &hp, &power, &defence, &agility, &luck, &exp, &money};
    }

    void fields(Fields& f);
    Children children() override;
    void onXmlDeserialized() override;
};

/// One step of the action `key`. A target, animation or effect that is left out is the type's usual one, and an
/// element the enemy's own.
struct EnemyActionMasterData : AbstractMasterData {
    std::string key;
    /// A Name text. Only the first step's is shown.
    std::string name;
    EnumField<EnemyActionType> typeString;
    EnumField<EnemyActionTarget> targetString;
    EnumField<ElementType> elementString;
    /// Points for the tension and union types, otherwise a percentage.
    uint32_t value = 0;
    StatusEffectActionParam statusEffect;
    EnumField<EnemyActionAnimationType> animationString;
    EnumField<R::Effect> effectString;

    EnemyActionType type() const { return typeString.value(); }
    std::optional<EnemyActionTarget> target() const { return targetString.optional(); }
    std::optional<ElementType> element() const { return elementString.optional(); }
    std::optional<EnemyActionAnimationType> animation() const { return animationString.optional(); }
    std::optional<R::Effect> effect() const { return effectString.optional(); }

    void fields(Fields& f);
    Children children() override;
    void onXmlDeserialized() override;
};

/// One weighted choice of the action group `key`.
struct EnemyActionReferenceMasterData : AbstractMasterData {
    std::string key;
    EnumField<EnemyActionReferenceType> typeString;
    /// An action or another group.
    std::string target;
    /// When false, the action is not chosen while its status effect is still on its target.
    bool overwriteStatusEffect = true;
    uint32_t weight = 0;

    EnemyActionReferenceType type() const { return typeString.value(); }

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// One condition of a branch of the branch group `key`. A branch's first row gives its type and target.
struct EnemyBranchMasterData : AbstractMasterData {
    std::string key;
    EnumField<EnemyBranchType> typeString;
    /// The column "and": the row is a further condition of the branch above.
    bool andAbove = false;
    /// The column "not".
    bool notCondition = false;
    EnumField<EnemyBranchConditionType> conditionTypeString;
    EnumField<EnemyBranchOperator> conditionOperatorString;
    /// A percentage or a count.
    uint32_t operand = 0;
    EnumField<StatusEffectType> statusEffectTypeString;
    /// The action or branch group that the condition asks about.
    std::string reference;
    /// The state, action or action group that the branch leads to.
    std::string target;

    EnemyBranchType type() const { return typeString.value(); }
    EnemyBranchConditionType conditionType() const { return conditionTypeString.value(); }
    EnemyBranchOperator conditionOperator() const { return conditionOperatorString.value(); }
    StatusEffectType statusEffectType() const { return statusEffectTypeString.value(); }

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// The Enemy table. Outside `enemies`, a row without a key continues the row above.
struct EnemyMasterDataList : AbstractMasterData {
    std::vector<EnemyMasterData> enemies;
    std::vector<EnemySpecMasterData> specs;
    std::vector<EnemyActionMasterData> actions;
    std::vector<EnemyActionReferenceMasterData> references;
    std::vector<EnemyBranchMasterData> branches;

    void fields(Fields& f);
    Children children() override;
};

class EnemyMasterDataContainer final : public AbstractMasterDataContainerOf<EnemyMasterDataList> {};

}  // namespace vesper
