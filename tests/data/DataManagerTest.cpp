/*
 * Checks how the data service starts, what it does when a table is missing, and how saving reports
 * play time. Tests restart the engine, prepare tables in the resource cache and only then touch
 * the service, because its first use loads them.
 */
#include "assets/R.h"
#include "assets/loading/ResourceManager.h"
#include "data/save/SaveDataUtil.h"
#include "support/DataTest.h"

#include <gmock/gmock.h>

namespace vesper {
namespace {

class DataManagerTest : public DataTest {
protected:
    /// The next service finds something else where the table should be.
    void loadWithout(Table table) {
        // The order matters: an empty asset must sit in the cache under the table's path before
        // dataManager() starts the service.
        restartEngine();
        installTables({});
        ResourceManager::instance()->cache(*R::getPath(table), std::make_shared<TextAsset>());
        dataManager();
    }
};

TEST_F(DataManagerTest, TheGamesOwnTablesLoadOverManyFrames) {
    Routine first = DataManager::initializeLazily();
    const Ref<DataManager> data = DataManager::rawInstance();
    // A second lazy start while the first is running must keep the same instance, and ends at its
    // first step once that one is done.
    Routine second = DataManager::initializeLazily();
    EXPECT_EQ(DataManager::rawInstance().get(), data.get());

    step(20);
    EXPECT_FALSE(data->initialized());
    ASSERT_TRUE(stepUntil([&] { return !first.step(); }));
    EXPECT_FALSE(second.step());
    EXPECT_TRUE(playData().isNewData());
    EXPECT_NE(data->openingQuest()->name(), "");
}

TEST_F(DataManagerTest, AMissingTableThatSavesDependOnStopsTheStart) {
    for (const Table table : {Table::System, Table::PlayerSpec, Table::Present, Table::Quest}) {
        // The counter runs on across engine restarts, so the steps of writing the save are
        // measured apart; one step more would mean the save was touched.
        const int stepsBefore = testPlatform.files().stepCount();
        SaveDataUtil::writeText("save/PlayData.sav", "{}");
        const int stepsOfWriting = testPlatform.files().stepCount() - stepsBefore;
        loadWithout(table);
        EXPECT_THAT(engine().failure().value_or(""), testing::HasSubstr(std::string(enumName(table)) + " table"));
        EXPECT_FALSE(dataManager().initialized() || dataManager().hasPlayData());
        EXPECT_EQ(testPlatform.files().stepCount(), stepsBefore + stepsOfWriting) << "the save was read";
    }
    takeErrors();
}

TEST_F(DataManagerTest, AnyOtherMissingTableIsLeftEmpty) {
    for (const Table table : {Table::MagicSpec, Table::Tarot}) {
        loadWithout(table);
        EXPECT_TRUE(dataManager().initialized());
        EXPECT_EQ(playData().getMagic(MagicType::Meteor)->likabilityLevel(), 1);
    }
}

TEST_F(DataManagerTest, SavingReportsEachWholeHourCrossed) {
    loadTables();
    const auto hoursReportedAfter = [this](float seconds) {
        // One step of 0.25 s at four times the wanted scale passes exactly that many game seconds.
        // The totals are 5000, 11000 and 11100, so only the second save crosses hours, at 7200 and
        // 10800.
        engine().clock().setTimeScale(seconds * 4);
        step(1, 0.25);
        dataManager().save();
        return std::exchange(testPlatform.analytics().events, {}).size();
    };
    EXPECT_EQ(hoursReportedAfter(5000), 0);
    EXPECT_EQ(hoursReportedAfter(6000), 2);
    EXPECT_EQ(hoursReportedAfter(100), 0);
    EXPECT_EQ(restartGame().playData().stats().totalPlayTime(), 11100);
}

}  // namespace

}  // namespace vesper
