/*
 * Sets up one game on a platform and a clock that the playtest controls, and runs it frame by
 * frame. A log listener gathers errors in `_errors` while the game's code runs, and `checkTexts`
 * adds spilling texts to them. `throwIfTroubled` turns the list into one exception at points where
 * the engine is not in the middle of a frame. The progress is held by reference, so wall time and
 * the restart count carry over from one life to the next.
 */
#include "playtest/GameRun.h"

#include "GameTypes.h"
#include "Launch.h"
#include "app/scenes/AbstractScene.h"
#include "app/scenes/GameSceneManager.h"
#include "engine/core/Log.h"
#include "engine/platform/DateParser.h"
#include "engine/platform/desktop/DesktopLoop.h"
#include "engine/platform/desktop/DesktopPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "playtest/Screen.h"
#include "playtest/Supervisor.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace vesper {
namespace {

/// Every playtest begins at the same time, so that it repeats exactly.
const std::int64_t firstTicks = parseDateTime("2027-01-04 12:00");

/// Texts are looked at after every command, and this often during one.
constexpr std::uint64_t framesPerTextCheck = 5;

}  // namespace

GameRun::GameRun(const PlaytestOptions& options, PlaytestProgress& progress)
    : _options(options), _progress(progress), _platform(options.dataFolder) {
    _platform.settings() = completeSettings(
        {.assetsFolder = options.assetsFolder, .newsUrl = options.newsUrl, .verbose = options.verbose});
    _platform.device().systemLanguage = languageOfLocale(options.language);
    _platform.device().screen = options.size;
    Log::setOutputEnabled(false);
    Log::setVerbose(options.verbose);

    // The engine is given this registry, so the types go in before it is made and before the first
    // scene is asked for.
    registerGameTypes(_types);
    if (options.inWindow) {
        _desktop = std::make_unique<DesktopPlatform>(_platform.settings(), AppFolders::under(options.dataFolder));
    }
    _engine = std::make_unique<Engine>(_desktop ? static_cast<Platform&>(*_desktop) : _platform, _types);
    _engine->random().seed(seed());
    // Only the wall clock goes on across restarts; `seconds` starts again with the new engine.
    // With `wallSeconds` at 90, the game reads a minute and a half past the common start.
    _engine->clock().setWallClock(
        [&progress] { return firstTicks + roundTo<std::int64_t>(progress.wallSeconds * Clock::ticksPerSecond); });
    openFirstScene(options.scene);
    if (_desktop) _loop = std::make_unique<DesktopLoop>(*_desktop, *_engine);
    _logListener = Log::listeners().add([this](LogLevel level, std::string_view message) {
        // The game only warns of a failed load, and goes on without the asset.
        const bool isError = level == LogLevel::Error || message.starts_with("Failed to load: ");
        // Collected and not thrown, because the message arrives from deep within the game's own
        // code.
        if (isError && !isAllowed(message)) _errors.emplace_back(message);
    });
}

GameRun::~GameRun() {
    // The listener holds `this`, so it must go before the members do: the engine may still log
    // while it is being destroyed.
    Log::listeners().remove(_logListener);
}

void GameRun::step() {
    // Also true after `close`, when there is no engine left to run.
    if (hasQuit()) throw GameHasQuit();
    Supervisor::heartbeat();

    // Listeners hear of the frame before any error in it is thrown, so a failing frame is reported
    // to them too.
    _actionOnFrame(runFrame());
    throwIfTroubled();
    if (_engine->clock().frame() % framesPerTextCheck == 0) checkTexts();
}

double GameRun::runFrame() {
    if (_loop) {
        _loop->runFrame();
        return _loop->lastFrameSeconds();
    }
    const ScreenSize size = _platform.device().screen;
    // Set again for each frame, so a script can change the device's screen between two frames.
    _engine->setScreenSize(Vec2(size.width, size.height));
    // How long a load really takes depends on the machine. With 0 seconds for its frames, it
    // cannot shift the virtual time at which later things happen.
    const double seconds = _engine->isLoading() ? 0 : _engine->frameInterval();
    // Moved on before the step, so code in this frame already reads the new wall time.
    _progress.wallSeconds += seconds;
    const auto start = std::chrono::steady_clock::now();
    _engine->step(seconds);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double GameRun::seconds() const {
    return _engine->clock().realTime();
}

bool GameRun::hasQuit() const {
    return !_engine || _engine->quitRequested();
}

bool GameRun::takesInput() const {
    const World& world = _engine->world();
    const Ref<AbstractScene> scene = world.findComponent<AbstractScene>();
    const Ref<GameSceneManager> switcher = GameSceneManager::rawInstance();
    // A missing switcher or scene does not block input by itself.
    if (switcher && switcher->isCovered()) return false;
    // Not the scene's own override, which may also say no while one of its dialogs takes the input.
    return !world.isLoadingScene() && (!scene || scene->AbstractScene::checkInteractable());
}

std::uint64_t GameRun::seed() const {
    // Each restart adds one to both the upper and the lower 32 bits, so a life does not repeat the
    // random numbers of the one before. Seed 1 after one restart gives 0x1'0000'0002.
    return _options.seed + _progress.restarts * 0x1'0000'0001;
}

void GameRun::checkTexts() {
    for (std::string& spill : screen::spillingTexts()) {
        if (!isAllowed(spill)) _errors.push_back(std::move(spill));
    }
    throwIfTroubled();
}

std::string GameRun::screenshot(const std::string& name) {
    const std::filesystem::path file = std::filesystem::absolute(_options.outFolder) / (name + ".png");
    // The name may contain folders, as in "shop/open".
    std::filesystem::create_directories(file.parent_path());
    std::ofstream output(file, std::ios::binary);
    // Flushed here so that a failed write shows in the stream's state before it is tested.
    output << _engine->get<Renderer>().capture().encodePng() << std::flush;
    if (!output) throw PlaytestFailure("cannot write " + file.string());
    return file.lexically_normal();
}

void GameRun::close() {
    // The loop was built on the engine, so it goes first. The listener is still in place, and
    // errors logged during the shutdown are thrown at the end.
    _loop.reset();
    _engine.reset();
    _platform.preferences().save();
    throwIfTroubled();
}

void GameRun::restart() {
    // A game that has quit gets its shutdown and its saved preferences. Otherwise the process dies
    // as it stands, like an app that is killed.
    if (hasQuit()) close();
    Supervisor::dieAndRestart();
}

bool GameRun::isAllowed(std::string_view error) const {
    // Part of the message is enough. An empty allowed text would match every error.
    return std::ranges::any_of(_allowed, [error](const std::string& text) { return error.find(text) != error.npos; });
}

void GameRun::throwIfTroubled() {
    // Taking the list empties it, so the same errors are not thrown again by the next frame or by
    // `close`.
    if (!_errors.empty())
        throw PlaytestFailure(fmt::format("error: {}", fmt::join(std::exchange(_errors, {}), "\n  error: ")));
}

}  // namespace vesper
