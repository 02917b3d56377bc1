/*
 * onStart() measures the sprite and lines up copies to its right as children, and onLateUpdate()
 * moves the object, with the copies following, by one picture when an end comes into view.
 * Measurements are divided by the world scale and multiplied again on use, so a later change of
 * scale does not spoil them.
 */
#include "ui/layout/LoopingBackground.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"

namespace vesper {
namespace {

float halfViewWidth() {
    const Ref<Camera> camera = Camera::main();
    return camera->orthographicSize() * camera->aspect();
}

float distanceFromCamera(const Object& object) {
    return object.transform().position().x - Camera::main()->transform().position().x;
}

}  // namespace

float LoopingBackground::leftEndPosition() const {
    return distanceFromCamera(object()) - _offsetLeft * transform().worldScale().x;
}

float LoopingBackground::rightEndPosition() const {
    return distanceFromCamera(rightEndObject()) + _offsetRight * transform().worldScale().x;
}

void LoopingBackground::onStart() {
    const Ref<SpriteRenderer> renderer = object().get<SpriteRenderer>();
    if (!renderer || !Camera::main()) return;
    const Rect bounds = renderer->bounds();
    const float scale = transform().worldScale().x;
    if (bounds.width <= 0) return;
    _offsetLeft = (transform().position().x - bounds.left()) / scale;
    _offsetRight = (bounds.right() - transform().position().x) / scale;
    _width = bounds.width / scale;
    // A sprite that lies wholly to one side of its object is not repeated, and without mirrors the
    // late update does nothing.
    if (_offsetLeft < 0 || _offsetRight < 0) return;

    // A strip that is scaled down needs more copies than its unscaled width suggests.
    const int count = saturate<int>(std::ceil(2 * halfViewWidth() / std::min(_width, bounds.width)));
    // A view 20 wide and a picture 6 wide give 4 copies. With the original the strip is 30, at
    // least a picture longer than the view, so a shift does not uncover the other end.
    for (int i = 1; i <= count; ++i) {
        Transform& mirror = _mirrors.emplace_back(makeMirror())->transform();
        mirror.setLocalPosition({static_cast<float>(i) * unscaledWidth(), 0});
        // The copy brings the object's own scale along, which would apply twice under its parent.
        mirror.setLocalScale(Vec2(1));
    }
}

void LoopingBackground::onLateUpdate() {
    if (_mirrors.empty() || !Camera::main()) return;
    const float half = halfViewWidth();
    // The object moves in its parent's space, so its own scale has to be included.
    const Vec2 step(unscaledWidth() * transform().localScale().x, 0);
    if (half >= rightEndPosition()) {
        transform().setLocalPosition(transform().localPosition() + step);
    } else if (leftEndPosition() >= -half) {
        transform().setLocalPosition(transform().localPosition() - step);
    }
}

Ref<Object> LoopingBackground::makeMirror() {
    // By now the object has a mirror as a child, and copying it again would copy that too.
    if (!_mirrors.empty()) return instantiate(*_mirrors.front(), &object());
    const Ref<Object> first = instantiate(object(), &object());
    for (const Ref<LoopingBackground>& copied : first->getAll<LoopingBackground>()) {
        // A copy that kept this component would start making mirrors of its own.
        copied->setEnabled(false);
        copied->destroy();
    }
    return first;
}

}  // namespace vesper
