/*
 * Converts points between world, screen and viewport, and enters each enabled camera in the
 * renderer's list. All conversions rest on pixelRect, which is worked out afresh from the current
 * screen size.
 */
#include "engine/render/Camera.h"

#include "engine/core/Fields.h"
#include "engine/render/Renderer.h"

namespace vesper {

Ref<Camera> Camera::main() {
    const std::vector<Camera*>& cameras = engine().get<Renderer>()._cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

Rect Camera::pixelRect() const {
    const Vec2 screen = engine().screenSize();
    return Rect::fromCorners(_viewport.min() * screen, _viewport.max() * screen);
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Affine Camera::worldToScreen() const {
    const Rect pixels = pixelRect();
    const float scale = _orthographicSize > 0 ? pixels.height / (2 * _orthographicSize) : 0;
    // Puts the camera's position at the centre of its rectangle. With 1334 pixels of height and a
    // size of 6.67 the scale is 100 pixels to the unit.
    return {{scale, 0}, {0, scale}, pixels.center() - transform().position() * scale};
}

Vec2 Camera::screenToViewportPoint(Vec2 point) const {
    const Rect pixels = pixelRect();
    // An empty rectangle gives zero instead of a division by zero.
    return pixels.empty() ? Vec2(0) : (point - pixels.min()) / pixels.size();
}

Vec2 Camera::viewportToScreenPoint(Vec2 point) const {
    const Rect pixels = pixelRect();
    return pixels.min() + point * pixels.size();
}

void Camera::fields(Fields& f) {
    Component::fields(f);
    f("orthographicSize", _orthographicSize);
    f("backgroundColor", _backgroundColor);
    f("viewport", _viewport);
}

void Camera::onEnable() {
    engine().get<Renderer>()._cameras.push_back(this);
}

void Camera::onDisable() {
    // If this was the main camera, the one enabled before it takes over.
    std::erase(engine().get<Renderer>()._cameras, this);
}

}  // namespace vesper
