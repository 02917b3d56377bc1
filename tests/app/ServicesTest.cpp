/*
 * Checks the services that reach outside the game: rewarded videos, Android calls and analytics. A
 * video is started, polled until it ends and then asked for its reward count, with a second
 * network standing in when the first is not ready. The test platform plays the part of the
 * networks and the device, and records what reaches them.
 */
#include "app/services/AdsManager.h"
#include "app/services/AnalyticsUtil.h"
#include "app/services/AndroidUtil.h"
#include "support/EngineTest.h"

namespace vesper {

namespace {

class Ads : public EngineTest {
protected:
    Ads() { AdsManager::Initialize(); }

    // Shows one video to its end and returns the rewards it gave. The count is reset first because
    // it would otherwise carry over from the last video. A second request is refused while one is
    // running.
    int watch() {
        AdsManager::ResetRewardedAdReceivedCount();
        EXPECT_TRUE(AdsManager::ShowRewardedAd(0.5f));
        EXPECT_FALSE(AdsManager::ShowRewardedAd(0.5f));
        EXPECT_TRUE(stepUntil(AdsManager::IsEndRewardedAd));
        return AdsManager::GetRewardedAdReceivedCount();
    }
};

TEST_F(Ads, OnlyAVideoWatchedToItsEndCounts) {
    EXPECT_EQ(watch(), 1);
    testPlatform.placementAds().nextResult = AdResult::Skipped;
    EXPECT_EQ(watch(), 0);
    testPlatform.placementAds().nextResult = AdResult::Failed;
    EXPECT_EQ(watch(), 0);
    // A skipped video is a normal outcome; of the three, just the failed one logs an error.
    EXPECT_EQ(takeErrors().size(), 1U);
    EXPECT_EQ(testPlatform.preferences().getString("LastAdsServiceType"), "EngineAds");
}

TEST_F(Ads, TheSecondNetworkStepsInAndReportsByMessages) {
    testPlatform.placementAds().ready = false;
    testPlatform.pluginAds().ready = true;
    const struct {
        std::vector<std::string> messages;
        int rewards;
    } cases[] = {
        {{"REWARDAPPROVEDINFO|1.5|a", "CLICKED", "REWARDAPPROVEDINFO|1|a", "HIDDENREWARDED"}, 2},
        {{"REWARDAPPROVEDINFO|1|a", "USERCLOSEDEARLY", "HIDDENREWARDED"}, 0},
        {{"REWARDAPPROVEDINFO|1|never hidden"}, 0},
        {{"REWARDAPPROVEDINFO|nan|a", "HIDDENREWARDED"}, 0},
    };
    // Approved amounts of 1.5 and 1 count as 2 rewards. Closing early cancels a reward already
    // approved, and an amount that is not a number gives none. Without the hidden message the
    // video still ends, but unrewarded.
    for (const auto& c : cases) {
        testPlatform.pluginAds().messagesOnShow = c.messages;
        EXPECT_EQ(watch(), c.rewards) << c.messages.front();
    }
    EXPECT_EQ(takeErrors().size(), 1U);
    EXPECT_EQ(testPlatform.preferences().getString("LastAdsServiceType"), "AppLovin");
}

TEST_F(Ads, NothingIsShownWithoutAReadyNetwork) {
    // Without a network connection the request is refused at once, whatever the ad networks
    // report.
    testPlatform.device().networkReachable = false;
    EXPECT_FALSE(AdsManager::ShowRewardedAd(0.5f));
    testPlatform.device().networkReachable = true;

    ASSERT_TRUE(AdsManager::ShowRewardedAd(0.5f));
    // The network drops out after the request was accepted. The video then ends without being
    // shown, so a caller that waits for the end is not left hanging.
    testPlatform.placementAds().ready = false;
    EXPECT_TRUE(stepUntil(AdsManager::IsEndRewardedAd));
    EXPECT_FALSE(AdsManager::ShowRewardedAd(0.5f));
    EXPECT_TRUE(testPlatform.placementAds().shownPlacements.empty());
}

using Phone = EngineTest;

TEST_F(Phone, TheSameToastIsNotRepeatedForTwoSeconds) {
    const auto& toasts = testPlatform.device().toasts;
    for (const char* text : {"A", "B", "", "A", "A"}) AndroidUtil::showToast(text);
    // 7 * 0.25 = 1.75 seconds is too early to repeat the text; one more step makes it 2 seconds,
    // and the toast appears.
    step(7, 0.25);
    AndroidUtil::showToast("A");
    EXPECT_EQ(toasts.size(), 3U);
    step(1, 0.25);
    AndroidUtil::showToast("A");
    EXPECT_EQ(toasts.size(), 4U);
}

TEST_F(Phone, JavaFailuresReachTheCallerExceptFromTheUiThread) {
    EXPECT_EQ(AndroidUtil::currentContext()->call<std::string>("getPackageName"), AndroidUtil::packageName());
    EXPECT_EQ(AndroidUtil::targetSdkVersion(), testPlatform.device().targetSdkLevel());
    JavaRef given;
    AndroidUtil::runOnUiThread([&](const JavaRef& context) { given = context; });
    EXPECT_EQ(given, AndroidUtil::appContext());
    // The application context is not an activity, so the cast fails with an error instead of
    // giving null.
    EXPECT_THROW(AndroidUtil::cast(given, "android.app.Activity"), JavaError);

    const auto fail = [](const JavaRef& activity) { activity->call("noSuchMethod"); };
    EXPECT_THROW(AndroidUtil::processActivity(fail), JavaError);
    // On the UI thread there is no caller to throw to, so the same failure ends up in the log.
    AndroidUtil::processActivity(fail, true);
    EXPECT_EQ(takeErrors().size(), 1U);
}

TEST_F(Phone, AnalyticsRefusesNonsenseAndAddsTheLanguage) {
    testPlatform.device().systemLanguage = LanguageType::Japanese;
    AnalyticsUtil::PlayTime_Total(0);
    AnalyticsUtil::Bed_TotalCount(0);
    AnalyticsUtil::Tarot_CountOnReady(-1);
    // Zero is a valid count here, while the two totals above refuse it. This is the one event that
    // gets through.
    AnalyticsUtil::Tarot_CountOnReady(0);

    const auto& events = testPlatform.analytics().events;
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].name, "Tarot/CountOnReady");
    EXPECT_EQ(events[0].parameters, (AnalyticsParameters{{"count", 0}, {"lang", "ja"}}));
}

}  // namespace

}  // namespace vesper
