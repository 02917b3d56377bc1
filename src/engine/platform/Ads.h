#pragma once

#include <functional>
#include <string>

namespace vesper {

enum class AdResult { Failed, Skipped, Finished };

/// The first rewarded-video network: it needs no set-up, shows a named placement and reports one result.
class PlacementAds {
public:
    virtual ~PlacementAds() = default;

    virtual bool isReady(const std::string& placement) const = 0;
    /// `onResult` is called between frames, never inside this call. No frames run while the video is showing.
    virtual void show(const std::string& placement, std::function<void(AdResult)> onResult) = 0;
};

/// The second network: a plug-in that loads its videos ahead and reports by messages such as "HIDDENREWARDED" and
/// "REWARDAPPROVEDINFO|1|coins".
class PluginAds {
public:
    virtual ~PluginAds() = default;

    virtual void initialize() = 0;
    /// `receiver` is called between frames.
    virtual void setReceiver(std::function<void(const std::string& message)> receiver) = 0;
    virtual void loadRewarded() = 0;
    virtual void preloadInterstitial() = 0;
    virtual bool isRewardedReady() const = 0;
    virtual void showRewarded() = 0;
};

}  // namespace vesper
