#pragma once

#include "ui/base/AbstractUIBehaviour.h"

namespace vesper {

class Camera;

/// Scales its object with the width of the camera's view, so that what was made for one shape of screen spans
/// any other, up to a widest shape.
class ScalerByAspectRatio final : public Component {
public:
    bool updateAlways() const { return _updateAlways; }
    void setUpdateAlways(bool always) { _updateAlways = always; }
    const Ref<Camera>& targetCamera() const { return _camera; }
    void setTargetCamera(Ref<Camera> camera) { _camera = std::move(camera); }
    /// The shape at which the scale is 1.
    Vec2 size() const { return _size; }
    void setSize(Vec2 size) { _size = size; }
    Vec2 maxSize() const { return _maxSize; }
    void setMaxSize(Vec2 size) { _maxSize = size; }
    float aspectRatio() const { return _size.x / _size.y; }
    float maxAspectRatio() const { return _maxSize.x / _maxSize.y; }

    /// Does nothing without a camera.
    void adjust();

    void fields(Fields& f) override;

protected:
    void onWake() override { adjust(); }
    void onUpdate() override;

private:
    bool _updateAlways = false;
    Ref<Camera> _camera;
    Vec2 _size{1, 1};
    Vec2 _maxSize{2, 3};
};

/// On request, sizes its object so that after its own scale it covers its parent exactly.
class ScaledRectTransformAdjuster final : public AbstractUIBehaviour {
public:
    /// Null for a root.
    Transform* parentRectTransform() const { return transform().parent(); }
    void adjust();
};

}  // namespace vesper
