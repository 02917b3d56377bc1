#pragma once

#include "assets/GameEnums.h"
#include "engine/core/Enum.h"

#include <cstdint>
#include <optional>
#include <string>

// The enums of the tables. Tables and saves store their names, so the spellings are fixed, odd ones included.

namespace vesper {

enum class DungeonType { Normal };

/// A `Debug` quest is never loaded.
enum class QuestType { Normal, Opening, Tutorial, Debug };

enum class MissionRewardType { Invalid, Present, Money };

/// How an attack's element stands to its target's.
enum class ElementRelation { Normal, Advantage, Disadvantage };

/// What a magic does besides its main effect.
enum class MagicBonusType {
    None,
    StatusEffect,
    ExtendStatusEffect,
    ExtendBuff,
    ExtendDebuff,
    CancelStatusEffect,
    CancelBuff,
    CancelDebuff,
};

enum class MagicBonusTarget { Player, Enemy };

enum class UnionType { None, AttackByTotalLevel, AttackBySinglePower, HealHpRatio };

enum class CostumeType { Normal, ColorChange, Tessaly, Varenne };

enum class FaceType { Normal, Smile, Surprised, Angry, Sad };

enum class SpiritCharacterLayer { Body, Face, Costume };

/// Saves store these by number.
enum class TarotType {
    Invalid,
    TheFool,
    TheMagician,
    HighPriestess,
    TheEmpress,
    TheEmperor,
    TheHierophant,
    TheLovers,
    TheChariot,
    Strength,
    TheHermit,
    WheelOfFortune,
    Justice,
    TheHangetMan,
    Death,
    Temperance,
    TheDevil,
    TheTower,
    TheStar,
    TheMoon,
    TheSun,
    Judgement,
    TheWorld,
};

enum class TarotEffectType {
    Union_Up,
    HP_Up,
    MP_Up,
    Agility_Up,
    Defence_Up,
    Magic_Attack_Up,
    Magic_Heal_Up,
    Magic_Agility_Up,
    Magic_Luck_Up,
    Magic_Duration_Up,
};

/// `OrbUp` raises the money won.
enum class MedalEffectType { None, LikabilityUp, OrbUp, ExpUp };

enum class ProgressEventType { Invalid, WorldMapBackground, RequireReview, JoinMagic };

/// `Quorvalin` is the maker's logo.
enum class StaffType { Invalid, Person, TitleLogo, Quorvalin };

enum class EnemyActionType {
    None,
    AttackHp,
    AttackHpRatio,
    AttackMpRatio,
    TensionUp,
    TensionDown,
    UnionUp,
    UnionDown,
    HealHpRatio,
    HealMpRatio,
    ClearStatusEffect,
    ClearBuff,
    ClearDebuff,
    Escape,
    ChangeElement,
    TearSpaceTime,
};

/// `Self` is the acting enemy.
enum class EnemyActionTarget { Player, Self };

enum class EnemyActionAnimationType {
    None,
    Magic,
    Fight,
    KnockBack,
    JumpTwice,
    JumpSmall,
    JumpBig,
    LookAround,
    Shake,
    ShakeSmall,
    ShakeBig,
    Rotate,
    RotateTwice,
    SlipBack,
    RoundTrip,
    Present,
    Drink,
    Question,
};

enum class EnemyActionReferenceType { Action, ActionGroup };

/// What an enemy does when a branch holds.
enum class EnemyBranchType { Break, Transition, Action, ActionGroup };

enum class EnemyBranchConditionType {
    Invalid,
    Probability,
    FirstAction,
    FirstActionInState,
    EnemyHpRatio,
    EnemyHasStatusEffect,
    EnemyHasBuff,
    EnemyHasDebuff,
    PlayerHpRatio,
    PlayerMpRatio,
    PlayerHasStatusEffect,
    PlayerHasBuff,
    PlayerHasDebuff,
    LastAction,
    TotalActionCount,
    TotalActionCountInState,
    GroupOr,
    GroupAnd,
};

enum class EnemyBranchOperator {
    Invalid,
    EqualTo,
    NotEqualTo,
    GreaterThan,
    GreaterThanOrEqualTo,
    LessThan,
    LessThanOrEqualTo,
};

/// The commands of a story event. The Face_, Balloon_ and Animation_ families map to other enums by name.
enum class EventType {
    Invalid,
    WaitForSeconds,
    Speak,
    PrepareToSpeak,
    SetBackground,
    SetForeground,
    ChangeBGM,
    SetToLeft,
    SetToRight,
    AppearFromLeft,
    AppearFromRight,
    EnterLeft,
    EnterRight,
    Exit,
    Escape,
    ReturnToReal,
    Face_Normal,
    Face_Smile,
    Face_Surprised,
    Face_Angry,
    Face_Sad,
    Balloon_Surprise,
    Balloon_Question,
    Balloon_SurprisedQuestion,
    Balloon_Anger,
    Balloon_Heart,
    Balloon_Shy,
    Balloon_Sweat,
    Balloon_Foggy,
    Balloon_Silent,
    Balloon_Happy,
    Balloon_Excite,
    Balloon_Sad,
    Balloon_Hard,
    Balloon_Shock,
    Balloon_Break,
    Balloon_Hurry,
    Balloon_Sleepy,
    Animation_Magic,
    Animation_Fight,
    Animation_KnockBack,
    Animation_JumpTwice,
    Animation_JumpSmall,
    Animation_JumpBig,
    Animation_LookAround,
    Animation_Shake,
    Animation_ShakeSmall,
    Animation_ShakeBig,
    Animation_Rotate,
    Animation_RotateTwice,
    Animation_SlipBack,
    Animation_RoundTrip,
    Animation_Present,
    Animation_Drink,
    Animation_Question,
    Infomation,
    Help,
    SkipSpawnEnemy,
    HideHud,
    Reset,
    Ending,
};

/// The moment of a quest at which an event breaks into it.
enum class SeamlessEventTiming {
    Invalid,
    Start,
    End,
    Battle_Start,
    Battle_Win,
    Battle_Lose,
    Action_Player,
    Action_Enemy,
    Tension,
    CoolDown,
    Reviving,
    Revived,
};

/// The control that the tutorial's spotlight points at.
enum class TutorialGuideType { None, Cancel, Wand, Union, Magics, CoolDown, TensionMax };

namespace ElementTypeExtension {

/// The element that beats `type`.
std::optional<ElementType> getWeakness(ElementType type);
/// Of an attack of `type` against a target of `other`.
ElementRelation getRelation(ElementType type, ElementType other);
/// In the current language.
std::string getName(ElementType type);

}  // namespace ElementTypeExtension

namespace CostumeTypeExtension {

bool isAnotherColor(CostumeType costume);
/// The name of a portrait's body layer.
std::string getBodyName(CostumeType costume);
/// The name of a portrait's costume layer, which is the same for everyone.
std::string getCostumeName(CostumeType costume, EventCharacterType character);

}  // namespace CostumeTypeExtension

namespace EnemyActionTypeExtension {

EnemyActionTarget getDefaultTarget(EnemyActionType type);

}  // namespace EnemyActionTypeExtension

namespace EnemyActionAnimationTypeExtension {

/// `Trigger` is `Character::Trigger`, whose values are "to" and the animation's name.
template <class Trigger>
std::optional<Trigger> toAnimationTrigger(EnemyActionAnimationType type) {
    return enumFromName<Trigger>("to" + std::string(enumName(type)));
}

}  // namespace EnemyActionAnimationTypeExtension

namespace EnemyBranchOperatorExtension {

bool evaluate(EnemyBranchOperator op, float lhs, float rhs);
bool evaluate(EnemyBranchOperator op, uint32_t lhs, uint32_t rhs);

}  // namespace EnemyBranchOperatorExtension

namespace EventTypeExtension {

constexpr std::string_view facePrefix = "Face_";
constexpr std::string_view balloonPrefix = "Balloon_";
constexpr std::string_view animationPrefix = "Animation_";

/// The `Target` whose name is the command's, with `newPrefix` in place of `prefix`.
template <class Target>
std::optional<Target> convertOrNull(EventType type, std::string_view prefix, std::string_view newPrefix = {}) {
    const std::string_view name = enumName(type);
    if (!name.starts_with(prefix)) return std::nullopt;
    return enumFromName<Target>(std::string(newPrefix).append(name.substr(prefix.size())));
}

template <class Target>
Target convert(EventType type, std::string_view prefix, std::string_view newPrefix = {}) {
    return convertOrNull<Target>(type, prefix, newPrefix).value_or(Target{});
}

std::optional<FaceType> toFace(EventType type);
bool isFace(EventType type);
EmotionType toEmotion(EventType type);
bool isBalloon(EventType type);

/// `Trigger` is `Character::Trigger`.
template <class Trigger>
std::optional<Trigger> toAnimationTrigger(EventType type) {
    return convertOrNull<Trigger>(type, animationPrefix, "to");
}
bool isAnimation(EventType type);

}  // namespace EventTypeExtension

}  // namespace vesper
