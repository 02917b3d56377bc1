/*
 * Opens an SDL window with its renderer and turns SDL's events into the few kinds the game knows.
 * Construction has a fixed order: pick the video drivers, start SDL's video subsystem, open the
 * window, then create its renderer; the members are declared in that order so that they are
 * destroyed in reverse. Mouse positions arrive in window points and leave as pixels of the game's
 * area, which is a centred column when the window is wider than 9:16.
 */
#include "engine/platform/desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace vesper {
namespace {

constexpr const char* title = "Vesperlock";
constexpr ScreenSize smallestWindow{180, 320};
/// Leaves room for the title bar.
constexpr double shareOfDesktop = 0.92;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// The 8 is half the divisor, so the division rounds to the nearest pixel: a height of 321 gives
// 2897 / 16 = 181, where plain truncation would give 180.
int widestFor(int height) {
    return (height * 9 + 8) / 16;
}

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back to a driver that shows nothing, and the game would run unseen.
std::string displayDrivers() {
    if (isSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
    // SDL tries the drivers of such a list from left to right, so X11 goes first when both
    // displays exist.
    if (isSet("DISPLAY")) return isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    // The empty string makes the constructor of Video throw instead of leaving the choice to SDL.
    return isSet("WAYLAND_DISPLAY") ? "wayland" : "";
}

ScreenSize sizeThatFitsDesktop() {
    const ScreenSize reference;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return reference;
    // The lower of two limits wins: the height available, and the height at which a 9:16 window is
    // as wide as the desktop. For a usable area of 1920 by 1040 these are 956 and 3413, so the
    // window becomes 538 by 956, provided the reference size is at least that tall.
    const int fitting = std::min(static_cast<int>(usable.h * shareOfDesktop), usable.w * 16 / 9);
    const int height = std::clamp(fitting, smallestWindow.height, reference.height);
    return {widestFor(height), height};
}

}  // namespace

struct Window::Video {
    explicit Video(const std::string& drivers) {
        if (drivers.empty())
            throw std::runtime_error("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        // SDL reads this hint while the subsystem starts, so it has to be set before the call
        // below.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // SDL keeps the screen saver off unless told otherwise.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("Cannot open the display");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Window::Window() : _window(nullptr, SDL_DestroyWindow), _renderer(nullptr, SDL_DestroyRenderer) {
    _video = std::make_unique<Video>(displayDrivers());
    open(sizeThatFitsDesktop());
    SDL_SetWindowMinimumSize(_window.get(), smallestWindow.width, smallestWindow.height);
    // The game takes no typing, and an input method would swallow Escape.
    SDL_StopTextInput();
}

// Defined here because the unique_ptr can delete Video only where that type is complete.
Window::~Window() = default;

void Window::open(ScreenSize size) {
    // Nothing is drawn with depth, and the buffer would take megabytes.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Asking for OpenGL now spares SDL from closing the window and opening another for the renderer.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window.reset(
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags));
    if (!_window) fail("Cannot open a window");
    // Zero flags ask for no vertical sync, which agrees with _vSync starting as false.
    _renderer.reset(SDL_CreateRenderer(_window.get(), -1, 0));
    if (!_renderer) fail("Cannot draw in the window");
}

// Needs no Window, so it can report that opening one failed. For the same reason it sets the
// driver hint itself: a Video may never have been made.
void Window::showError(const std::string& message) {
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, displayDrivers().c_str(), SDL_HINT_OVERRIDE);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, message.c_str(), nullptr);
}

ScreenSize Window::pixelSize() const {
    ScreenSize size;
    SDL_GetRendererOutputSize(_renderer.get(), &size.width, &size.height);
    // With at least one pixel each way, and widestFor(1) being 1, the game's area never has a zero
    // side.
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

ScreenSize Window::screenSize() const {
    const ScreenSize pixels = pixelSize();
    // At 1920 by 1080 the game gets 608 pixels of width, leaving a margin of 656 on the left.
    return {std::min(pixels.width, widestFor(pixels.height)), pixels.height};
}

bool Window::isShown() const {
    return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Window::setVSync(bool enabled) {
    if (std::exchange(_vSync, enabled) != enabled) SDL_RenderSetVSync(_renderer.get(), enabled ? 1 : 0);
}

void Window::present() {
    SDL_RenderPresent(_renderer.get());
}

std::optional<WindowEvent> Window::nextEvent(double seconds) {
    // The deadline is set once, so events that translate to nothing do not lengthen the wait.
    // Rounding up keeps a wait shorter than a millisecond from becoming none.
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(std::ceil(std::max(seconds, 0.0) * 1000));
    // The times are unsigned: without the inner minimum, a deadline already past would wrap round
    // to a huge wait. At zero the loop still takes events that are already queued.
    const auto millisecondsLeft = [end] { return static_cast<int>(end - std::min(end, SDL_GetTicks64())); };
    for (SDL_Event event; SDL_WaitEventTimeout(&event, millisecondsLeft()) != 0;) {
        if (const auto translated = translate(event)) return translated;
    }
    return std::nullopt;
}

std::optional<WindowEvent> Window::translate(const SDL_Event& event) const {
    using enum WindowEvent::Type;
    switch (event.type) {
        case SDL_QUIT: return WindowEvent{Quit};
        case SDL_RENDER_DEVICE_RESET: return WindowEvent{TexturesLost};
        case SDL_MOUSEMOTION: return pointerEvent(PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: return WindowEvent{Wheel, event.wheel.preciseX, event.wheel.preciseY};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return pointerEvent(event.type == SDL_MOUSEBUTTONDOWN ? PointerDown : PointerUp, event.button.x,
                                event.button.y);
        case SDL_KEYDOWN:
            // Holding Escape down repeats the key, but goes back only once.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) return WindowEvent{Back};
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                return WindowEvent{Exposed};
            }
            break;
        default: break;
    }
    return std::nullopt;
}

WindowEvent Window::pointerEvent(WindowEvent::Type type, int x, int y) const {
    // On a high-DPI screen the mouse moves in points, which are larger than pixels.
    ScreenSize points;
    SDL_GetWindowSize(_window.get(), &points.width, &points.height);
    const ScreenSize pixels = pixelSize();
    const float scale = static_cast<float>(pixels.height) / static_cast<float>(std::max(points.height, 1));
    // The half aims at the middle of a point, and y is flipped to count from the bottom. With 960
    // by 540 points on 1920 by 1080 pixels the scale is 2, so the mouse at (480, 0) becomes (305,
    // 1079). Over the margins x falls below zero or beyond the game's width.
    return {type, (static_cast<float>(x) + 0.5f) * scale - static_cast<float>(margin()),
            static_cast<float>(pixels.height) - (static_cast<float>(y) + 0.5f) * scale};
}

}  // namespace vesper
