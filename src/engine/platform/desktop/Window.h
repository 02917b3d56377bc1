#pragma once

#include "engine/platform/Device.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace vesper {

/// Something the user did to the window.
struct WindowEvent {
    enum class Type { Quit, Exposed, TexturesLost, Back, PointerDown, PointerMove, PointerUp, Wheel };

    Type type;
    /// Pointer events: pixels from the bottom-left corner of the game's area. Wheel: notches, right and up.
    float x = 0;
    float y = 0;
};

/// A resizable portrait window and its renderer. The game gets all of it, or a centred column when it is wider than
/// 9:16. SIGINT and SIGTERM arrive as `Quit`, and a touch as the pointer.
class Window {
public:
    /// A window that fits the desktop. Throws `std::runtime_error` when there is no display.
    Window();
    ~Window();

    /// Shows a message box where there is a display, and waits for it to be closed.
    static void showError(const std::string& message);

    SDL_Renderer& renderer() { return *_renderer; }
    /// The size of the game's area in pixels.
    ScreenSize screenSize() const;
    /// The pixels left of the game's area.
    int margin() const { return (pixelSize().width - screenSize().width) / 2; }

    /// False while it is minimised.
    bool isShown() const;

    /// The next event, waiting at most `seconds` for one.
    std::optional<WindowEvent> nextEvent(double seconds);

    void setVSync(bool enabled);
    void present();

private:
    struct Video;

    void open(ScreenSize size);
    ScreenSize pixelSize() const;
    std::optional<WindowEvent> translate(const SDL_Event& event) const;
    WindowEvent pointerEvent(WindowEvent::Type type, int x, int y) const;

    std::unique_ptr<Video> _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
    bool _vSync = false;
};

}  // namespace vesper
