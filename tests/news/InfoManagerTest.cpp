/*
 * Runs the news manager against a local HTTP server whose recorded requests show what was fetched.
 * publish() sets the answers, run() restarts the engine and returns the requests made since, and
 * shown() joins the pages that the manager offers. Cached news outlasts a restart, so successive
 * runs in one test build on each other. The last suite needs no server: it fills the store itself
 * and looks at the read marks in the play data.
 */
#include "GameTypes.h"
#include "assets/locale/I18N.h"
#include "data/runtime/DataManager.h"
#include "news/InfoManager.h"
#include "news/NewsDocuments.h"
#include "support/DataTest.h"
#include "support/LoopbackServer.h"

namespace vesper {
namespace {

using Paths = std::vector<std::string>;

class InfoManagerTest : public EngineTest {
protected:
    // The server is a member, so it already exists when this body asks for its address.
    InfoManagerTest() : EngineTest(registerGameTypes) { testPlatform.settings().newsUrl = server->url("/"); }

    // The id has a space, # and ?, which must be escaped in the detail's path. The list starts
    // with a UTF-8 byte order mark, which has to be accepted.
    void publish(const char* version) {
        server->set("/list.json", LoopbackServer::answer("\xEF\xBB\xBF[" + newsItem("a #?", version) + "]"));
        server->set(detailPath, LoopbackServer::answer(newsItem("a #?", version)));
    }

    /// Starts the game again, lets `seconds` pass, and gives the requests of that run.
    Paths run(int seconds = 1) {
        // The server's requests add up over the whole test, so the earlier ones are counted here
        // and cut off below.
        const std::size_t earlier = server ? server->requests().size() : 0;
        restartEngine();
        InfoManager::getInstance();
        step(seconds * 20);
        const Paths all = server ? server->requests() : Paths();
        return {all.begin() + static_cast<std::ptrdiff_t>(earlier), all.end()};
    }

    static std::string shown() {
        std::string text;
        for (const auto& page : InfoManager::instance()->informations())
            text += page->title() + ":" + page->description();
        return text;
    }

    const std::string detailPath = "/brambleon/a%20%23%3F.json";
    std::optional<LoopbackServer> server{std::in_place};
};

TEST_F(InfoManagerTest, FetchesOnlyWhatChangedAndKeepsItWithoutTheServer) {
    publish("1");
    EXPECT_EQ(run(), (Paths{"/list.json", detailPath}));
    EXPECT_EQ(shown(), "a #?:v1");
    EXPECT_FALSE(DataManager::rawInstance());

    EXPECT_EQ(run(), Paths{"/list.json"});
    publish("2");
    EXPECT_EQ(run(), (Paths{"/list.json", detailPath}));
    server.reset();
    run(5);
    EXPECT_EQ(shown(), "a #?:v2");
}

TEST_F(InfoManagerTest, ABadListLeavesTheCachedNews) {
    publish("1");
    run();
    // Cutting three bytes takes only padding. The body that arrives is still a full empty array,
    // which would wipe the cached news if it were accepted.
    const std::string whole = LoopbackServer::answer("[]      ");
    // Each case pairs an answer with the requests expected in ten seconds. Four are a first try
    // and three retries; null arrives whole and is not asked for again.
    const std::pair<std::string, std::size_t> cases[] = {
        {LoopbackServer::answer("[]", 404), 4}, {LoopbackServer::answer("[]", 500), 4},
        {whole.substr(0, whole.size() - 3), 4}, {LoopbackServer::answer("[]" + std::string(2 << 20, ' ')), 4},
        {LoopbackServer::answer("null"), 1},
    };
    for (const auto& [answer, requests] : cases) {
        server->set("/list.json", answer);
        EXPECT_EQ(run(10).size(), requests) << answer.substr(0, 80);
        EXPECT_EQ(shown(), "a #?:v1");
    }
}

TEST_F(InfoManagerTest, RetriesAfterASecondThenAfterFiveMinutesAndWaitsForTheNetwork) {
    testPlatform.device().networkReachable = false;
    EXPECT_EQ(run(30).size(), 0u);
    testPlatform.device().networkReachable = true;

    std::vector<int> times;
    while (times.size() < 5 && engine().clock().time() < 400) {
        step();
        // New entries get the present time. After the request at 60 come three retries a second
        // apart, then one 300 seconds after the last: 63 + 300 = 363.
        times.resize(server->requests().size(), static_cast<int>(engine().clock().time()));
    }
    EXPECT_EQ(times, (std::vector{60, 61, 62, 63, 363}));
}

TEST_F(InfoManagerTest, ASilentServerHoldsUpNeitherFramesNorQuitting) {
    server->set("/list.json", LoopbackServer::silence);
    testPlatform.setWaitsForRequests(false);
    run(5);
    EXPECT_TRUE(testPlatform.http().busy());
    restartEngine();
    step();
    EXPECT_FALSE(testPlatform.http().busy());
}

TEST_F(InfoManagerTest, ADetailMayHaveAnotherVersionButNotAnotherId) {
    publish("1");
    server->set(detailPath, LoopbackServer::answer(newsItem("other")));
    run();
    EXPECT_EQ(shown(), "");

    server->set(detailPath, LoopbackServer::answer(newsItem("a #?", "7")));
    run();
    // The summary still says version 1 while the cached detail says 7, so the detail is fetched
    // again.
    EXPECT_EQ(run(), (Paths{"/list.json", detailPath}));
    EXPECT_EQ(shown(), "a #?:v7");
}

using ReadMarks = DataTest;

TEST_F(ReadMarks, ThoseOfItemsThatLeftTheListGoAndOthersAreSavedAtOnce) {
    InfoSet cached{InfoStore::stageList("[" + newsItem("a") + "," + newsItem("b") + "]").value()};
    for (const auto& summary : cached.summaryList)
        cached.setDetail(InfoStore::stageDetail(summary, newsItem(summary.id)));
    ASSERT_TRUE(InfoStore::swap({}, cached));
    StringHashSet& marks = loadTables().playData().readInformations();
    marks.add("brambleon/a");
    marks.add("brambleon/gone");

    const std::vector<InfomationDataPtr> pages = InfoManager::instance()->informations();
    EXPECT_FALSE(marks.contains("brambleon/gone"));
    EXPECT_FALSE(InfoManager::isUnread(*pages.at(0)));
    EXPECT_TRUE(InfoManager::isUnread(*pages.at(1)));
    InfoManager::markAsRead(*pages.at(1));
    // The test saves nothing itself, so the mark outlives the restart only if markAsRead() saved
    // it.
    EXPECT_TRUE(restartGame().playData().readInformations().contains("brambleon/b"));

    // The items have only English texts, so this language has nothing to show.
    I18N::setApplicationLanguage(LanguageType::ChineseSimplified);
    EXPECT_TRUE(InfoManager::instance()->informations().empty());
}

}  // namespace
}  // namespace vesper
