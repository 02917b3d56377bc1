/*
 * Brings the data service up and keeps the player's save. Loading is one routine, `initialize()`,
 * which fills the tables, then loads or creates the player, and only then sets `_initialized`.
 * `initializeLazily()` raises a flag on the engine that makes `onWake()` leave this routine to
 * `onStart()`, which spreads it over frames; without the flag, `onWake()` runs it to its end.
 * `save()` and `load()` treat the player and the run in progress as a pair.
 */
#include "data/runtime/DataManager.h"

#include "app/services/AdsManager.h"
#include "app/services/AnalyticsUtil.h"
#include "app/services/AndroidUtil.h"
#include "data/runtime/MasterDataLoader.h"
#include "data/save/SaveDataUtil.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "news/InfoManager.h"

#include <cmath>

namespace vesper {
namespace {

struct Mode {
    /// The service that wakes next leaves its loading to a routine.
    bool useLazyInitializing = false;
};

// Polls once a frame, and also ends when the reference turns null, so a waiter does not outlast
// the service.
Routine coWaitFor(Ref<DataManager> manager) {
    while (manager && !manager->initialized()) co_yield nextFrame;
}

}  // namespace

DataManager& dataManager() {
    const Ref<DataManager> registered = DataManager::rawInstance();
    return registered ? *registered : *DataManager::instance();
}

PlayData& playData() {
    return dataManager().playData();
}

Routine DataManager::initializeLazily() {
    // Set before `instance()` below makes the service, since `onWake()` reads it. With a service
    // already there, the flag could linger and affect the next one.
    if (!rawInstance()) engine().get<Mode>().useLazyInitializing = true;
    return coWaitFor(instance());
}

Routine DataManager::waitForInitialize() {
    return coWaitFor(this);
}

void DataManager::onWake() {
    SingletonComponent::onWake();
    if (engine().get<Mode>().useLazyInitializing) return;

    // Stepped by hand to the end, so the data is ready, or the engine failed, when the first
    // access returns.
    Routine loading = initialize(false);
    while (loading.step()) continue;
}

void DataManager::onStart() {
    engine().get<Mode>().useLazyInitializing = false;
    if (_initialized) {
        // The title scene, which usually starts these, may have been passed over.
        initializeAds();
        InfoManager::getInstance();
    } else if (!engine().failure()) {
        // A load that already failed in `onWake()` is not tried again.
        startRoutine(initialize(true));
    }
}

Routine DataManager::initialize(bool isAsync) {
    _initialized = false;
    _tables = {};
    MasterDataLoader loader(_tables, isAsync);
    co_yield loader.run();
    // Leaves before the save is opened, so `_initialized` stays false and no player is made.
    if (const std::optional<R::MasterData> missing = loader.missingTable()) {
        engine().fail(fmt::format(
            "The {} table is missing or damaged. Please install the game again; your save has not been touched.",
            enumName(*missing)));
        co_return;
    }
    if (!loadOrCreatePlayer()) co_return;

    cleanResources();
    _initialized = true;
    logInfo("[DataManager] initialized.");
}

// An unreadable player is set aside and replaced by a new one. A `FileError` makes no new player,
// because a later save of it could overwrite a file that was merely locked or unreachable.
bool DataManager::loadOrCreatePlayer() {
    try {
        if (load(0)) return true;
        SaveDataUtil::setDamagedAside(0);
    } catch (const FileError& error) {
        engine().fail(fmt::format("Your save cannot be opened. {}", error.what()));
        return false;
    }
    initPlayData();
    return true;
}

void DataManager::initializeAds() {
    AdsManager::Initialize();
}

void DataManager::cleanResources() {
    // There is nothing to collect: an asset is freed with its last user.
    logInfo("[DataManager] clean resources.");
}

PlayData& DataManager::playData() const {
    if (!_playData) throw std::logic_error("The player has not been loaded yet");
    return *_playData;
}

bool DataManager::save(uint32_t index) {
    PlayStats& stats = playData().stats();
    // Copied before `onBeforeSave()`, so that a total updated there can be compared with the
    // earlier one.
    const float lastPlayTime = stats.lastTotalPlayTime();
    _playData->onBeforeSave();

    bool saved = true;
    try {
        SaveDataUtil::save({_playData, _dungeonPlayData}, index);
    } catch (const FileError& error) {
        logWarning("[DataManager] Failed to save: {}", error.what());
        AndroidUtil::showToast(locale().getText(LocaleCategory::Information, "toast/SaveFailed", error.what()), true);
        saved = false;
    }
    analysisPlayTime(lastPlayTime, stats.lastTotalPlayTime());
    return saved;
}

bool DataManager::load(uint32_t index) {
    SaveData data = SaveDataUtil::load(index);
    // Returns before either member is assigned, so the current player and run survive a failed
    // load.
    if (!data.playData) return false;
    _playData = std::move(data.playData);
    _dungeonPlayData = std::move(data.dungeonPlayData);
    return true;
}

// The new player exists only in memory until the next `save()`.
void DataManager::deleteSaveData() {
    SaveDataUtil::deleteSlot(0);
    initPlayData();
}

// References taken earlier from `playData()` belong to the replaced player and must not be kept.
void DataManager::initPlayData() {
    _playData = std::make_shared<PlayData>(true);
    _dungeonPlayData = nullptr;
    logInfo("[DataManager] initialized: PlayData");
}

// Rounds the earlier total up and the current one down. From 3000 s to 7500 s that is 0.83 to 1
// and 2.08 to 2, so hours 1 and 2 are reported.
void DataManager::analysisPlayTime(float lastPlayTime, float currentPlayTime) {
    constexpr float hoursPerSecond = 1.f / 3600;
    const int first = saturate<int>(std::ceil(lastPlayTime * hoursPerSecond));
    const int last = saturate<int>(std::floor(currentPlayTime * hoursPerSecond));
    if (first < 1) return;
    // The counter is wider than `last`, which may be saturated at the largest int; an int would
    // overflow on the final increment.
    for (int64_t hours = first; hours <= last; ++hours) AnalyticsUtil::PlayTime_Total(static_cast<int>(hours));
}

// Needs the rows in ascending `baseLevel`. With base levels 1, 5 and 10, level 7 finds 10 as the
// first above and steps back to 5; level 0 has nothing to step back to.
const MagicLikabilityLevelMasterData* DataManager::getLikabilityLevelData(uint32_t level) const {
    const auto& rows = _tables.magicLikabilityLevels;
    const auto above = std::ranges::upper_bound(rows, level, {}, &MagicLikabilityLevelMasterData::baseLevel);
    return above == rows.begin() ? nullptr : *std::prev(above);
}

uint32_t DataManager::getMaxLikabilityPoint(uint32_t level) const {
    const MagicLikabilityLevelMasterData* row = getLikabilityLevelData(level);
    return row ? row->maxPoint : 0;
}

}  // namespace vesper
