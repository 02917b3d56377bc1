#pragma once

#include "engine/platform/desktop/AudioDevice.h"
#include "engine/platform/desktop/SystemOverlay.h"
#include "engine/platform/desktop/Window.h"
#include "engine/render/SdlBackend.h"

#include <chrono>

namespace vesper {

class DesktopPlatform;
class Engine;

/// Runs an engine in a window: paces its frames, feeds it the user's input, and shows and plays what it makes.
class DesktopLoop {
public:
    /// The platform and the engine must outlive the loop. Throws `std::runtime_error` when there is no display.
    DesktopLoop(DesktopPlatform& platform, Engine& engine);
    ~DesktopLoop();

    /// Returns once a quit has been asked for.
    void run();

private:
    using Time = std::chrono::steady_clock::time_point;

    /// Handles events until `seconds` after `start`.
    void pumpEvents(Time start, double seconds);
    void handle(const WindowEvent& event);
    void sendToGame(const WindowEvent& event);
    void sendToVideo(const WindowEvent& event);
    void fitScreen();
    void playVideo();
    void showFrame(const DrawList& list);
    void show(const DrawList& list);

    DesktopPlatform& _platform;
    Engine& _engine;
    Window _window;
    SdlBackend _backend{&_window.renderer()};
    AudioDevice _audio;
    SystemOverlay _overlay;
    Vec2 _pointer{-1};
    Time _lastShown;
};

}  // namespace vesper
