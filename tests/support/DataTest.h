#pragma once

#include "data/runtime/DataManager.h"
#include "support/EngineTest.h"
#include "support/TestTables.h"

namespace vesper {

/// An engine with a `DataManager` on the test's own small tables, the game's own texts, and a wall clock that moves
/// only when told to:
///
///     loadTables({{Table::Present, "presents: [{key: Bun, point: 10}]"}});
///     EXPECT_EQ(dataManager().presents().at("Bun").calcPoint(MagicType::Fire), 10);
class DataTest : public EngineTest {
protected:
    using Table = R::MasterData;

    explicit DataTest(std::string_view assets = "assets");

    /// Drops any earlier service, and loads these tables and then the save, or a new player.
    DataManager& loadTables(TestTables tables = {});
    /// Starts the game again on the same files, tables and wall clock.
    DataManager& restartGame();

    /// Until the tables are next loaded.
    static void setText(LocaleCategory category, std::string key, std::string text);
    static void complete(const std::string& questKey);
    void passSeconds(double seconds);

    /// The wall clock, in ticks.
    int64_t now = 639'000'000'000'000'000;

private:
    TestTables _tables;
};

}  // namespace vesper
