/*
 * Fits an orthographic camera to the screen's shape and moves it sideways with its target. A late
 * update fits first and follows second: the fit changes the camera's y and keeps its x, the follow
 * does the reverse, so neither undoes the other.
 */
#include "dungeon/stage/DungeonCamera.h"

#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

namespace vesper {
namespace {

constexpr float pixelsPerUnit = 100;

}  // namespace

void DungeonCamera::setTarget(Ref<Object> target) {
    _target = std::move(target);
    updatePosition();
}

void DungeonCamera::updatePosition() {
    if (!_target) return;
    transform().setPosition({_target->transform().position().x + _offset.x, transform().position().y});
}

float DungeonCamera::worldToScreenScale() const {
    return engine().screenSize().y / (2 * _mainCamera->orthographicSize());
}

void DungeonCamera::fields(Fields& f) {
    Component::fields(f);
    f("mainCamera", _mainCamera);
    f("target", _target);
    f("offset", _offset);
    f("panelHeight", _panelHeight);
    f("scenery", _scenery);
    f("sceneryHeight", _sceneryHeight);
}

void DungeonCamera::onLateUpdate() {
    fitToScreen();
    updatePosition();
}

void DungeonCamera::fitToScreen() {
    const float aspect = _mainCamera->aspect();
    // `exchange` stores the new aspect and returns the last one, so the work below is done again
    // only when the aspect changes.
    if (std::exchange(_fittedAspect, aspect) == aspect) return;

    // As a canvas does, so that a world unit is always the same number of canvas units.
    const Vec2 least = Engine::referenceScreenSize / pixelsPerUnit;
    // If the least size were 6 by 10 units, an aspect of 0.5 would need max(10, 6 / 0.5) = 12
    // units of height to keep the width.
    const float height = std::max(least.y, least.x / aspect);
    _mainCamera->setOrthographicSize(height / 2);
    // Half the height below this centre is y = -`_panelHeight`, the lower edge of the view.
    transform().setPosition({transform().position().x, height / 2 - _panelHeight});

    const float scale = std::max(1.0f, (height - _panelHeight) / _sceneryHeight);
    for (const Ref<Object>& layer : _scenery) layer->transform().setLocalScale(Vec2(scale));
}

}  // namespace vesper
