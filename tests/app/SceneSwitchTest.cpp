/*
 * Drives the scene manager between two plain scenes and watches the overlay that covers a switch.
 * A switch blocks input and covers the screen, loads the scene, initializes it under the cover and
 * then uncovers it. The later cases use the same input block around links and rewarded videos, and
 * check that it is released again, even after a failure.
 */
#include "GameTypes.h"
#include "app/scenes/AbstractScene.h"
#include "app/scenes/GameSceneManager.h"
#include "app/scenes/SceneExtension.h"
#include "app/services/AdsManager.h"
#include "engine/widgets/pointer/PointerSystem.h"
#include "support/DamagedInstall.h"
#include "support/EngineTest.h"
#include "ui/effects/Overlay.h"

namespace vesper {

namespace {

constexpr const char* sceneA = "scenes:PlainA";
constexpr const char* sceneB = "scenes:PlainB";

class SceneSwitch : public EngineTest {
protected:
    // Each test starts on `sceneA`, uncovered and open to input. The switch skips its fade.
    SceneSwitch() : EngineTest(registerGameTypes, "test-assets") {
        manager().addNextScene(sceneA, nullptr, true);
        EXPECT_TRUE(arrivesAt(sceneA));
    }

    static GameSceneManager& manager() { return *GameSceneManager::instance(); }
    static AbstractScene& scene() { return *manager().currentScene(); }

    /// The plain scenes show nothing, so whatever takes a tap is an overlay.
    static bool isBlocked() { return static_cast<bool>(engine().get<PointerSystem>().hitTest({300, 300})); }
    // Alpha of the overlay: 1 hides the scene completely, 0 shows it.
    static float cover() { return manager().object().find("Overlay")->get<Overlay>()->screen()->currentColor().a; }

    // Arrival is more than being current: the scene must be initialized within 60 frames and,
    // after 20 more for the fade, be uncovered and take input.
    bool arrivesAt(const char* name) {
        const bool arrived = stepUntil([&] { return manager().isCurrentScene(name) && scene().isInitialized(); }, 60);
        step(20);
        return arrived && scene().checkInteractable() && !isBlocked() && cover() == 0;
    }

    size_t toastsAfterBackKey() {
        // Old toasts are cleared first, so the count belongs to this press alone.
        testPlatform.device().toasts.clear();
        engine().input().push({InputEvent::Kind::BackKey});
        step();
        return testPlatform.device().toasts.size();
    }
};

TEST_F(SceneSwitch, TheLastRequestWinsAndArrivesUnderCoverWithItsParameter) {
    const auto param = std::make_shared<AbstractSceneParam>();
    manager().addNextScene("scenes:NeverLoaded");
    manager().addNextScene(sceneB, param);
    // This names the scene that is already current, so it does not replace the request for
    // `sceneB`.
    manager().addNextScene(sceneA, std::make_shared<AbstractSceneParam>());
    step();
    EXPECT_TRUE(isBlocked() && !scene().checkInteractable());

    ASSERT_TRUE(stepUntil([] { return manager().isCurrentScene(sceneB); }));
    EXPECT_EQ(cover(), 1);
    EXPECT_EQ(scene().param(), param);
    // The scene is current and has its parameter before it initializes, still under full cover.
    EXPECT_FALSE(scene().isInitialized());
    EXPECT_TRUE(arrivesAt(sceneB));
}

TEST_F(SceneSwitch, AnImmediateSwitchCompletesOneThatIsWaiting) {
    manager().addNextScene(sceneB);
    ASSERT_TRUE(stepUntil([] { return manager().isCurrentScene(sceneB); }));
    // `sceneB` has become current, but its switch is not over. The immediate request must finish
    // that one too, or the cover and the input block would stay.
    manager().addNextScene(sceneA, nullptr, true);
    EXPECT_TRUE(arrivesAt(sceneA));
}

TEST_F(SceneSwitch, ASceneThatLeavesAtOnceStaysCovered) {
    manager().addNextScene(sceneB);
    ASSERT_TRUE(stepUntil([] { return manager().isCurrentScene(sceneB) && scene().isInitialized(); }));
    // Asked for as soon as `sceneB` is initialized, before its cover has had time to fade.
    manager().addNextScene(sceneA);
    ASSERT_TRUE(stepUntil([] { return manager().isCurrentScene(sceneA); }));
    EXPECT_EQ(cover(), 1);
    EXPECT_TRUE(arrivesAt(sceneA));
}

TEST_F(SceneSwitch, ASceneThatCannotBeLoadedStopsTheGame) {
    const DamagedInstall install(builtPath("test-assets"), "scenes");
    const struct {
        std::string assets, scene;
        bool skipFade;
    } cases[] = {
        {builtPath("test-assets"), "scenes:Missing", false},
        {builtPath("test-assets"), "Missing", false},
        {install.folder(), sceneB, false},
        {install.folder(), sceneB, true},
    };
    // Two names do not exist in a good install. The other two cases ask for a scene that loads
    // elsewhere in these tests, so there the damaged folder is the cause, with and without the
    // fade.
    for (const auto& c : cases) {
        testPlatform.settings().assetsFolder = c.assets;
        restartEngine();
        manager().addNextScene(c.scene, nullptr, c.skipFade);
        EXPECT_TRUE(stepUntil([] { return engine().failure().has_value(); }, 40)) << c.scene;
        EXPECT_FALSE(takeErrors().empty());
    }
}

TEST_F(SceneSwitch, ALinkOpensBehindAShortBlock) {
    SceneExtension::openUrl(scene(), "https://example.org/");
    // While input is blocked, the back key answers with a toast. After the link has opened, the
    // same press gives none.
    EXPECT_EQ(toastsAfterBackKey(), 1U);
    EXPECT_TRUE(isBlocked() && testPlatform.device().openedUrls.empty());

    step(60);
    EXPECT_EQ(testPlatform.device().openedUrls.size(), 1U);
    EXPECT_FALSE(isBlocked());
    EXPECT_EQ(toastsAfterBackKey(), 0U);
}

TEST_F(SceneSwitch, AVideoBlocksInputUntilItsRewardIsGiven) {
    AdsManager::Initialize();
    // Empty until the callback runs, which tells a reward of 0 from no call at all.
    std::optional<int> rewards;
    SceneExtension::showRewardedAd(scene(), [&](int count) {
        EXPECT_TRUE(isBlocked());
        rewards = count;
        return Routine();
    });
    step(60);
    EXPECT_EQ(rewards, 1);
    // The received count has been used up by the time the block ends, so the same video cannot pay
    // twice.
    EXPECT_EQ(AdsManager::GetRewardedAdReceivedCount(), 0);
    EXPECT_FALSE(isBlocked());
}

TEST_F(SceneSwitch, ARewardThatFailsStillReleasesInput) {
    AdsManager::Initialize();
    SceneExtension::showRewardedAd(scene(), [](int) -> Routine { throw std::runtime_error("no reward"); });
    step(60);
    // The exception is logged once and does not leave the frame loop, so the release of input
    // still follows.
    EXPECT_EQ(takeErrors().size(), 1U);
    EXPECT_FALSE(isBlocked());
    EXPECT_EQ(toastsAfterBackKey(), 0U);
}

}  // namespace

}  // namespace vesper
