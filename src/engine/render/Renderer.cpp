/*
 * Composes the scene's drawables, back to front, into one reused draw list, which goes to the
 * output callback on a frame or to an offscreen target for a capture. A storage error during a
 * frame or a `prepare` is reported to the engine, while one during a capture reaches the caller.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Texture.h"
#include "engine/storage/Bundle.h"

namespace vesper {
namespace {

/// Textures are read when the output first needs them, so that is where a damaged one is found.
void readingTextures(const auto& work) {
    try {
        work();
    } catch (const StorageError& error) {
        engine().fail(error.what());
    }
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::setOutput(std::function<void(const DrawList&)> output,
                         std::function<void(const AssetPtr<Texture>&)> upload) {
    _output = std::move(output);
    _upload = std::move(upload);
}

void Renderer::prepare(const AssetPtr<Texture>& texture) {
    if (_upload && texture) readingTextures([&] { _upload(texture); });
}

const std::vector<Drawable*>& Renderer::sortedDrawables() {
    const auto isBehind = [](const Drawable* a, const Drawable* b) { return b->isInFrontOf(*a); };
    // The order carries over between calls, so an unchanged scene costs one linear check. The
    // stable sort keeps drawables of equal depth in their present order.
    if (!std::ranges::is_sorted(_drawables, isBehind)) std::ranges::stable_sort(_drawables, isBehind);
    return _drawables;
}

const DrawList& Renderer::compose() {
    // Without a main camera the background is black, and the drawables are handed a null camera.
    const Camera* camera = Camera::main().get();
    _list.begin(engine().screenSize(), camera ? camera->backgroundColor() : Color::black());
    for (Drawable* drawable : sortedDrawables()) drawable->draw(_list, camera);
    return _list;
}

Pixels Renderer::capture() {
    // Made by the first capture and kept for later ones.
    if (!_offscreen) _offscreen = std::make_unique<OffscreenTarget>();
    return _offscreen->draw(compose());
}

AssetPtr<Texture> Renderer::capture(const Rect& area) {
    const Pixels screen = capture();
    Pixels part(roundTo(area.width), roundTo(area.height), {0, 0, 0, 255});
    const int left = roundTo(area.x);
    // Turns the bottom-left origin into a row from the top: on a screen 720 high, an area at y 100
    // that is 50 high starts at row 570.
    const int top = screen.height - roundTo(area.y) - part.height;
    // The bounds skip what lies off the screen, which keeps the opaque black fill: with `top` at
    // -20, copying starts at row 20 of the part.
    for (int row = std::max(0, -top); row < std::min(part.height, screen.height - top); ++row) {
        for (int column = std::max(0, -left); column < std::min(part.width, screen.width - left); ++column) {
            part.at(column, row) = screen.at(left + column, top + row);
        }
    }
    return std::make_shared<Texture>(std::move(part));
}

void Renderer::draw() {
    if (_output) readingTextures([this] { _output(compose()); });
}

}  // namespace vesper
