/*
 * Starts the real game from its first scene and follows it to the title. On the way it waits for
 * the splash, for a chosen language or for expansion files, and the cases hold back one of these
 * and check that the title waits too. Buttons on the title lead back through the loading, so those
 * cases reach the title twice.
 */
#include "GameTypes.h"
#include "app/scenes/GameSceneManager.h"
#include "app/scenes/TitleScene.h"
#include "assets/R.h"
#include "assets/locale/I18N.h"
#include "data/runtime/DataManager.h"
#include "engine/storage/Storage.h"
#include "support/EngineTest.h"
#include "support/Listening.h"
#include "ui/base/UIRoot.h"
#include "ui/dialogs/AbstractDialog.h"

namespace vesper {

namespace {

class StartUp : public EngineTest {
protected:
    StartUp() : EngineTest(registerGameTypes) {}

    void launch() {
        restartEngine();
        engine().world().loadScene(engine().get<Storage>().builtIn().load<SceneTemplate>(R::Scene::Init));
        step();
    }

    // Switches the launched game to expansion files. The info is set after `launch`, which
    // restarts the engine, and before the frames in which the files are looked for.
    void launchFromExpansionFiles() {
        launch();
        const auto info = std::make_shared<AppInfo>();
        ASSERT_TRUE(parseRecord(R"({"android": {"useExtensionFiles": true}})", *info));
        AppInfo::setInfo(info);
    }

    static Ref<TitleScene> title() { return engine().world().findComponent<TitleScene>(); }

    // Initialization comes before the title takes input, hence the 20 extra frames.
    bool reachesTitle() {
        const bool initialized = stepUntil([] { return title() && title()->isInitialized(); });
        step(20);
        return initialized && title()->checkInteractable();
    }

    // Waits until the old title is gone; otherwise a following `reachesTitle` could find that one
    // and succeed too early.
    void leaveTitleBy(void (TitleScene::*button)()) {
        ((*title()).*button)();
        ASSERT_TRUE(stepUntil([] { return !title(); }));
    }

    static std::string sampleText() { return LocaleData::current().getTextOrEmpty("Service", "ads/error/title"); }
};

TEST_F(StartUp, ReachesTheTitleWithItsMusicOnceTheSplashIsOver) {
    testPlatform.device().splashFinished = false;
    testPlatform.device().screen = {1501, 2668};
    launch();
    // The large screen is halved within the first frame: 2668 becomes 1334, and 1501 becomes 750
    // with the fraction dropped.
    EXPECT_EQ(testPlatform.device().screen, (ScreenSize{750, 1334}));
    step(100);
    EXPECT_FALSE(title());

    testPlatform.device().splashFinished = true;
    ASSERT_TRUE(reachesTitle());
    EXPECT_FALSE(testPlatform.device().vSync);
    EXPECT_GT(peakOf(listen(40'000)), 0);
    EXPECT_FALSE(testPlatform.preferences().hasKey("LastOSVersioin"));
}

TEST_F(StartUp, LoadsHardlyWaitForFrames) {
    launch();
    double waited = 0;
    ASSERT_TRUE(stepUntil([&] {
        // Adds up the engine's own frame times, so the result does not depend on the speed of the
        // machine. Loads that each waited for a frame would push it up.
        waited += engine().frameInterval();
        return static_cast<bool>(title());
    }));
    EXPECT_LT(waited, 1.0);
}

TEST_F(StartUp, TheCacheButtonEmptiesTheCacheAndComesBack) {
    const std::string cached = *testPlatform.files().directory(AppDirectory::Cache) + "/old";
    testPlatform.files().write(cached, "old");
    launch();
    ASSERT_TRUE(reachesTitle());
    // An ordinary start leaves the cache alone, so its removal below is due to the button.
    EXPECT_TRUE(testPlatform.files().isFile(cached));

    leaveTitleBy(&TitleScene::onClickClearCache);
    ASSERT_TRUE(reachesTitle());
    EXPECT_FALSE(testPlatform.files().isFile(cached));
    // Clearing the cache also records the system version, which an ordinary start does not.
    EXPECT_EQ(InitScene::lastOsVersion(), testPlatform.device().sdk);
}

TEST_F(StartUp, NothingIsLoadedUntilTheLanguageIsChosen) {
    launch();
    ASSERT_TRUE(reachesTitle());
    const std::string english = sampleText();

    leaveTitleBy(&TitleScene::onClickLanguages);
    step(100);
    // After 100 frames the game data still does not exist, because the open dialog holds the
    // loading back. Closing it lets the game go on in the new language.
    EXPECT_FALSE(DataManager::rawInstance());
    const Ref<AbstractUIRoot> root = GameSceneManager::instance()->currentScene()->uiRoot();
    ASSERT_TRUE(root->hasDialogs());

    I18N::setApplicationLanguage(LanguageType::Japanese);
    root->closeAllDialogs();
    ASSERT_TRUE(reachesTitle());
    EXPECT_NE(sampleText(), english);
}

TEST_F(StartUp, ExpansionFilesAreFetchedOrTheGameQuits) {
    TestDevice& device = testPlatform.device();
    device.expansion.folderPath = "/obb";
    launchFromExpansionFiles();
    // No main file ever appears here. The failure toast comes first and the quit follows within 20
    // more frames, which leaves time to read it.
    step(70);
    EXPECT_EQ(device.toasts.at(0).text, "Failed to download resources");
    EXPECT_FALSE(engine().quitRequested());
    step(20);
    EXPECT_TRUE(engine().quitRequested());
    EXPECT_FALSE(DataManager::rawInstance());

    launchFromExpansionFiles();
    step(50);
    // The file arrives after 50 frames, before the game gives up, and its content path another 50
    // frames later. The game waits for both.
    device.expansion.hasMain = true;
    step(50);
    device.contentPath = "/obb/main.obb";
    EXPECT_TRUE(reachesTitle());
    // One fetch for each of the two launches: waiting does not start another.
    EXPECT_EQ(device.expansion.fetchCount, 2);
}

}  // namespace

}  // namespace vesper
