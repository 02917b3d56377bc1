#pragma once

#include "app/SingletonComponent.h"
#include "data/runtime/RuntimeTables.h"
#include "data/save/DungeonPlayData.h"
#include "data/save/PlayData.h"

namespace vesper {

/// Owns the game's data: the tables, the texts, the player and the run in progress. It alone writes the saves.
///
/// Scenes wait for `initializeLazily()`, which spreads the loading over frames. Reaching for the service before that
/// loads everything inside that first access. What the queries give lives until the start-up scene drops the service.
/// When the tables or the save cannot be opened, the engine is failed and `initialized()` stays false.
class DataManager final : public SingletonComponent<DataManager> {
public:
    static Routine initializeLazily();
    Routine waitForInitialize();
    /// Loads the tables, and then the saved player or a new one.
    Routine initialize(bool isAsync);
    bool initialized() const { return _initialized; }
    static void initializeAds();

    /// False until the tables are loaded; `playData` throws until then.
    bool hasPlayData() const { return _playData != nullptr; }
    PlayData& playData() const;
    /// Null when no run is in progress.
    const std::shared_ptr<DungeonPlayData>& dungeonPlayData() const { return _dungeonPlayData; }
    void setDungeonPlayData(std::shared_ptr<DungeonPlayData> run) { _dungeonPlayData = std::move(run); }

    /// Saves the player and the run. When that fails, the earlier save stays, the player is told, and it gives false.
    /// Call it only where the two agree: saving in the middle of a quest's result would pay the rewards twice.
    bool save(uint32_t index = 0);
    /// False, changing nothing, when the slot has no readable player. Throws `FileError` when it cannot be opened.
    bool load(uint32_t index = 0);
    void deleteSaveData();
    void initPlayData();
    /// Reports each whole hour of play between two totals, in seconds.
    static void analysisPlayTime(float lastPlayTime, float currentPlayTime);

    const LocaleData& locale() const { return _tables.locale; }
    const LocaleReferenceData& localeRef() const { return _tables.localeRef; }

    const SystemData& system() const { return _tables.system.value(); }
    const auto& costumeLocales() const { return _tables.costumeLocales; }
    const PlayerSpecData& playerSpec() const { return _tables.playerSpec.value(); }
    /// By ascending level.
    const auto& playerComments() const { return _tables.playerComments; }

    const auto& magics() const { return _tables.magics; }
    /// Null below the first row.
    const MagicLikabilityLevelMasterData* getLikabilityLevelData(uint32_t level) const;
    /// The points that fill a likability level; 0 below the first row.
    uint32_t getMaxLikabilityPoint(uint32_t level) const;
    const auto& unions() const { return _tables.unions; }
    const auto& unionsDictionary() const { return _tables.unionsDictionary; }
    /// By quest.
    const auto& unionLocales() const { return _tables.unionLocales; }
    const auto& presents() const { return _tables.presents; }

    const auto& enemies() const { return _tables.enemies; }
    const auto& enemyActions() const { return _tables.enemyActions; }
    const auto& enemyActionGroups() const { return _tables.enemyActionGroups; }
    const auto& enemyBranchGroups() const { return _tables.enemyBranchGroups; }

    const auto& dungeons() const { return _tables.dungeons; }
    const auto& quests() const { return _tables.quests; }
    /// The opening too.
    const auto& tutorialQuests() const { return _tables.tutorialQuests; }
    const QuestData* openingQuest() const { return _tables.openingQuest; }
    const auto& eventCharacters() const { return _tables.eventCharacters; }
    const auto& events() const { return _tables.events; }

    const auto& tarots() const { return _tables.tarots; }
    const auto& tarotSpecLocales() const { return _tables.tarotSpecLocales; }
    const auto& medals() const { return _tables.medals; }

    const ProgressEventData& progressEvent() const { return _tables.progressEvent; }
    const TutorialConversationMasterData* tutorialConversation() const { return _tables.tutorialConversation; }
    const auto& progressConversations() const { return _tables.progressConversations; }
    const auto& fortuneLocales() const { return _tables.fortuneLocales; }
    const EndingMasterData* ending() const { return _tables.ending; }
    const auto& staffs() const { return _tables.staffs; }

    const auto& helps() const { return _tables.helps; }
    const auto& statusEffectLocales() const { return _tables.statusEffectLocales; }
    const CharacterDifferenceMasterDataContent* characterDifference() const { return _tables.characterDifference; }

private:
    void onWake() override;
    void onStart() override;

    /// False, with the engine failed, when there is a save that cannot be opened.
    bool loadOrCreatePlayer();
    static void cleanResources();

    RuntimeTables _tables;
    std::shared_ptr<PlayData> _playData;
    std::shared_ptr<DungeonPlayData> _dungeonPlayData;
    bool _initialized = false;
};

/// The service, made on first use. Unlike `DataManager::instance()` it still answers while the game quits.
DataManager& dataManager();
/// Short for `dataManager().playData()`.
PlayData& playData();

}  // namespace vesper
