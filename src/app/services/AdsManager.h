#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vesper {

/// Rewarded videos from whichever of two networks has one ready. It keeps the state of the video in progress and
/// counts the rewards. Screens go through `SceneExtension::showRewardedAd`.
class AdsManager final : public Component {
public:
    enum class ServiceType { Invalid, EngineAds, AppLovin };
    enum class eRewardedAdStatus { Wait, Showing };

    static constexpr const char* PrefsKey = "LastAdsServiceType";

    /// Makes the manager, which lives from then on, unless it exists.
    static void Initialize();

    /// Starts a video after `delay` seconds of scaled time. False when none can be shown.
    static bool ShowRewardedAd(float delay);
    static bool ShowRewardedAd(ServiceType type, float delay);
    static bool IsEndRewardedAd();

    static int GetRewardedAdReceivedCount();
    static void ResetRewardedAdReceivedCount();

    static ServiceType GetNextPreferedType(ServiceType lastType);
    static ServiceType ParseType(std::string_view key);
    static ServiceType LastService();
    static void setLastService(ServiceType type);

    void onAppLovinEventReceived(const std::string& message);

private:
    /// What the manager and its adaptors share.
    struct State {
        Ref<AdsManager> instance;
        eRewardedAdStatus status = eRewardedAdStatus::Wait;
        int receivedCount = 0;
        /// Runs every frame while a video is showing.
        void (*updateAction)() = nullptr;
        ServiceType lastType = ServiceType::Invalid;
    };

    /// The plug-in, which reports by messages. One whose end is not reported in time is cancelled.
    class AppLovinAdaptor {
    public:
        static constexpr float DurationToCancel = 2.0f;

        static void initialize(Ref<AdsManager> receiver);
        static bool ShowRewardedAd(float delay);
        static void updateCancelTimer();
        static void onEventReceived(const std::string& message);

    private:
        static void apply();
        static void cancel();
    };

    /// The service that shows a placement and reports one result.
    class EngineAdsAdaptor {
    public:
        static constexpr const char* zoneId = "rewardedVideo";

        static bool ShowRewardedAd(float delay);
    };

    static State& state();
    static bool ShowRewardedAdDelayed(bool (*isReady)(), void (*action)(), float delay);
    static void DelayedAction(std::function<void()> action, float delay);

    void onWake() override;
    void onUpdate() override;
};

}  // namespace vesper
