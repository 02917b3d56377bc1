#pragma once

#include "engine/core/Asset.h"
#include "engine/render/DrawList.h"
#include "engine/render/Pixels.h"
#include "engine/scene/Engine.h"

#include <functional>
#include <memory>
#include <vector>

namespace vesper {

class Camera;
class Drawable;
class OffscreenTarget;

/// Turns the scene's drawables into the frame's draw list. Reach it through `engine().get<Renderer>()`.
class Renderer final : public Service {
public:
    Renderer();
    ~Renderer() override;

    /// `output` is handed every frame's list. Without one, nothing is composed until a capture asks.
    /// `upload` is handed the textures given to `prepare`.
    void setOutput(std::function<void(const DrawList&)> output,
                   std::function<void(const AssetPtr<Texture>&)> upload = nullptr);
    /// Has the output decode a texture now, rather than in the frame that first shows it.
    void prepare(const AssetPtr<Texture>& texture);

    /// The active drawables, back to front.
    const std::vector<Drawable*>& sortedDrawables();
    /// What the screen shows now. Valid until the next call.
    const DrawList& compose();

    /// Draws the screen anew, out of sight, and reads it back. It needs neither a window nor a display.
    /// Throws `std::runtime_error` when the machine cannot draw.
    Pixels capture();
    /// An area in pixels from the bottom left, rounded. Whatever lies off the screen is black.
    AssetPtr<Texture> capture(const Rect& area);

    void draw() override;

private:
    friend class Camera;
    friend class Drawable;

    std::vector<Drawable*> _drawables;
    std::vector<Camera*> _cameras;
    DrawList _list;
    std::function<void(const DrawList&)> _output;
    std::function<void(const AssetPtr<Texture>&)> _upload;
    std::unique_ptr<OffscreenTarget> _offscreen;
};

}  // namespace vesper
