/*
 * Ads for tests, which hold back results and messages until update, so that no callback runs
 * inside the call that asked for it.
 */
#include "engine/platform/testing/TestAds.h"

#include <utility>

namespace vesper {

void TestPlacementAds::show(const std::string& placement, std::function<void(AdResult)> onResult) {
    shownPlacements.push_back(placement);
    _onResult = std::move(onResult);
}

void TestPlacementAds::update() {
    if (!_onResult || !nextResult) return;
    const AdResult result = *nextResult;
    nextResult = AdResult::Finished;
    // Cleared before it is called, so the callback may show another video.
    std::exchange(_onResult, nullptr)(result);
}

void TestPluginAds::showRewarded() {
    calls.emplace_back("showRewarded");
    for (const std::string& message : messagesOnShow) post(message);
}

void TestPluginAds::update() {
    // Messages posted by the receiver wait for the next update.
    for (const std::string& message : std::exchange(_posted, {})) {
        if (_receiver) _receiver(message);
    }
}

}  // namespace vesper
