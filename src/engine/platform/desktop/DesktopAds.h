#pragma once

#include "engine/platform/Ads.h"

#include <chrono>

namespace vesper {

/// The desktop's rewarded video: a card that the window shows for a few seconds in place of the game.
class PlaceholderVideo final : public PlacementAds {
public:
    static constexpr std::chrono::duration<float> length{4};

    bool isReady(const std::string& /*placement*/) const override { return true; }
    void show(const std::string& placement, std::function<void(AdResult)> onResult) override;

    bool isShowing() const { return static_cast<bool>(_onResult); }
    /// From 0 to 1.
    float progress() const;
    /// Does nothing once the video has run out.
    void skip() { _skipped = _skipped || !isOver(); }
    bool isOver() const { return _skipped || progress() >= 1; }

    /// Reports the result once the video has run out or was skipped.
    void update();

private:
    std::function<void(AdResult)> _onResult;
    std::chrono::steady_clock::time_point _start;
    bool _skipped = false;
};

/// The second network never has a video on the desktop, where the first always does.
class EmptyPluginAds final : public PluginAds {
public:
    void initialize() override {}
    void setReceiver(std::function<void(const std::string&)> /*receiver*/) override {}
    void loadRewarded() override {}
    void preloadInterstitial() override {}
    bool isRewardedReady() const override { return false; }
    void showRewarded() override {}
};

}  // namespace vesper
