/*
 * Checks where a player is sent when a game scene starts, and which quests are reported. Each case
 * loads an empty scene under a chosen name, sets the player's progress and runs the start logic.
 * The destination is then read from the scene manager as the requested next scene, without that
 * scene being loaded.
 */
#include "GameTypes.h"
#include "app/scenes/AbstractGameScene.h"
#include "app/scenes/GameSceneManager.h"
#include "app/services/AnalyticsUtil.h"
#include "assets/R.h"
#include "data/runtime/DataManager.h"
#include "support/EngineTest.h"

namespace vesper {

namespace {

// How far the player has come; each stage includes the ones before it.
enum class Player { New, PastOpening, PastTutorial };

class StartRouting : public EngineTest {
protected:
    StartRouting() : EngineTest(registerGameTypes) {}

    static const std::string& openingKey() { return dataManager().openingQuest()->key(); }

    // Restarts the engine so that no request or progress is left from the case before. The scene
    // is a single object without components, since the routing goes by its name. Progress is set
    // after the step, once the scene has been loaded.
    void begin(const std::string& sceneName, Player player) {
        restartEngine();
        const auto scene = std::make_shared<SceneTemplate>(std::make_unique<Object>(sceneName));
        scene->setName(sceneName);
        engine().world().loadScene(scene);
        step();
        playData().questCompletions().update(openingKey(), player != Player::New);
        playData().tutorial().finished = player == Player::PastTutorial;
    }

    // Leaves the data of an unfinished run behind, with nothing but its quest set.
    static void interrupt(const std::string& questKey) {
        dataManager().setDungeonPlayData(std::make_shared<DungeonPlayData>());
        dataManager().dungeonPlayData()->setQuestKey(questKey);
    }

    /// Empty when the player stays.
    static std::string destination() {
        // A bare scene object is enough to run the start logic, which leaves its decision with the
        // manager.
        AbstractGameScene().processOnStartGame(false);
        return GameSceneManager::instance()->nextName().value_or("");
    }
};

TEST_F(StartRouting, ANewPlayerIsLedThroughTheOpeningAndTheTutorial) {
    const struct {
        const char* scene;
        Player player;
        const char* destination;
    } cases[] = {
        {"Title", Player::New, ""},
        {"Title", Player::PastOpening, R::Scene::WorldMap},
        {"Title", Player::PastTutorial, ""},
        {"Home", Player::New, R::Scene::Dungeon},
        {"Home", Player::PastOpening, ""},
        {"WorldMap", Player::New, R::Scene::Dungeon},
        {"WorldMap", Player::PastOpening, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} in {}", enumName(c.player), c.scene));
        begin(c.scene, c.player);
        EXPECT_EQ(destination(), c.destination);
        // Being led into the dungeon is what makes the data no longer new. The line above has
        // already run the routing, so the order in which these two arguments are evaluated does
        // not matter.
        EXPECT_EQ(playData().isNewData(), destination() != R::Scene::Dungeon);
    }
}

TEST_F(StartRouting, ARunIsResumedUnlessItsQuestIsGone) {
    begin("Title", Player::PastTutorial);
    interrupt("NoSuchQuest");
    EXPECT_EQ(destination(), "");
    // A run whose quest is unknown is thrown away, so it is not tried again at the next start. A
    // run that can be resumed keeps its data.
    EXPECT_EQ(dataManager().dungeonPlayData(), nullptr);

    interrupt(openingKey());
    EXPECT_EQ(destination(), R::Scene::Dungeon);
    EXPECT_NE(dataManager().dungeonPlayData(), nullptr);
}

TEST_F(StartRouting, OnlyKnownQuestsAreReported) {
    AnalyticsUtil::Quest_FirstCompleted("NoSuchQuest");
    AnalyticsUtil::Quest_FirstCompleted(openingKey());
    // The unknown quest leaves no event, and stopping here keeps the next line from reading an
    // empty list.
    ASSERT_EQ(testPlatform.analytics().events.size(), 1U);
    EXPECT_EQ(testPlatform.analytics().events[0].parameters.at("quest"), AnalyticsValue("Quest:" + openingKey()));
}

}  // namespace

}  // namespace vesper
