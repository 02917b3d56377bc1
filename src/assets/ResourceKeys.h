/*
 * Names the game's fixed content, so that callers pass a value instead of a path. The enum's type
 * picks a group in the registry and the value's number picks the address within it, so values of
 * different enums may share a number. In `MasterData`, `Prefab`, `Dialog` and `BGM` the name of a
 * value is also its file's name, except for `Locale`, so renaming a value changes its address. A
 * new value in the other enums has no address until the tables get a row for it.
 */
#pragma once

/// The keys of the game's fixed content. `R::getPath` gives each its address.
namespace vesper::R {

/// `IAP` is the medal table.
enum class MasterData { Locale, System, PlayerSpec, MagicSpec, MagicLikabilityLevel, MagicLikabilityOnQuest, Present, Enemy, EventCharacter, QuestEvent, Quest, Tarot, Progress, Ending, IAP, Notice, CharacterDifference, };

// Files come from `referenceFiles`: one with an extension is addressed by its full path under
// "References/", one without by its short name in the bundle.
enum class Reference { MagicSprite, StatusEffectIcon, Emotion, EnemyThumbnail, PresentSprite, MedalSprite, NoticeSprite, TarotThumbnail, };

// Built into the application rather than a bundle: `Overlay` is at "Prefabs/Overlay".
enum class Prefab { Overlay, GrayOverlay, SoundPlayer };

/// Each is named after its template.
enum class Dialog { CommonSimpleDialog, CommonYesNoDialog, TosDialog, PartyEditorDialog, UnionListDialog, UnionDescriptionDialog, PresentDecompositionSelectionDialog, PresentDescriptionDialog, PresentDecompositionDialog, PresentDecompositionResultDialog, PresentCharacterSelectionDialog, PresentSelectionDialog, PresentGivingDialog, PresentResultDialog, MyStatusDialog, MedalDescriptionDialog, MagicStatusDialog, CharacterPreviewDialog, HelpSelectionDialog, OptionDialog, InfomationSelectionDialog, NoticeDescriptionDialog, ReviewInducementDialog, InquiryDialog, AvatarCharacterSelectionDialog, AvatarSelectionDialog, FortuneResultDialog, FortuneDialog, MyTarotListDialog, BedDialog, QuestSelectionDialog, QuestDepartureDialog, UnmotivatedDialog, QuestBattleDetailDialog, PauseDialog, LikabilityResultDialog, LikabilityRequirementListDialog, QuestResultDialog, };

// Files come from `cutInFiles`, so renaming a value leaves its address as it was.
enum class CutIn { QuestRound, QuestBoss, ActionName, Union, Win, Lose };

// `effectRows` gives the file and, where there is one, the sound. The sound cannot be worked out
// from the name, because effects and `SE` values do not pair off: `Finish_Wolf` and
// `Finish_Wolf_2` face a single `Effect_Finish_Wolf`, and `Heal_MP` has no namesake.
enum class Effect { Attack_Normal, Attack_Critical, Attack_Magic_Fire, Attack_Magic_Water, Attack_Magic_Wind, Attack_Magic_Light, Attack_Magic_Dark, Attack_Magic_Meteor, Attack_Fire_S, Attack_Fire_L, Attack_Water_S, Attack_Water_L, Attack_Wind_S, Attack_Wind_L, Attack_Light_S, Attack_Light_L, Attack_Dark_S, Attack_Dark_L, Attack_Meteor_S, Attack_Meteor_L, Attack_Absorb_S, Attack_Absorb_L, Heal_S, Heal_L, Heal_MP, Buff, Buff_Extend, Buff_Cancel, Debuff, Debuff_Poison_S, Debuff_Poison_L, Debuff_Time_S, Debuff_Time_L, Finish_Default_S, Finish_Default_L, Finish_Fire, Finish_Water, Finish_Wind, Finish_Light, Finish_Dark, Finish_Heal, Finish_Wolf, Finish_Wolf_2, Finish_Cosmo, Finish_Cosmo_2, Finish_Spear, Finish_Girls, Finish_Boys, Attack_Master, Attack_ColdMeteor, Attack_Meteor, Attack_Tarot, };

/// Clips; a theme (`BGMType`) is made of one or two.
enum class BGM { MainTheme_Intro, MainTheme_Loop, Ending_Intro, Ending_Loop, Home_Loop, WorldMap_Loop, Battle1_Intro, Battle1_Loop, Battle2_Intro, Battle2_Loop, Battle3_Intro, Battle3_Loop, VS_Magic_Intro, VS_Magic_Loop, VS_Boss_Intro, VS_Boss_Loop, VS_FinalBoss_Intro, VS_FinalBoss_Loop, QuestCompleted_Intro, QuestCompleted_Loop, QuestFailed, };

// Files come from `soundFiles` and are built in, so the address drops the extension. `playSE` also
// takes a key's name as text, so renaming a value can break a caller without a compile error.
enum class SE { Common_Decide, Common_Select, Common_Cancel, Common_Unavailable, Common_Scroll, Home_Buy, Home_Decompose, Home_Fortune, Character_Jump, Character_Enter, Character_Exit, Character_Talk, Character_Walk, Character_Escape, Character_Enemy_Diappear, Character_Boss_Disappear, Stick_1, Stick_2, Stick_3, Stick_4, Battle_Union, Battle_CoolDown, Battle_TensionChange, Battle_Boss_Encounter, Battle_Damage_Normal, Battle_Damage_Critical, Battle_Miss, Result_Stamp, Result_LevelUp, Result_LikabilityUp, Effect_Attack_Magic, Effect_Attack_Fire_S, Effect_Attack_Fire_L, Effect_Attack_Water_S, Effect_Attack_Water_L, Effect_Attack_Wind_S, Effect_Attack_Wind_L, Effect_Attack_Light_S, Effect_Attack_Light_L, Effect_Attack_Dark_S, Effect_Attack_Dark_L, Effect_Attack_Meteor_S, Effect_Attack_Meteor_L, Effect_Attack_Absorb_S, Effect_Attack_Absorb_L, Effect_Heal, Effect_Buff, Effect_Buff_Extend, Effect_Buff_Cancel, Effect_Debuff, Effect_Debuff_Poison_S, Effect_Debuff_Poison_L, Effect_Debuff_Time, Effect_Finish_Default_S, Effect_Finish_Default_L, Effect_Finish_Fire, Effect_Finish_Water, Effect_Finish_Wind, Effect_Finish_Light, Effect_Finish_Dark, Effect_Finish_Heal, Effect_Finish_Wolf, Effect_Finish_Cosmo, Effect_Finish_Spear, Effect_Finish_Girls, Effect_Finish_Boys, Effect_Attack_Master, Effect_Attack_ColdMeteor, Effect_Attack_Meteor, };

}  // namespace vesper::R
