/*
 * Draws world things through the camera: the camera's pixel rectangle is the clip just around
 * `drawInWorld`, and without a camera nothing is drawn.
 */
#include "engine/render/WorldDrawable.h"

#include "engine/core/Fields.h"
#include "engine/render/Camera.h"

namespace vesper {

void WorldDrawable::draw(DrawList& list, const Camera* camera) {
    if (!camera) return;
    list.pushClip(camera->pixelRect());
    drawInWorld(list, camera->worldToScreen());
    list.popClip();
}

void WorldDrawable::fields(Fields& f) {
    Drawable::fields(f);
    f("color", _color);
    f("blend", _blend);
}

}  // namespace vesper
