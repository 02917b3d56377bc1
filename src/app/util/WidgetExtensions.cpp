/*
 * Small helpers for widgets, graphics, pointer events, cameras and text anchors, several of which
 * pass straight on to the engine. Moving a widget over a world point goes through screen
 * coordinates, and both anchor flips share one function.
 */
#include "app/util/WidgetExtensions.h"

#include "app/util/EnumUtil.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/pointer/PointerEvent.h"

namespace vesper {

namespace {

/// The anchors are declared row by row.
constexpr int gridSide = 3;
constexpr int lastInGrid = gridSide - 1;

// Splits the anchor into row and column and mirrors one of them. Horizontally, 6 is row 2, column
// 0 and becomes column 2, so 8, while 7 in the centre column stays 7.
TextAnchor flip(TextAnchor anchor, bool horizontally) {
    if (!EnumUtil<TextAnchor>::isDefined(anchor)) return anchor;
    int row = static_cast<int>(anchor) / gridSide;
    int column = static_cast<int>(anchor) % gridSide;
    int& mirrored = horizontally ? column : row;
    mirrored = lastInGrid - mirrored;
    return static_cast<TextAnchor>(row * gridSide + column);
}

}  // namespace

Ref<Canvas> RectTransformExtension::getNearestCanvas(const Object& widget) {
    return widget.getInParent<Canvas>();
}

Ref<Canvas> RectTransformExtension::getRootCanvas(const Object& widget) {
    return Canvas::rootOf(widget);
}

bool RectTransformExtension::setUIPointFromWorldPoint(Object& widget, Vec2 worldPoint) {
    const Ref<Camera> camera = Camera::main();
    const Ref<Canvas> canvas = getRootCanvas(widget);
    if (!camera || !canvas) return false;

    // The main camera takes the point to the screen, and the root canvas takes it from there to
    // the position the widget needs.
    widget.transform().setPosition(canvas->screenToWorldPoint(camera->worldToScreenPoint(worldPoint)));
    return true;
}

float GraphicExtension::getAlpha(const Graphic& graphic) {
    return graphic.alpha();
}

void GraphicExtension::setAlpha(Graphic& graphic, float alpha) {
    graphic.setAlpha(alpha);
}

PointerEvent PointerEventDataExtension::copy(const PointerEvent& event) {
    return event;
}

float CameraExtension::calcOrthographicWidthHalf(const Camera& camera) {
    // orthographicSize is half the visible height: 5 at an aspect of 1.6 gives 8.
    return camera.orthographicSize() * camera.aspect();
}

TextAnchor TextAnchorExtension::flipHorizontal(TextAnchor anchor) {
    return flip(anchor, true);
}

TextAnchor TextAnchorExtension::flipVertical(TextAnchor anchor) {
    return flip(anchor, false);
}

}  // namespace vesper
