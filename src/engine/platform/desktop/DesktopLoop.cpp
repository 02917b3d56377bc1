#include "engine/platform/desktop/DesktopLoop.h"

#include "engine/audio/Mixer.h"
#include "engine/platform/desktop/DesktopPlatform.h"
#include "engine/platform/desktop/SystemTexts.h"
#include "engine/render/Renderer.h"

namespace vesper {
namespace {

constexpr double videoFrameSeconds = 1.0 / 30;
/// While frames race to finish a load, drawing each of them would only slow it down.
constexpr double loadingShowSeconds = 1.0 / Engine::defaultFrameRate;
/// Before a scene sets a rate, the start-up builds its tables a step a frame between loads, and takes up to seven
/// frames to ask for the next. Waiting for each of them would add most of a second to the launch.
constexpr int startUpHandoverFrames = 8;
/// The fade that ends the start-up is seen to end only in the frames after its time; before a scene sets a rate,
/// shorter frames hand over to the first scene sooner. The fade itself keeps its time.
constexpr double startUpFrameSeconds = 1.0 / 60;

std::chrono::steady_clock::time_point now() {
    return std::chrono::steady_clock::now();
}

double secondsOf(std::chrono::duration<double> duration) {
    return duration.count();
}

std::chrono::steady_clock::duration durationOf(double seconds) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

DesktopLoop::DesktopLoop(DesktopPlatform& platform, Engine& engine)
    : _platform(platform), _engine(engine), _audio(engine.get<Mixer>()) {
    _engine.get<Renderer>().setOutput([this](const DrawList& list) { showFrame(list); },
                                      [this](const AssetPtr<Texture>& texture) { _backend.prepare(texture); });
    fitScreen();
}

DesktopLoop::~DesktopLoop() {
    _engine.get<Renderer>().setOutput(nullptr);
}

void DesktopLoop::run() {
    while (!_engine.quitRequested()) runFrame();
}

void DesktopLoop::runFrame() {
    awaitFrame();
    if (_engine.quitRequested()) return;
    fitScreen();
    _audio.update();
    const Time previous = std::exchange(_frameStart, now());
    _engine.step(secondsOf(_frameStart - previous));
    _lastFrameSeconds = secondsOf(now() - _frameStart);
    if (_platform.placementAds().isShowing()) playVideo();
}

void DesktopLoop::awaitFrame() {
    _framesSinceLoad = _engine.isLoading() ? 0 : std::min(_framesSinceLoad + 1, startUpHandoverFrames);
    const std::optional<int> rate = _engine.clock().targetFrameRate();
    const bool isStartingUp = !rate || *rate <= 0;
    // Behind a still screen, such as a cover, a load goes as fast as frames can take it even in a scene that sets a
    // rate, and what it brought is shown at once. A screen that moves keeps its rate.
    _isRacing = _engine.clock().frame() == 0 || _engine.frameInterval() == 0 || (_isStill && _framesSinceLoad == 0) ||
                (isStartingUp && _framesSinceLoad < startUpHandoverFrames);
    // Counting from when the last frame was due keeps late wake-ups from adding up. A stall is not made up for.
    const double interval = _isRacing || (_isStill && _framesSinceLoad == 1) ? 0
                            : isStartingUp ? std::min(_engine.frameInterval(), startUpFrameSeconds)
                                           : _engine.frameInterval();
    _frameDue = std::max(_frameDue + durationOf(interval), now());
    pumpEvents(_frameDue);
}

void DesktopLoop::pumpEvents(Time until) {
    while (!_engine.quitRequested()) {
        const std::optional<WindowEvent> event = _window.nextEvent(secondsOf(until - now()));
        if (!event) return;
        handle(*event);
    }
}

void DesktopLoop::handle(const WindowEvent& event) {
    switch (event.type) {
        case WindowEvent::Type::Quit: return _engine.requestQuit();
        case WindowEvent::Type::Exposed: return _backend.invalidate();
        case WindowEvent::Type::TexturesLost: return _backend.reset();
        default: return _platform.placementAds().isShowing() ? sendToVideo(event) : sendToGame(event);
    }
}

void DesktopLoop::sendToGame(const WindowEvent& event) {
    using Kind = InputEvent::Kind;
    const Vec2 vector(event.x, event.y);
    const auto point = [&](Kind kind) {
        _pointer = vector;
        _engine.input().push({kind, _pointer});
    };
    switch (event.type) {
        case WindowEvent::Type::PointerDown: return point(Kind::PointerDown);
        case WindowEvent::Type::PointerMove: return point(Kind::PointerMove);
        case WindowEvent::Type::PointerUp: return point(Kind::PointerUp);
        case WindowEvent::Type::Wheel: return _engine.input().push({Kind::Wheel, _pointer, vector});
        case WindowEvent::Type::Back: return _engine.input().push({Kind::BackKey, _pointer});
        default: return;
    }
}

void DesktopLoop::sendToVideo(const WindowEvent& event) {
    const bool pressesSkip = event.type == WindowEvent::Type::PointerDown &&
                             SystemOverlay::isOnSkipButton({event.x, event.y}, _engine.screenSize());
    if (pressesSkip || event.type == WindowEvent::Type::Back) _platform.placementAds().skip();
}

void DesktopLoop::fitScreen() {
    const ScreenSize size = _window.screenSize();
    _platform.device().setScreenSize(size);
    _engine.setScreenSize(Vec2(size.width, size.height));
}

void DesktopLoop::playVideo() {
    // The game would never hear of a release that happens during the video.
    if (_engine.input().pointerHeld()) _engine.input().push({InputEvent::Kind::PointerUp, Vec2(-1)});

    const PlaceholderVideo& video = _platform.placementAds();
    _audio.setPaused(true);
    for (DrawList list; !video.isOver() && !_engine.quitRequested();) {
        fitScreen();
        _overlay.drawVideoCard(list, SystemTexts::in(_platform.device().language()), video.progress());
        show(list);
        pumpEvents(now() + durationOf(videoFrameSeconds));
    }
    _audio.setPaused(false);
}

void DesktopLoop::showFrame(const DrawList& list) {
    const bool isRacing = _isRacing || _engine.frameInterval() == 0;
    if (isRacing && secondsOf(now() - _lastShown) < loadingShowSeconds) return;
    const std::string& toast = _platform.device().toast();
    if (toast.empty()) return show(list);
    DrawList withToast = list;
    _overlay.drawToast(withToast, toast);
    show(withToast);
}

void DesktopLoop::show(const DrawList& list) {
    if (!_window.isShown()) return _backend.invalidate();
    _window.setVSync(_platform.device().vSync());
    _isStill = !_backend.draw(list, _window.margin());
    if (!_isStill) {
        _window.present();
        ++_framesPresented;
    }
    _lastShown = now();
}

}  // namespace vesper
