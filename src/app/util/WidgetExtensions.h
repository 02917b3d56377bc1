#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/text/TextStyle.h"

namespace vesper {

class Camera;
class Canvas;
class Graphic;
class Object;
struct PointerEvent;

namespace RectTransformExtension {

/// On the widget or above it; null when there is none.
Ref<Canvas> getNearestCanvas(const Object& widget);
Ref<Canvas> getRootCanvas(const Object& widget);

/// Moves a widget over a point of the game world. False, leaving it where it is, without a canvas or a camera.
bool setUIPointFromWorldPoint(Object& widget, Vec2 worldPoint);

}  // namespace RectTransformExtension

namespace GraphicExtension {

float getAlpha(const Graphic& graphic);
void setAlpha(Graphic& graphic, float alpha);

}  // namespace GraphicExtension

namespace PointerEventDataExtension {

/// For a handler that passes the event on later.
PointerEvent copy(const PointerEvent& event);

}  // namespace PointerEventDataExtension

namespace CameraExtension {

/// Half the visible width, in world units.
float calcOrthographicWidthHalf(const Camera& camera);

}  // namespace CameraExtension

/// The centre row or column, and any value that is no anchor, stay as they are.
namespace TextAnchorExtension {

TextAnchor flipHorizontal(TextAnchor anchor);
TextAnchor flipVertical(TextAnchor anchor);

}  // namespace TextAnchorExtension

}  // namespace vesper
