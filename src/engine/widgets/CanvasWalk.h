#pragma once

#include "engine/core/Math.h"

namespace vesper {

class Canvas;
class CanvasGroup;
class DrawList;
class Graphic;
class Object;
class RectMask;
class Selectable;

/// The components of one object that decide how a canvas draws and hits it. All but the canvas are enabled.
struct WidgetParts {
    static WidgetParts of(const Object& object);

    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    RectMask* mask = nullptr;
    Selectable* control = nullptr;
};

/// Adds the graphics of a canvas that sorts itself, without those of the canvases inside it that do.
void drawCanvas(const Canvas& canvas, DrawList& list);

/// The object of the topmost of those graphics that takes the pointer at a screen point; null when none does.
Object* hitCanvas(const Canvas& canvas, Vec2 point);

}  // namespace vesper
