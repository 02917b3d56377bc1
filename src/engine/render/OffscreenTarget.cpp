/*
 * Renders a draw list through an accelerated SDL renderer and hands back the pixels. The window,
 * renderer and backend live as long as the object, while each call to `draw` makes a target
 * texture of the list's screen size, draws into it and copies it out.
 */
#include "engine/render/OffscreenTarget.h"

#include "engine/render/Sdl.h"
#include "engine/render/SdlBackend.h"

namespace vesper {
namespace {

constexpr const char* failure = "cannot draw off screen";

struct VideoSystem {
    VideoSystem() {
        // The driver is chosen when video first starts, so the hints matter only then. SDL counts
        // the starts, and the matching quit leaves video running for whoever else started it.
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        sdl::check(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, failure);
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

// Members are destroyed in reverse, so the backend goes before the renderer, then the window, and
// video is released last.
struct OffscreenTarget::Device {
    VideoSystem video;
    sdl::Owned<SDL_Window> window = sdl::own(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN), failure);
    sdl::Owned<SDL_Renderer> renderer =
        sdl::own(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE), failure);
    SdlBackend backend{renderer.get()};
};

OffscreenTarget::OffscreenTarget() : _device(std::make_unique<Device>()) {}

OffscreenTarget::~OffscreenTarget() = default;

Pixels OffscreenTarget::draw(const DrawList& list) {
    SDL_Renderer* renderer = _device->renderer.get();
    Pixels pixels(roundTo(list.screenSize().x), roundTo(list.screenSize().y));
    const auto target = sdl::own(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pixels.width, pixels.height),
        failure);
    sdl::check(SDL_SetRenderTarget(renderer, target.get()) == 0, failure);
    _device->backend.invalidate();
    _device->backend.draw(list);
    const int pitch = pixels.width * static_cast<int>(sizeof(Color32));
    // The pixels must be read before the function returns, since `target` owns the texture and
    // releases it there.
    sdl::check(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data.data(), pitch) == 0,
               failure);
    return pixels;
}

}  // namespace vesper
