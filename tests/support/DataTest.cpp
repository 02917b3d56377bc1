/*
 * Gives tests a `DataManager` on small tables. `loadTables` keeps them, so that `restartGame` can
 * install them again on the new engine, whose clock also needs its source set afresh.
 */
#include "support/DataTest.h"

#include "GameTypes.h"

namespace vesper {

DataTest::DataTest(std::string_view assets) : EngineTest(registerGameTypes, assets) {}

DataManager& DataTest::loadTables(TestTables tables) {
    _tables = std::move(tables);
    // Reads `now` at each call, so `passSeconds` takes effect at once.
    engine().clock().setWallClock([this] { return now; });
    DataManager::destroy();
    installTables(_tables);
    return dataManager();
}

DataManager& DataTest::restartGame() {
    restartEngine();
    return loadTables(_tables);
}

void DataTest::setText(LocaleCategory category, std::string key, std::string text) {
    const_cast<LocaleData&>(dataManager().locale()).set(category, {std::move(key), std::move(text)});
}

void DataTest::complete(const std::string& questKey) {
    playData().questCompletions().update(questKey, true);
}

void DataTest::passSeconds(double seconds) {
    now += roundTo<int64_t>(seconds * Clock::ticksPerSecond);
}

}  // namespace vesper
