/*
 * Runs the application object's per-frame work and the static services around it. Each update
 * feeds the frame rate and memory figures to `stats()` and then offers the back key to the newest
 * handler, while a separate routine counts frames as they end. The frame count and the handlers
 * live in engine-held state, not in the component, so reading or changing them does not create an
 * `App`; `start` does, because it needs a component to run the routine.
 */
#include "app/App.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"

namespace vesper {

namespace {

struct AppState {
    uint64_t frameCount = 0;
    std::vector<BackKeyAction> backKeyActions;
};

AppState& state() {
    return engine().get<AppState>();
}

ExpansionFiles& expansionFiles() {
    return platform().device().expansionFiles();
}

bool isFound(std::string_view which, const std::string& path) {
    logInfo("{} obb is {}.", which, path.empty() ? "not found" : "found");
    return !path.empty();
}

}  // namespace

uint64_t App::frameCount() {
    return state().frameCount;
}

RoutineHandle App::start(Routine routine, std::function<void()> callback) {
    const Ref<App> app = instance();
    // There is no instance once the application quits; the routine is then dropped, its callback
    // is not called, and the handle is empty.
    return app ? app->startCoroutine(std::move(routine), std::move(callback)) : RoutineHandle();
}

void App::addBackKeyAction(BackKeyAction action) {
    state().backKeyActions.push_back(std::move(action));
}

bool App::removeBackKeyAction(const BackKeyAction& action) {
    std::vector<BackKeyAction>& actions = state().backKeyActions;
    const auto found = std::ranges::find(actions, action);
    if (found == actions.end()) return false;
    actions.erase(found);
    return true;
}

bool App::isReadyForObb() {
    return platform().device().dataPath().ends_with(".obb");
}

bool App::existsObb(bool requirePatchObb) {
    return existsObb(expansionFiles().folder(), requirePatchObb);
}

bool App::existsObb(const std::string& expantionPath, bool requirePatchObb) {
    logInfo("Expantion file path: {}", expantionPath);
    // An empty folder or a missing main file settles the answer, so the patch file is looked for
    // only after the main one is found.
    if (expantionPath.empty() || !isFound("main", expansionFiles().mainFile(expantionPath))) return false;
    return !requirePatchObb || isFound("patch", expansionFiles().patchFile(expantionPath));
}

bool App::downloadObb(bool requirePatchObb) {
    const std::string folder = expansionFiles().folder();
    if (folder.empty() || existsObb(folder, requirePatchObb)) return false;
    logInfo("Start to download .obb files.");
    expansionFiles().fetch();
    return true;
}

void App::onWake() {
    SingletonComponent::onWake();
    Log::setOutputEnabled(false);
}

void App::onStart() {
    _fps.restart();
    startRoutine(coCountFrames());
}

void App::onUpdate() {
    _fps.countFrame(stats());
    measureMemory();
    dispatchBackKey();
}

Routine App::coCountFrames() {
    while (true) {
        co_yield endOfFrame;
        uint64_t& count = state().frameCount;
        // The lower bound matters on overflow: the largest count plus 1 wraps to 0, and `max`
        // makes that 1.
        count = std::max<uint64_t>(count + 1, 1);
    }
}

void App::measureMemory() {
    constexpr double mebibyte = 1 << 20;
    const MemoryUse use = platform().device().memoryUse();
    stats().setManagedMemory(static_cast<double>(use.heap) / mebibyte);
    stats().setEngineMemory(static_cast<double>(use.mapped) / mebibyte);
    // Adds the values set just above, so it must come last. Its peak is that of the sum: 50 + 100
    // followed by 40 + 120 gives 160, not 50 + 120.
    stats().setTotalMemory(stats().managedMemory() + stats().engineMemory());
}

void App::dispatchBackKey() {
    if (!engine().input().backKeyWentDown() || state().backKeyActions.empty()) return;
    // A copy, because the handler may add or remove handlers while it runs, which would invalidate
    // a reference into the vector. For the same reason it is afterwards removed by equality and
    // not by position.
    const BackKeyAction newest = state().backKeyActions.back();
    if (newest()) removeBackKeyAction(newest);
}

void App::FPSCounter::restart() {
    _lastTime = engine().clock().time();
    _frameCount = 0;
}

void App::FPSCounter::countFrame(Stats& stats) {
    ++_frameCount;
    const double elapsed = engine().clock().time() - _lastTime;
    // The interval is at least a second when the rate is worked out, so the division is never by
    // zero: 21 frames in 1.05 seconds give 20.
    if (elapsed < fpsUpdateInterval) return;

    stats.setFps(static_cast<float>(_frameCount / elapsed));
    restart();
}

}  // namespace vesper
