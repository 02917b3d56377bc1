/*
 * Enters itself in the list that `PointerSystem` searches while enabled, and answers whether a
 * screen point falls on it. The rectangle is worked out anew on each call, so a moving object or
 * camera needs no notice.
 */
#include "engine/widgets/pointer/HitArea.h"

#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/pointer/PointerSystem.h"

namespace vesper {

Rect HitArea::screenBounds() const {
    const Ref<Camera> camera = Camera::main();
    const Ref<SpriteRenderer> sprite = _drawable.as<SpriteRenderer>();
    if (!camera || (!_area && !sprite)) return {};
    // An explicit area is first taken from the object's own space to the world; the sprite's
    // bounds skip that step.
    return camera->worldToScreen().bounds(_area ? transform().localToWorld().bounds(*_area) : sprite->bounds());
}

bool HitArea::contains(Vec2 screenPoint) const {
    return screenBounds().contains(screenPoint) && !awaitsDestruction() &&
           CanvasGroup::combined(object()).blocksRaycasts;
}

void HitArea::fields(Fields& f) {
    Component::fields(f);
    f("drawable", _drawable);
    f("area", _area);
}

void HitArea::onEnable() {
    // The hit test matches areas by drawable, so one is looked for even when `_area` is set.
    if (!_drawable) _drawable = object().getInChildren<Drawable>(true);
    engine().get<PointerSystem>()._areas.push_back(this);
}

void HitArea::onDisable() {
    std::erase(engine().get<PointerSystem>()._areas, this);
}

}  // namespace vesper
