/*
 * Fits the outermost canvas to its camera's view or to the screen, and maps between objects and
 * screen pixels. `fitToScreen` computes the placement and stores it in the root canvas alone, from
 * where nested canvases read it through `placement`. Enabling a canvas or changing its mode or
 * camera fits it again.
 */
#include "engine/widgets/Canvas.h"

#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/widgets/CanvasWalk.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/WidgetUpdates.h"
#include "engine/widgets/pointer/PointerSystem.h"

namespace vesper {

// Climbs all the way up instead of stopping at the first canvas, so the outermost one wins. The
// object itself counts, and the result is null if there is none.
Ref<Canvas> Canvas::rootOf(const Object& object) {
    Canvas* outermost = nullptr;
    for (const Object* above = &object; above; above = above->parent()) {
        if (Canvas* canvas = WidgetParts::of(*above).canvas) outermost = canvas;
    }
    return outermost;
}

Canvas& Canvas::rootCanvas() {
    return *rootOf(object());
}

bool Canvas::isRootCanvas() const {
    return rootOf(object()).get() == this;
}

void Canvas::setMode(Mode mode) {
    _mode = mode;
    fitToScreen();
}

// The root's mode and camera decide; those of a nested canvas are ignored. Null means that the
// canvas is laid directly on the screen.
Ref<Camera> Canvas::camera() const {
    const Canvas& root = *rootOf(object());
    if (root._mode == Mode::Overlay) return nullptr;
    return root._camera ? root._camera : Camera::main();
}

void Canvas::setCamera(Ref<Camera> camera) {
    _camera = std::move(camera);
    fitToScreen();
}

void Canvas::fitToScreen() {
    if (!isRootCanvas()) return;
    const Ref<Camera> view = camera();
    const Rect pixels = view ? view->pixelRect() : Rect::fromCorners({0, 0}, engine().screenSize());
    // An empty view would give a scale of zero, so the last placement is kept.
    if (pixels.empty()) return;

    const Vec2 ratio = pixels.size() / Engine::referenceScreenSize;
    // The smaller ratio lets the whole reference area fit. If that were 1000 by 500, a view of
    // 2000 by 750 would get min(2, 1.5) = 1.5, and a canvas about 1333 by 500.
    const float scale = std::min(ratio.x, ratio.y);
    const bool scaleChanged = scale != _placement.scaleFactor;
    _placement = {pixels, view ? view->worldToScreen() : Affine(), scale};

    const Affine screenToWorld = _placement.worldToScreen.inverse();
    Transform& own = transform();
    const Vec2 parentScale = own.parent() ? own.parent()->worldScale() : Vec2(1);
    own.setPivot(Vec2(0.5f));
    // One canvas unit must cover `scale` pixels. The parent's scale is divided out because it is
    // applied again on the way to the world.
    own.setLocalScale(screenToWorld.vector(Vec2(scale)) / parentScale);
    own.setPosition(screenToWorld.point(pixels.center()));
    own.setSize(pixels.size() / scale);

    // Text is rasterised for the pixels it covers.
    if (!scaleChanged) return;
    // A new position or size alone leaves the glyphs' pixel size as it was, so the graphics are
    // rebuilt only for a new scale.
    for (const Ref<Graphic>& graphic : object().getAllInChildren<Graphic>()) graphic->setVerticesDirty();
}

void Canvas::draw(DrawList& list, const Camera*) {
    if (sortsItself()) drawCanvas(*this, list);
}

void Canvas::fields(Fields& f) {
    Drawable::fields(f);
    f("mode", _mode);
    f("camera", _camera);
    f("overrideSorting", _overrideSorting);
}

void Canvas::onEnable() {
    Drawable::onEnable();
    engine().get<WidgetUpdates>().add(*this);
    // The pointer joins the frame with the first thing that it can hit.
    engine().get<PointerSystem>();
    fitToScreen();
}

void Canvas::onDisable() {
    Drawable::onDisable();
    engine().get<WidgetUpdates>().remove(*this);
}

const Canvas::Placement& Canvas::placement() const {
    return rootOf(object())->_placement;
}

// Outside any canvas the main camera is used, and without one world coordinates count as pixels.
Affine localToScreen(const Object& object) {
    const Affine& toWorld = object.transform().localToWorld();
    if (const Ref<Canvas> canvas = Canvas::rootOf(object)) return canvas->worldToScreen() * toWorld;
    const Ref<Camera> camera = Camera::main();
    return camera ? camera->worldToScreen() * toWorld : toWorld;
}

// The bounds are upright, so a turned object gets a rectangle larger than itself.
Rect screenRectOf(const Object& object) {
    return localToScreen(object).bounds(object.transform().rect());
}

Vec2 screenToLocalPoint(const Object& object, Vec2 point) {
    return localToScreen(object).inverse().point(point);
}

}  // namespace vesper
