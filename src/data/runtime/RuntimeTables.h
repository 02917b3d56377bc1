/*
 * Holds the tables that `MasterDataLoader` fills, together with the assets that own the rows
 * beneath them. Many entries are plain pointers to rows or to entries of other tables, so whatever
 * is pointed at has to stay in place while the tables are in use. A table that failed to load
 * leaves its members empty or null.
 */
#pragma once

#include "assets/locale/LocaleData.h"
#include "assets/locale/LocaleReferenceData.h"
#include "data/master/CharacterDifferenceTable.h"
#include "data/master/EventCharacterTable.h"
#include "data/runtime/DungeonData.h"
#include "data/runtime/EnemyData.h"
#include "data/runtime/MagicData.h"
#include "data/runtime/MedalData.h"
#include "data/runtime/NoticeData.h"
#include "data/runtime/PlayerSpecData.h"
#include "data/runtime/PresentData.h"
#include "data/runtime/ProgressData.h"
#include "data/runtime/StaffData.h"
#include "data/runtime/SystemData.h"
#include "data/runtime/TarotData.h"

namespace vesper {

template <class Value>
using KeyedTable = OrderedMap<std::string, Value>;

/// All that is built from the master data, in table order. It points into the rows of `assets` and into itself, and
/// is read through `DataManager`.
struct RuntimeTables {
    // Members are destroyed in reverse order, so standing first keeps the rows alive until the
    // tables that point to them are gone.
    std::vector<AssetPtr<>> assets;

    LocaleData locale;
    LocaleReferenceData localeRef;

    // Empty until the system step has built it.
    std::optional<SystemData> system;
    OrderedMap<CostumeType, CostumeLocaleMasterData> costumeLocales;
    // `PlayerSpecData` cannot exist without its row, so this stays empty until that row is loaded.
    std::optional<PlayerSpecData> playerSpec;
    std::vector<const PlayerCommentMasterData*> playerComments;

    OrderedMap<MagicType, MagicData> magics;
    std::vector<const MagicLikabilityLevelMasterData*> magicLikabilityLevels;
    std::vector<const UnionMasterData*> unions;
    KeyedTable<const UnionMasterData*> unionsDictionary;
    KeyedTable<UnionLocaleMasterData> unionLocales;
    KeyedTable<PresentData> presents;

    KeyedTable<EnemyData> enemies;
    KeyedTable<EnemyActionData> enemyActions;
    KeyedTable<EnemyActionGroupData> enemyActionGroups;
    KeyedTable<EnemyBranchGroupData> enemyBranchGroups;

    KeyedTable<DungeonData> dungeons;
    KeyedTable<QuestData> quests;
    // These and `openingQuest` point to quests held elsewhere, so they must be reset whenever
    // `quests` is rebuilt.
    std::vector<const QuestData*> tutorialQuests;
    const QuestData* openingQuest = nullptr;
    OrderedMap<EventCharacterType, EventCharacterMasterData> eventCharacters;
    // Quests and seamless events name their events by key and look them up here when asked.
    KeyedTable<QuestEventData> events;

    OrderedMap<TarotType, TarotData> tarots;
    OrderedMap<TarotEffectType, TarotSpecLocaleMasterData> tarotSpecLocales;
    KeyedTable<MedalData> medals;

    // This exists even without rows, and then its lists are simply empty.
    ProgressEventData progressEvent;
    // The run goes on without the progress table, so this can still be null after loading.
    const TutorialConversationMasterData* tutorialConversation = nullptr;
    std::vector<ProgressConversationData> progressConversations;
    std::vector<const ProgressFortuneLocaleMasterData*> fortuneLocales;
    const EndingMasterData* ending = nullptr;
    std::vector<StaffData> staffs;

    KeyedTable<HelpData> helps;
    OrderedMap<StatusEffectType, StatusEffectLocaleData> statusEffectLocales;
    // This points into a loaded container and stays null if that container is missing.
    const CharacterDifferenceMasterDataContent* characterDifference = nullptr;
};

}  // namespace vesper
