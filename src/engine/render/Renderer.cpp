#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Texture.h"
#include "engine/storage/Bundle.h"

namespace vesper {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

const std::vector<Drawable*>& Renderer::sortedDrawables() {
    const auto isBehind = [](const Drawable* a, const Drawable* b) { return b->isInFrontOf(*a); };
    if (!std::ranges::is_sorted(_drawables, isBehind)) std::ranges::stable_sort(_drawables, isBehind);
    return _drawables;
}

const DrawList& Renderer::compose() {
    const Camera* camera = Camera::main().get();
    _list.begin(engine().screenSize(), camera ? camera->backgroundColor() : Color::black());
    for (Drawable* drawable : sortedDrawables()) drawable->draw(_list, camera);
    return _list;
}

Pixels Renderer::capture() {
    if (!_offscreen) _offscreen = std::make_unique<OffscreenTarget>();
    return _offscreen->draw(compose());
}

AssetPtr<Texture> Renderer::capture(const Rect& area) {
    const Pixels screen = capture();
    Pixels part(roundTo(area.width), roundTo(area.height), {0, 0, 0, 255});
    const int left = roundTo(area.x);
    const int top = screen.height - roundTo(area.y) - part.height;
    for (int row = std::max(0, -top); row < std::min(part.height, screen.height - top); ++row) {
        for (int column = std::max(0, -left); column < std::min(part.width, screen.width - left); ++column) {
            part.at(column, row) = screen.at(left + column, top + row);
        }
    }
    return std::make_shared<Texture>(std::move(part));
}

void Renderer::draw() {
    if (!_output) return;
    try {
        _output(compose());
    } catch (const StorageError& error) {
        // Textures are read when they are first drawn, so this is where a damaged one is found.
        engine().fail(error.what());
    }
}

}  // namespace vesper
