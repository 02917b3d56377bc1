/*
 * Connects the ads manager to two video services. Both adaptors give `ShowRewardedAdDelayed` a
 * readiness check and a show call, and later end the video by putting the shared status back to
 * `Wait`. The plug-in approves a reward and hides the video in separate messages, so the amount
 * gathers in `PluginVideo` until the video is hidden. The placement service answers through one
 * callback, which does both at once.
 */
#include "app/services/AdsManager.h"
#include "app/util/StringExtension.h"
#include "engine/core/Log.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"

#include <charconv>

namespace vesper {

namespace {

struct PluginVideo {
    // Runs from the request, so the delay before the video counts too.
    float elapsedTime = 0;
    /// Approved by the plug-in and not yet counted.
    double totalAmount = 0;
};

PluginVideo& pluginVideo() {
    return engine().get<PluginVideo>();
}

// The whole text must be a number: "2.5" is read, while "2.5x" and an empty text are not.
// `from_chars` also accepts "inf" and "nan", hence the check for a finite value.
std::optional<double> parseAmount(const std::string& text) {
    double amount = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, amount);
    if (error != std::errc() || end != last || !std::isfinite(amount)) return std::nullopt;
    return amount;
}

}  // namespace

void AdsManager::AppLovinAdaptor::initialize(Ref<AdsManager> receiver) {
    PluginAds& plugin = platform().pluginAds();
    plugin.initialize();
    plugin.setReceiver([receiver](const std::string& message) {
        if (receiver) receiver->onAppLovinEventReceived(message);
    });
    plugin.loadRewarded();
}

bool AdsManager::AppLovinAdaptor::ShowRewardedAd(float delay) {
    pluginVideo().elapsedTime = 0;
    return ShowRewardedAdDelayed([] { return platform().pluginAds().isRewardedReady(); },
                                 [] { platform().pluginAds().showRewarded(); }, delay);
}

// No frames run while the video covers the game, so only the time before and after it counts.
void AdsManager::AppLovinAdaptor::updateCancelTimer() {
    pluginVideo().elapsedTime += engine().clock().delta();
    if (pluginVideo().elapsedTime <= DurationToCancel) return;

    cancel();
    // Rewards counted earlier and not yet collected go as well.
    ResetRewardedAdReceivedCount();
    state().status = eRewardedAdStatus::Wait;
}

// The plug-in also reports loads, clicks and the video's progress, none of which matter to the game.
void AdsManager::AppLovinAdaptor::onEventReceived(const std::string& message) {
    const std::vector<std::string> parts = StringExtension::Split(message, {"|"});
    const std::string& event = parts.front();
    if (event == "HIDDENINTER") {
        state().status = eRewardedAdStatus::Wait;
        platform().pluginAds().preloadInterstitial();
    } else if (event == "HIDDENREWARDED") {
        // Counted before the status changes, so code that sees the video ended already finds its
        // reward.
        apply();
        state().status = eRewardedAdStatus::Wait;
        platform().pluginAds().loadRewarded();
    } else if (event == "USERCLOSEDEARLY") {
        // Only the amount is dropped. The status stays `Showing` until the hidden message or the
        // timer ends it.
        cancel();
    } else if (event == "REWARDAPPROVEDINFO") {
        const std::optional<double> amount = parts.size() > 1 ? parseAmount(parts[1]) : std::nullopt;
        if (!amount) return logError("The reward has no readable amount: {}", message);
        pluginVideo().totalAmount += *amount;
    }
}

void AdsManager::AppLovinAdaptor::apply() {
    // Taking the total leaves zero behind, so a repeated hidden message adds nothing. With a count
    // of 1, an amount of 2 makes 3.
    const double amount = std::exchange(pluginVideo().totalAmount, 0);
    if (amount > 0) state().receivedCount = saturate<int>(state().receivedCount + amount);
}

void AdsManager::AppLovinAdaptor::cancel() {
    pluginVideo().totalAmount = 0;
}

bool AdsManager::EngineAdsAdaptor::ShowRewardedAd(float delay) {
    // Static, so the lambda that shows the video needs no capture and still converts to a plain
    // function pointer.
    static constexpr auto callbackShowResult = [](AdResult result) {
        switch (result) {
            case AdResult::Failed: logError("The video could not be shown."); break;
            case AdResult::Skipped: logInfo("The video was skipped."); break;
            case AdResult::Finished:
                logInfo("The video was watched to its end.");
                ++state().receivedCount;
                break;
        }
        // Every result ends the video; while the status is `Showing`, new requests are refused.
        state().status = eRewardedAdStatus::Wait;
    };
    return ShowRewardedAdDelayed([] { return platform().placementAds().isReady(zoneId); },
                                 [] { platform().placementAds().show(zoneId, callbackShowResult); }, delay);
}

}  // namespace vesper
