/*
 * Fills the shared tables by running a fixed list of steps as nested routines. Most steps fetch
 * one asset container, keep it in `_tables.assets` and pass its content to builder callbacks one
 * after another, while the texts are read category by category. No step returns a result: a loss
 * that matters is left in `_missingTable`, which `run` checks after each step.
 */
#include "data/runtime/MasterDataLoader.h"

#include "data/runtime/TableBuilding.h"
#include "engine/core/Log.h"

namespace vesper {
namespace {

using namespace TableBuilding;
using Table = R::MasterData;

/// Reading a save drops the quests and presents that the tables lack, and the next save would make that permanent.
constexpr Table neededForSaves[] = {Table::System, Table::PlayerSpec, Table::Present, Table::Quest};

}  // namespace

Routine MasterDataLoader::run() {
    static constexpr struct {
        Routine (MasterDataLoader::*run)();
        const char* name;
    } steps[] = {
        {&MasterDataLoader::initLocaleData, "LocaleData"},     {&MasterDataLoader::initSystemData, "SystemData"},
        {&MasterDataLoader::initHelpData, "HelpData"},         {&MasterDataLoader::initPlayerData, "PlayerData"},
        {&MasterDataLoader::initEnemyData, "EnemyData"},       {&MasterDataLoader::initPresentData, "PresentData"},
        {&MasterDataLoader::initQuestData, "QuestData"},       {&MasterDataLoader::initEventData, "EventData"},
        {&MasterDataLoader::initMagicData, "MagicData"},       {&MasterDataLoader::initTarotData, "TarotData"},
        {&MasterDataLoader::initProgressData, "ProgressData"}, {&MasterDataLoader::initEndingData, "EndingData"},
        {&MasterDataLoader::initIAPData, "IAPData"},           {&MasterDataLoader::initMiscData, "MiscData"},
    };

    // These are only wanted in the cache, where screens find them without waiting.
    for (const R::Reference reference : enumValues<R::Reference>()) {
        // The handle is let go at the end of each pass, and a null result does not stop the run.
        AssetPtr<DataAsset> cached;
        co_yield coLoad(reference, true, &cached);
    }
    for (const auto& step : steps) {
        // Yielding a routine finishes it before this one goes on, and the check on the next line
        // depends on that.
        co_yield (this->*step.run)();
        // The steps after a required table that failed are not run, so their tables stay empty,
        // while what earlier steps built remains.
        if (_missingTable) co_return;
        logInfo("[DataManager] initialized: {}", step.name);
    }
}

// Hands the asset over through `loaded`, so the target must outlive the routine. Callers keep it
// in their own frame and yield this at once.
template <class T>
Routine MasterDataLoader::coLoad(R::Address address, bool caching, AssetPtr<T>* loaded) {
    // Only the asynchronous branch pauses. The other one runs straight through, which lets the
    // whole load be driven without a frame loop.
    if (_isAsync) {
        const ResourceResultOf<T> request = R::loadAsync<T>(address, caching);
        // The result may be read only after this wait.
        co_yield request;
        *loaded = request.resource();
    } else {
        *loaded = R::load<T>(address, caching);
    }
}

// The callbacks are taken by value so that the routine owns them. The `init` methods return it
// unfinished, and a reference to their braced list would dangle by the time it resumed.
template <class Container>
Routine MasterDataLoader::loadMasterData(Table table, std::vector<Callback<Container>> callbacks) {
    AssetPtr<Container> container;
    co_yield coLoad(table, false, &container);
    if (!container) {
        // A missing `Table::Quest` is recorded and ends the run, whereas a missing `Table::Enemy`
        // just skips its builders.
        if (std::ranges::count(neededForSaves, table) > 0) _missingTable = table;
        co_return;
    }
    // The builders keep pointers to rows, and `container` itself is gone when this routine ends,
    // so it is stored before the first of them runs.
    _tables.assets.push_back(container);
    for (const auto& callback : callbacks) {
        callback(_tables, container->content());
        // There is one pause after each builder, the last included, so the six quest builders
        // pause six times.
        co_yield nextFrame;
    }
}

Routine MasterDataLoader::initLocaleData() {
    // The category's name is appended as it stands, so this path must already end with whatever
    // separates the two.
    const std::string root = R::getPath(Table::Locale).value();
    bool hasTexts = false;
    for (const LocaleCategory category : enumValues<LocaleCategory>()) {
        AssetPtr<LocaleMasterDataContainer> container;
        co_yield coLoad(root + std::string(enumName(category)), false, &container);
        // One absent category costs only its own texts. The table counts as missing when none of
        // them loads.
        if (!container) continue;
        hasTexts = true;
        for (const LocaleMasterData& row : container->content().elements) _tables.locale.set(category, row);
        co_yield nextFrame;
    }
    // The language's whole bundle is unreadable, and every screen would be blank.
    if (!hasTexts) _missingTable = Table::Locale;
}

Routine MasterDataLoader::initSystemData() {
    return loadMasterData<SystemMasterDataContainer>(Table::System, {buildSystem, buildCostumeLocales});
}

Routine MasterDataLoader::initHelpData() {
    return loadMasterData<NoticeMasterDataContainer>(Table::Notice, {buildHelps, buildStatusEffectLocales});
}

Routine MasterDataLoader::initPlayerData() {
    return loadMasterData<PlayerSpecMasterDataContainer>(Table::PlayerSpec, {buildPlayerSpec, buildPlayerComments});
}

Routine MasterDataLoader::initEnemyData() {
    return loadMasterData<EnemyMasterDataContainer>(Table::Enemy, {buildEnemies});
}

Routine MasterDataLoader::initPresentData() {
    return loadMasterData<PresentMasterDataContainer>(Table::Present, {buildPresents});
}

Routine MasterDataLoader::initQuestData() {
    // Missions, rounds and encounters are stored inside a `QuestData`, so the quests are built
    // before them.
    return loadMasterData<QuestMasterDataContainer>(
        Table::Quest, {buildDungeons, buildQuests, buildMissions, buildRounds, buildEncounters, buildMissionDescs});
}

// Having two tables makes this a routine of its own, where one-table steps pass on that of
// `loadMasterData`. A seamless event is stored in its `QuestData`, so the quest step has to come
// first.
Routine MasterDataLoader::initEventData() {
    co_yield loadMasterData<EventCharacterMasterDataContainer>(Table::EventCharacter, {buildEventCharacters});
    co_yield loadMasterData<QuestEventMasterDataContainer>(Table::QuestEvent, {buildEvents, buildSeamlessEvents});
}

Routine MasterDataLoader::initMagicData() {
    // This method is a plain function, so the preparation happens as soon as it is called, before
    // the table is requested and even if that table then fails to load.
    prepareMagics(_tables);
    return loadMasterData<MagicSpecMasterDataContainer>(Table::MagicSpec, {buildMagics});
}

Routine MasterDataLoader::initTarotData() {
    return loadMasterData<TarotMasterDataContainer>(
        Table::Tarot, {buildTarotSystem, buildTarots, buildTarotSpecs, buildTarotSpecLocales});
}

Routine MasterDataLoader::initProgressData() {
    return loadMasterData<ProgressMasterDataContainer>(
        Table::Progress, {buildProgressEvents, buildTutorialConversation, buildConversations, buildFortuneLocales});
}

Routine MasterDataLoader::initEndingData() {
    return loadMasterData<EndingMasterDataContainer>(Table::Ending, {buildEnding});
}

Routine MasterDataLoader::initIAPData() {
    return loadMasterData<IAPMasterDataContainer>(Table::IAP, {buildMedals});
}

Routine MasterDataLoader::initMiscData() {
    return loadMasterData<CharacterDifferenceMasterDataContainer>(Table::CharacterDifference,
                                                                  {buildCharacterDifference});
}

}  // namespace vesper
