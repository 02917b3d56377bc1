/*
 * Fits objects by scale or by size: one class takes a uniform scale from the camera's aspect
 * ratio, the other resizes a rect to cancel the scale it already has.
 */
#include "ui/layout/Scalers.h"

#include "engine/core/Fields.h"
#include "engine/render/Camera.h"

namespace vesper {

void ScalerByAspectRatio::adjust() {
    if (_camera) transform().setLocalScale(Vec2(std::min(_camera->aspect(), maxAspectRatio()) / aspectRatio()));
}

void ScalerByAspectRatio::fields(Fields& f) {
    Component::fields(f);
    f("updateAlways", _updateAlways);
    f("camera", _camera);
    f("size", _size);
    f("maxSize", _maxSize);
}

void ScalerByAspectRatio::onUpdate() {
    if (_updateAlways) adjust();
}

void ScaledRectTransformAdjuster::adjust() {
    Transform& own = transform();
    const Vec2 scale = own.localScale();
    if (!parentRectTransform() || scale.x == 0 || scale.y == 0) return;
    own.setAnchors(Vec2(0), Vec2(1));
    own.setAnchoredPosition(Vec2(0));
    // With the anchors stretched, this adds to the parent's size: at scale 0.5 in a parent 200
    // wide it is 200, and 400 halved covers 200.
    own.setSizeDelta((1.f / scale - 1.f) * parentRectTransform()->size());
    own.setPivot(Vec2(0.5f));
}

}  // namespace vesper
