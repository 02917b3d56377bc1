#pragma once

#include "engine/scene/Object.h"

#include <vector>

namespace vesper {

class Camera;

/// Follows its target sideways, and keeps the stage the same width and on top of the bottom panel on every screen.
/// A taller screen shows more sky, and the scenery grows when it would end below the top.
class DungeonCamera final : public Component {
public:
    const Ref<Camera>& mainCamera() const { return _mainCamera; }
    const Ref<Object>& target() const { return _target; }
    /// Moves there at once. Without a target the camera stays where it is.
    void setTarget(Ref<Object> target);
    Vec2 offset() const { return _offset; }

    void updatePosition();

    /// Screen pixels to the world unit.
    float worldToScreenScale() const;
    float screenToWorldScale() const { return 1 / worldToScreenScale(); }

    void fields(Fields& f) override;

private:
    void onWake() override { fitToScreen(); }
    void onLateUpdate() override;

    void fitToScreen();

    Ref<Camera> _mainCamera;
    Ref<Object> _target;
    Vec2 _offset{0};
    /// World units below y = 0, which the bottom panel covers.
    float _panelHeight = 0;
    /// Each stands on y = 0, and is `_sceneryHeight` high at a scale of 1.
    std::vector<Ref<Object>> _scenery;
    float _sceneryHeight = 1;
    float _fittedAspect = 0;
};

}  // namespace vesper
