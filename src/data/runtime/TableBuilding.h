#pragma once

#include "data/runtime/RuntimeTables.h"

namespace vesper {

/// How flat lists of rows become the runtime tree. Where a row leaves out the key that links it to its parent, it takes
/// the one above, and that is written into the row. A row whose parent does not exist is dropped; `bake` has already
/// refused the content in that case.
namespace TableBuilding {

void buildSystem(RuntimeTables& tables, SystemMasterDataContent& content);
void buildCostumeLocales(RuntimeTables& tables, SystemMasterDataContent& content);

void buildHelps(RuntimeTables& tables, NoticeMasterDataContent& content);
void buildStatusEffectLocales(RuntimeTables& tables, NoticeMasterDataContent& content);

void buildPlayerSpec(RuntimeTables& tables, PlayerSpecMasterDataContent& content);
void buildPlayerComments(RuntimeTables& tables, PlayerSpecMasterDataContent& content);

void buildEnemies(RuntimeTables& tables, EnemyMasterDataList& content);

/// This, `buildMagics` and `buildTarotSystem` complete the system data, which must be there.
void buildPresents(RuntimeTables& tables, PresentMasterDataList& content);

void buildDungeons(RuntimeTables& tables, QuestMasterDataContent& content);
void buildQuests(RuntimeTables& tables, QuestMasterDataContent& content);
void buildMissions(RuntimeTables& tables, QuestMasterDataContent& content);
void buildRounds(RuntimeTables& tables, QuestMasterDataContent& content);
void buildEncounters(RuntimeTables& tables, QuestMasterDataContent& content);
void buildMissionDescs(RuntimeTables& tables, QuestMasterDataContent& content);

void buildEventCharacters(RuntimeTables& tables, EventCharacterMasterDataList& content);
void buildEvents(RuntimeTables& tables, QuestEventMasterDataContent& content);
void buildSeamlessEvents(RuntimeTables& tables, QuestEventMasterDataContent& content);

/// Every spirit exists, with defaults, even without the table.
void prepareMagics(RuntimeTables& tables);
void buildMagics(RuntimeTables& tables, MagicSpecMasterDataContent& content);

void buildTarotSystem(RuntimeTables& tables, TarotMasterDataContent& content);
void buildTarots(RuntimeTables& tables, TarotMasterDataContent& content);
void buildTarotSpecs(RuntimeTables& tables, TarotMasterDataContent& content);
void buildTarotSpecLocales(RuntimeTables& tables, TarotMasterDataContent& content);

void buildProgressEvents(RuntimeTables& tables, ProgressMasterDataContent& content);
void buildTutorialConversation(RuntimeTables& tables, ProgressMasterDataContent& content);
void buildConversations(RuntimeTables& tables, ProgressMasterDataContent& content);
void buildFortuneLocales(RuntimeTables& tables, ProgressMasterDataContent& content);

void buildEnding(RuntimeTables& tables, EndingMasterDataContent& content);
void buildMedals(RuntimeTables& tables, IAPMasterDataContent& content);
void buildCharacterDifference(RuntimeTables& tables, CharacterDifferenceMasterDataContent& content);

}  // namespace TableBuilding

}  // namespace vesper
