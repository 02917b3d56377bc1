#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vesper {

/// An upright, orthographic view of the world, centred on its object.
///
/// Screen points are pixels from the bottom-left corner of the screen; viewport points are fractions of the
/// camera's part of the screen.
class Camera final : public Component {
public:
    /// The camera that draws the world: the one enabled last. Null when there is none.
    static Ref<Camera> main();

    /// Half the visible height, in world units.
    float orthographicSize() const { return _orthographicSize; }
    void setOrthographicSize(float size) { _orthographicSize = size; }
    Color backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(Color color) { _backgroundColor = color; }
    /// The part of the screen that shows the world, in fractions of the screen.
    const Rect& viewport() const { return _viewport; }
    void setViewport(const Rect& viewport) { _viewport = viewport; }

    Rect pixelRect() const;
    /// Width over height.
    float aspect() const;

    Affine worldToScreen() const;
    Vec2 worldToScreenPoint(Vec2 point) const { return worldToScreen().point(point); }
    Vec2 screenToWorldPoint(Vec2 point) const { return worldToScreen().inverse().point(point); }
    Vec2 screenToViewportPoint(Vec2 point) const;
    Vec2 viewportToScreenPoint(Vec2 point) const;
    Vec2 worldToViewportPoint(Vec2 point) const { return screenToViewportPoint(worldToScreenPoint(point)); }
    Vec2 viewportToWorldPoint(Vec2 point) const { return screenToWorldPoint(viewportToScreenPoint(point)); }

    void fields(Fields& f) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    /// A hundred pixels to the unit on the reference screen.
    float _orthographicSize = 6.67f;
    Color _backgroundColor = Color::black();
    Rect _viewport{0, 0, 1, 1};
};

}  // namespace vesper
