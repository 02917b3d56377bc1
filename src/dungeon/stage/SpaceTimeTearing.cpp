/*
 * Slides a sprite between hidden and fully shown by its local x, at once or over `_duration`
 * seconds. Both ways end in `settleAt`, which sets the exact position and switches the object off
 * at level 0.
 */
#include "dungeon/stage/SpaceTimeTearing.h"

#include "engine/core/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"

namespace vesper {

void SpaceTimeTearing::fields(Fields& f) {
    AbstractBehaviour::fields(f);
    f("duration", _duration);
}

void SpaceTimeTearing::onWake() {
    _renderer = object().get<SpriteRenderer>();
    object().setActive(false);
}

void SpaceTimeTearing::move(float level, bool skip) {
    // A slide still under way would go on writing the position against the new one.
    _movement.stop();
    if (skip) return settleAt(level);

    if (level > 0 && !object().activeSelf()) {
        object().setActive(true);
        transform().setLocalPosition(positionAt(0));
    }
    _movement = startRoutine(coMove(level));
}

Vec2 SpaceTimeTearing::positionAt(float level) const {
    // At a width of 8, level 0.25 gives x = 6 and level 1 gives x = 0.
    return {_renderer->bounds().width * (1 - std::clamp(level, 0.0f, 1.0f)), 0};
}

Routine SpaceTimeTearing::coMove(float level) {
    const Vec2 from = transform().localPosition();
    const Vec2 to = positionAt(level);
    // Nothing to cover, or a duration of 0, skips the loop, so the division never meets a zero.
    for (float elapsed = 0; from != to && elapsed < _duration; elapsed += engine().clock().delta()) {
        transform().setLocalPosition(from + (to - from) * (elapsed / _duration));
        co_yield nextFrame;
    }
    settleAt(level);
}

void SpaceTimeTearing::settleAt(float level) {
    transform().setLocalPosition(positionAt(level));
    object().setActive(level > 0);
}

}  // namespace vesper
