/*
 * Sorts the game's enum values into kinds and translates between them. Questions about spirits are
 * answered from one table, searched by magic or by character, where a miss yields a default row of
 * Invalid, None and false. Status effects and attack magic are judged by their place in the
 * declaration, so the order of those enums matters. Likability types are checked against fixed
 * lists.
 */
#include "assets/GameEnums.h"

#include "engine/core/Enum.h"

#include <algorithm>

namespace vesper {
namespace {

struct Spirit {
    MagicType magic = MagicType::Invalid;
    EventCharacterType character = EventCharacterType::None;
    MagicCategory category = MagicCategory::Invalid;
    ElementType element = ElementType::None;
    bool male = false;
};

// Each magic and each character stands in one row only, so either column can serve as the key.
constexpr Spirit spirits[] = {
    {MagicType::Meteor, EventCharacterType::Magic_Meteor, MagicCategory::Attack, ElementType::None, true},
    {MagicType::Fire, EventCharacterType::Magic_Fire, MagicCategory::Attack, ElementType::Fire, true},
    {MagicType::Water, EventCharacterType::Magic_Water, MagicCategory::Attack, ElementType::Water, false},
    {MagicType::Wind, EventCharacterType::Magic_Wind, MagicCategory::Attack, ElementType::Wind, false},
    {MagicType::Light, EventCharacterType::Magic_Light, MagicCategory::Attack, ElementType::Light, true},
    {MagicType::Dark, EventCharacterType::Magic_Dark, MagicCategory::Attack, ElementType::Dark, false},
    {MagicType::Heal, EventCharacterType::Magic_Heal, MagicCategory::Heal, ElementType::None, false},
    {MagicType::Poison, EventCharacterType::Magic_Poison, MagicCategory::Poison, ElementType::None, false},
    {MagicType::Time, EventCharacterType::Magic_Time, MagicCategory::Time, ElementType::None, true},
    {MagicType::Absorb, EventCharacterType::Magic_Absorb, MagicCategory::Attack, ElementType::None, true},
};

// Searches the column that the member pointer names: Magic_Dark in character finds the Dark row.
// Returns a copy, so a miss can give a fresh default.
template <class Value>
Spirit findSpirit(Value Spirit::* column, Value value) {
    const auto* found = std::ranges::find(spirits, value, column);
    return found == std::end(spirits) ? Spirit{} : *found;
}

bool isAnyOf(MagicLikabilityType type, std::initializer_list<MagicLikabilityType> types) {
    return std::ranges::find(types, type) != types.end();
}

}  // namespace

EventCharacterType MagicTypeExtension::toEventCharacter(MagicType type) {
    return findSpirit(&Spirit::magic, type).character;
}

MagicCategory MagicTypeExtension::getCategory(MagicType type) {
    return findSpirit(&Spirit::magic, type).category;
}

ElementType MagicTypeExtension::getElement(MagicType type) {
    // None is the answer for Meteor and Heal as well as for Invalid, so it does not tell an
    // unknown magic apart.
    return findSpirit(&Spirit::magic, type).element;
}

bool MagicTypeExtension::isAttack(MagicType type) {
    // Relies on Meteor, Fire, Water, Wind, Light and Dark being declared in a row; a value
    // inserted among them would count as an attack.
    return type >= MagicType::Meteor && type <= MagicType::Dark;
}

bool EventCharacterTypeExtension::isSpirit(EventCharacterType type) {
    // Player_Spirit has no row in the table, so it is tested by itself.
    return type == EventCharacterType::Player_Spirit || isMagic(type);
}

bool EventCharacterTypeExtension::isMagic(EventCharacterType type) {
    return toMagic(type) != MagicType::Invalid;
}

bool EventCharacterTypeExtension::isPlayer(EventCharacterType type) {
    return type == EventCharacterType::Player || type == EventCharacterType::Player_Spirit;
}

bool EventCharacterTypeExtension::isMale(EventCharacterType type) {
    return type == EventCharacterType::Player_Spirit || findSpirit(&Spirit::character, type).male;
}

bool EventCharacterTypeExtension::isFemale(EventCharacterType type) {
    // Without isMagic, anyone who is not male, such as Enemy or Heroine, would pass.
    return isMagic(type) && !isMale(type);
}

MagicType EventCharacterTypeExtension::toMagic(EventCharacterType type) {
    return findSpirit(&Spirit::character, type).magic;
}

std::string EventCharacterTypeExtension::getSpiritName(EventCharacterType type) {
    if (type == EventCharacterType::Player_Spirit) return "Player";
    // Magic_Fire gives "Fire", the name of the magic and not of the character.
    return isMagic(type) ? std::string(enumName(toMagic(type))) : std::string();
}

StatusEffectCategory StatusEffectTypeExtension::getCategory(StatusEffectType type) {
    if (isBuff(type)) return StatusEffectCategory::Buff;
    return isDebuff(type) ? StatusEffectCategory::Debuff : StatusEffectCategory::Invalid;
}

bool StatusEffectTypeExtension::isBuff(StatusEffectType type) {
    // A value appended to the enum counts as a buff; a new debuff has to stand between Poison and
    // LuckDown.
    return type > StatusEffectType::LuckDown;
}

bool StatusEffectTypeExtension::isDebuff(StatusEffectType type) {
    // Starting at Poison keeps Invalid out, so getCategory answers Invalid for it.
    return type >= StatusEffectType::Poison && type <= StatusEffectType::LuckDown;
}

bool MagicLikabilityTypeExtension::requireParty(MagicLikabilityType type) {
    using enum MagicLikabilityType;
    return isAnyOf(type, {Quest_Joined, SingleMagic_Damage});
}

bool MagicLikabilityTypeExtension::requireQuestPoint(MagicLikabilityType type) {
    using enum MagicLikabilityType;
    return isAnyOf(type,
                   {Quest_Joined, Quest_Joined_Magic, Quest_Absent_Magic, TotalHpHeal, MagicHit_Count, MagicMiss_Count,
                    AttackCritical_Count, AttackUncritical_Count, TensionMin_Count, TensionMax_Count, CoolDown_Count,
                    Buff_Count, Debuff_Count, EnemyKill_Count, SpecifiedEnemyKill_Count});
}

bool MagicLikabilityTypeExtension::requireLikabilityLevel(MagicLikabilityType type) {
    using enum MagicLikabilityType;
    // No type stands both here and in requireQuestPoint, so at most one of the two multipliers
    // applies. Quest_Completed, TotalHpDamage and SingleMagic_Damage are in neither.
    return isAnyOf(type, {Quest_Absent, Quest_Failed, Union_Count, Union_Unused, CoolDown_Unused, Unrevived, Revived});
}

}  // namespace vesper
