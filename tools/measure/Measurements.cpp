/*
 * Holds what the measurements share: a test for scene changes, a percentile, and a record of the
 * worst frame. `LongestFrame::add` drops frames that fall in a scene change, so loading counts
 * neither as a long frame nor in the totals.
 */
#include "measure/Measurements.h"

#include "app/scenes/GameSceneManager.h"
#include "engine/scene/World.h"
#include "measure/Process.h"

#include <fmt/core.h>

namespace vesper::measure {

bool isChangingScenes() {
    const Ref<GameSceneManager> scenes = GameSceneManager::rawInstance();
    const bool isStartingUp = !engine().clock().targetFrameRate();
    return isStartingUp || !scenes || scenes->isInSceneTransition() || engine().world().isLoadingScene();
}

// With 200 values and 99 percent this takes index 198 of the sorted copy. An empty list or 100
// percent makes `at` throw.
double percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values.at(values.size() * percent / 100);
}

void LongestFrame::add(double seconds) {
    if (isChangingScenes()) return;
    const double allowed = engine().frameInterval();
    ++_frames;
    if (seconds >= allowed) {
        ++_framesOver;
        fmt::print("frame {} took {:.1f} ms in {}\n", engine().clock().frame(), seconds * 1000,
                   engine().world().sceneName());
    }
    // Shares are compared, not times: 12 ms of 8 beats 20 ms of 16.
    if (seconds / allowed <= _seconds / _allowed) return;
    _seconds = seconds;
    _allowed = allowed;
}

void LongestFrame::print(const std::string& prefix) const {
    process::printFigure(prefix + "_longest", _seconds * 1000);
    process::printFigure(prefix + "_allowed", _allowed * 1000);
    process::printFigure(prefix + "_frames", _frames);
    process::printFigure(prefix + "_over", _framesOver);
}

}  // namespace vesper::measure
