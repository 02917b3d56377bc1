/*
 * Moves scenery as frames pass. A layer's x is computed afresh from its starting place and the
 * main camera, while the two scrollers add velocity times smoothed frame time to what is already
 * there, a position or texture coordinates.
 */
#include "ui/layout/SceneryMotion.h"

#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"

namespace vesper {

void BackgroundLayer::fields(Fields& f) {
    AbstractBehaviour::fields(f);
    f("ratio", _ratio);
}

void BackgroundLayer::onLateUpdate() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    // With a start of 2, a ratio of 0.25 and the camera at 8, x is 2 + 8 * 0.75 = 8.
    const float x = _defaultPosition.x + camera->transform().position().x * (1 - _ratio);
    transform().setPosition({x, transform().position().y});
}

void ScrollingObject::fields(Fields& f) {
    Component::fields(f);
    f("velocity", _velocity);
}

void ScrollingObject::onUpdate() {
    transform().setPosition(transform().position() + _velocity * engine().clock().smoothDelta());
}

void UVScrollingObject::fields(Fields& f) {
    Component::fields(f);
    f("velocity", _velocity);
}

void UVScrollingObject::onWake() {
    _meshFilter = object().get<MeshRenderer>();
}

void UVScrollingObject::onUpdate() {
    if (!_meshFilter) return;
    for (Vertex& vertex : _meshFilter->mesh().vertices) vertex.uv0 += _velocity * engine().clock().smoothDelta();
}

}  // namespace vesper
