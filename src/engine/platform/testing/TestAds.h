#pragma once

#include "engine/platform/Ads.h"

#include <optional>
#include <vector>

namespace vesper {

/// Videos that are over by the next frame.
class TestPlacementAds final : public PlacementAds {
public:
    bool ready = true;
    /// How the next video ends; those after it are watched. With no value it goes on until one is set.
    std::optional<AdResult> nextResult = AdResult::Finished;
    std::vector<std::string> shownPlacements;

    bool isReady(const std::string& /*placement*/) const override { return ready; }
    void show(const std::string& placement, std::function<void(AdResult)> onResult) override;

    void update();

private:
    std::function<void(AdResult)> _onResult;
};

/// A plug-in that says whatever a test gives it to say.
class TestPluginAds final : public PluginAds {
public:
    bool ready = false;
    /// Posted whenever a video is shown.
    std::vector<std::string> messagesOnShow = {"DISPLAYEDREWARDED", "REWARDAPPROVEDINFO|1|reward", "HIDDENREWARDED"};
    /// The names of the operations called, in order.
    std::vector<std::string> calls;

    void initialize() override { calls.emplace_back("initialize"); }
    void setReceiver(std::function<void(const std::string&)> receiver) override { _receiver = std::move(receiver); }
    void loadRewarded() override { calls.emplace_back("loadRewarded"); }
    void preloadInterstitial() override { calls.emplace_back("preloadInterstitial"); }
    bool isRewardedReady() const override { return ready; }
    void showRewarded() override;

    /// The receiver gets it before the next frame.
    void post(std::string message) { _posted.push_back(std::move(message)); }
    void update();

private:
    std::function<void(const std::string&)> _receiver;
    std::vector<std::string> _posted;
};

}  // namespace vesper
