/*
 * Imitates a video ad with a timer: `show` keeps the callback, and `update` calls it once at the
 * end.
 */
#include "engine/platform/desktop/DesktopAds.h"

#include <algorithm>
#include <utility>

namespace vesper {

void PlaceholderVideo::show(const std::string& /*placement*/, std::function<void(AdResult)> onResult) {
    _onResult = std::move(onResult);
    _start = std::chrono::steady_clock::now();
    _skipped = false;
}

float PlaceholderVideo::progress() const {
    return std::min((std::chrono::steady_clock::now() - _start) / length, 1.0f);
}

void PlaceholderVideo::update() {
    if (!isShowing() || !isOver()) return;
    // The callback is taken out before it runs, so it can itself call `show`.
    std::exchange(_onResult, nullptr)(_skipped ? AdResult::Skipped : AdResult::Finished);
}

}  // namespace vesper
