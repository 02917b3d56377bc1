#pragma once

#include "assets/sound/BGMType.h"

#include <string>

// The enums by which pictures, sounds and texts are looked up. Tables and saves store their names, so the spellings
// are fixed. The other shared enums are in data/master/DataEnums.h.

namespace vesper {

/// A spirit, and the magic it casts.
enum class MagicType { Invalid, Meteor, Fire, Water, Wind, Light, Dark, Heal, Poison, Time, Absorb };

enum class MagicCategory { Invalid, Attack, Heal, Poison, Time };

enum class ElementType { None, Fire, Water, Wind, Light, Dark };

/// The picture in a balloon above a character.
enum class EmotionType {
    None,
    Surprise,
    Question,
    SurprisedQuestion,
    Anger,
    Heart,
    Shy,
    Sweat,
    Foggy,
    Silent,
    Happy,
    Excite,
    Sad,
    Hard,
    Shock,
    Break,
    Hurry,
    Sleepy,
};

/// Whoever can stand on the stage of a story event.
enum class EventCharacterType {
    None,
    Player,
    Player_Spirit,
    Heroine,
    Heroine2,
    Master,
    Thief,
    Satan,
    Magic_Fire,
    Magic_Water,
    Magic_Wind,
    Magic_Light,
    Magic_Dark,
    Magic_Meteor,
    Magic_Heal,
    Magic_Poison,
    Magic_Time,
    Magic_Absorb,
    Enemy,
};

/// The debuffs come first, up to `LuckDown`.
enum class StatusEffectType {
    Invalid,
    Poison,
    Deceleration,
    AgilityDown,
    LuckDown,
    Acceleration,
    HealHP,
    HealMP,
    PowerUp,
    DefenceUp,
    AgilityUp,
    Critical,
    MpGuard,
    TensionGuard,
};

enum class StatusEffectCategory { Invalid, Buff, Debuff };

/// What a mission asks of a run.
enum class MissionType {
    None,
    Party_MaxCount,
    Party_Attack,
    Party_Male,
    Party_Female,
    Union_Unused,
    Union_MinCount,
    HP_Min,
    MP_Min,
    NoHpDamage,
    TotalHpDamage_Max,
    Wand_MaxCount,
    CoolDown_Unused,
    CoolDown_MaxCount,
    Tension_Unused,
    Tension_Only,
    Advantage_MinCount,
    SendPoison,
    Boss_Union,
    Boss_AdvantageUnion,
    Boss_Poison,
    Boss_MaxTension,
    Unrevived,
    Revived,
    Likablity_Up,
    OnceDamage_Wand,
    OnceDamage_Union,
};

/// Something that happens in a run, which a spirit may like or dislike.
enum class MagicLikabilityType {
    Invalid,
    Quest_Joined,
    Quest_Absent,
    Quest_Joined_Magic,
    Quest_Absent_Magic,
    Quest_Completed,
    Quest_Failed,
    TotalHpDamage,
    TotalHpHeal,
    SingleMagic_Damage,
    MagicHit_Count,
    MagicMiss_Count,
    AttackCritical_Count,
    AttackUncritical_Count,
    TensionMin_Count,
    TensionMax_Count,
    Union_Count,
    Union_Unused,
    CoolDown_Count,
    CoolDown_Unused,
    Unrevived,
    Revived,
    Buff_Count,
    Debuff_Count,
    EnemyKill_Count,
    SpecifiedEnemyKill_Count,
};

namespace MagicTypeExtension {

EventCharacterType toEventCharacter(MagicType type);
MagicCategory getCategory(MagicType type);
ElementType getElement(MagicType type);
/// Meteor to Dark. Absorb is in the Attack category but does not count here.
bool isAttack(MagicType type);

}  // namespace MagicTypeExtension

namespace EventCharacterTypeExtension {

/// The ten spirits, and the player in spirit form.
bool isSpirit(EventCharacterType type);
bool isMagic(EventCharacterType type);
bool isPlayer(EventCharacterType type);
/// Only spirits are either.
bool isMale(EventCharacterType type);
bool isFemale(EventCharacterType type);
MagicType toMagic(EventCharacterType type);
/// The name under which a spirit's pictures are filed; empty for anyone else.
std::string getSpiritName(EventCharacterType type);

}  // namespace EventCharacterTypeExtension

namespace StatusEffectTypeExtension {

StatusEffectCategory getCategory(StatusEffectType type);
bool isBuff(StatusEffectType type);
bool isDebuff(StatusEffectType type);

}  // namespace StatusEffectTypeExtension

namespace MagicLikabilityTypeExtension {

/// Only members of the run's party earn points of this type.
bool requireParty(MagicLikabilityType type);
/// The points are multiplied by the quest's point value.
bool requireQuestPoint(MagicLikabilityType type);
/// The points are multiplied by the spirit's likability level.
bool requireLikabilityLevel(MagicLikabilityType type);

}  // namespace MagicLikabilityTypeExtension

}  // namespace vesper
