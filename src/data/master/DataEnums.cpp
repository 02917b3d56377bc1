/*
 * Answers questions about the table enums: which element beats which, how a branch operator
 * compares, whom an enemy action targets, and which face, emotion or animation an event command
 * stands for. Elements go through one constant table, from which both weakness and name are read.
 * Event commands are converted by name instead, by stripping a prefix and looking up the rest, so
 * renaming a value on either side breaks the link.
 */
#include "data/master/DataEnums.h"

#include "app/util/DebugUtil.h"
#include "data/runtime/AbstractRuntimeData.h"

#include <algorithm>

namespace vesper {
namespace {

struct Element {
    ElementType type = ElementType::None;
    std::optional<ElementType> weakness;
    std::string_view nameKey;
};

constexpr Element elements[] = {
    {ElementType::None, std::nullopt, "element_none"},        {ElementType::Fire, ElementType::Water, "element_fire"},
    {ElementType::Water, ElementType::Wind, "element_water"}, {ElementType::Wind, ElementType::Fire, "element_wind"},
    {ElementType::Light, ElementType::Dark, "element_light"}, {ElementType::Dark, ElementType::Light, "element_dark"},
};

Element findElement(ElementType type) {
    const auto* found = std::ranges::find(elements, type, &Element::type);
    // An element that is not in the table gets a default entry, which has no weakness.
    return found == std::end(elements) ? Element{} : *found;
}

template <class Number>
bool compare(EnemyBranchOperator op, Number lhs, Number rhs) {
    switch (op) {
        case EnemyBranchOperator::EqualTo: return lhs == rhs;
        case EnemyBranchOperator::NotEqualTo: return lhs != rhs;
        case EnemyBranchOperator::GreaterThan: return lhs > rhs;
        case EnemyBranchOperator::GreaterThanOrEqualTo: return lhs >= rhs;
        case EnemyBranchOperator::LessThan: return lhs < rhs;
        case EnemyBranchOperator::LessThanOrEqualTo: return lhs <= rhs;
        case EnemyBranchOperator::Invalid: break;
    }
    // Reached for `Invalid`, which is also what an empty operator column reads as. The condition
    // then counts as not met.
    DebugUtil::assertThat(false, "Unexpected Operator: " + std::string(enumName(op)));
    return false;
}

}  // namespace

std::optional<ElementType> ElementTypeExtension::getWeakness(ElementType type) {
    return findElement(type).weakness;
}

ElementRelation ElementTypeExtension::getRelation(ElementType type, ElementType other) {
    // Fire against Wind is an advantage, as Wind's weakness is Fire; Fire against Water is a
    // disadvantage. Light and Dark are each other's weakness, so testing the advantage first makes
    // it an advantage both ways. `None` has no weakness and matches nothing, which gives `Normal`.
    if (getWeakness(other) == type) return ElementRelation::Advantage;
    return getWeakness(type) == other ? ElementRelation::Disadvantage : ElementRelation::Normal;
}

std::string ElementTypeExtension::getName(ElementType type) {
    return AbstractRuntimeData::text(LocaleCategory::System, findElement(type).nameKey);
}

bool CostumeTypeExtension::isAnotherColor(CostumeType costume) {
    return costume == CostumeType::ColorChange;
}

std::string CostumeTypeExtension::getBodyName(CostumeType costume) {
    // Only `ColorChange` has a body of its own; `Tessaly`, for one, yields "Normal".
    return std::string(enumName(isAnotherColor(costume) ? costume : CostumeType::Normal));
}

std::string CostumeTypeExtension::getCostumeName(CostumeType costume, EventCharacterType /*character*/) {
    return std::string(enumName(costume));
}

EnemyActionTarget EnemyActionTypeExtension::getDefaultTarget(EnemyActionType type) {
    using enum EnemyActionType;
    constexpr EnemyActionType onSelf[] = {None, HealHpRatio, ClearStatusEffect, ClearBuff, ClearDebuff};
    // A type that is not listed, such as `AttackHp`, is aimed at the player.
    return std::ranges::count(onSelf, type) > 0 ? EnemyActionTarget::Self : EnemyActionTarget::Player;
}

bool EnemyBranchOperatorExtension::evaluate(EnemyBranchOperator op, float lhs, float rhs) {
    return compare(op, lhs, rhs);
}

bool EnemyBranchOperatorExtension::evaluate(EnemyBranchOperator op, uint32_t lhs, uint32_t rhs) {
    return compare(op, lhs, rhs);
}

std::optional<FaceType> EventTypeExtension::toFace(EventType type) {
    // `Face_Smile` loses its prefix and becomes `FaceType::Smile`; a command without the prefix
    // gives none.
    return convertOrNull<FaceType>(type, facePrefix);
}

bool EventTypeExtension::isFace(EventType type) {
    return toFace(type).has_value();
}

EmotionType EventTypeExtension::toEmotion(EventType type) {
    return convert<EmotionType>(type, balloonPrefix);
}

bool EventTypeExtension::isBalloon(EventType type) {
    // `convert` falls back to `EmotionType{}`, so this holds only while `None` is the enum's zero
    // value.
    return toEmotion(type) != EmotionType::None;
}

bool EventTypeExtension::isAnimation(EventType type) {
    // Tests the prefix alone, so it can be true even where `toAnimationTrigger` finds no trigger.
    return enumName(type).starts_with(animationPrefix);
}

}  // namespace vesper
