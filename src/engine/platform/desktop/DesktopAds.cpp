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
    const bool isOver = progress() >= 1;
    if (!isShowing() || !(isOver || _skipped)) return;
    std::exchange(_onResult, nullptr)(isOver ? AdResult::Finished : AdResult::Skipped);
}

}  // namespace vesper
