#pragma once

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace vesper {

/// Draws the graphics of its object and of those below it, parents first and siblings in order.
///
/// A root canvas takes over its object's transform and covers the screen. Its units are scaled so that it is at
/// least 750 wide and at least 1334 high. A canvas inside another is an ordinary part of it, unless it overrides
/// sorting: then it is drawn at its own layer and order, and escapes the masks above it.
class Canvas final : public Drawable {
public:
    /// In an overlay, world positions are screen pixels. A camera canvas lies in the game world, over what its
    /// camera sees, so that sprites and particles can be placed among its widgets.
    enum class Mode { Overlay, Camera };

    Canvas() : Drawable(SortingLayer::UI) {}

    /// The outermost canvas on or above `object`; null when there is none.
    static Ref<Canvas> rootOf(const Object& object);
    Canvas& rootCanvas();
    bool isRootCanvas() const;

    /// A canvas inside another follows its root in mode and camera.
    Mode mode() const { return _mode; }
    void setMode(Mode mode);
    /// The main camera unless another was set; null for an overlay.
    Ref<Camera> camera() const;
    void setCamera(Ref<Camera> camera);

    bool overrideSorting() const { return _overrideSorting; }
    void setOverrideSorting(bool overrides) { _overrideSorting = overrides; }
    /// Whether this canvas has a place of its own in the drawing order.
    bool sortsItself() const { return _overrideSorting || isRootCanvas(); }

    /// Screen pixels to the canvas unit.
    float scaleFactor() const { return placement().scaleFactor; }
    /// The part of the screen that the root canvas covers.
    const Rect& pixelRect() const { return placement().pixelRect; }
    /// Maps the world positions of this canvas's widgets to screen pixels.
    const Affine& worldToScreen() const { return placement().worldToScreen; }
    Vec2 screenToWorldPoint(Vec2 point) const { return worldToScreen().inverse().point(point); }

    /// Fits a root canvas to the screen as it is now. This happens by itself before each frame's layout.
    void fitToScreen();

    void draw(DrawList& list, const Camera* camera) override;
    void fields(Fields& f) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override { fitToScreen(); }

private:
    struct Placement {
        Rect pixelRect;
        Affine worldToScreen;
        float scaleFactor = 1;
    };

    const Placement& placement() const;

    Mode _mode = Mode::Overlay;
    Ref<Camera> _camera;
    bool _overrideSorting = false;
    Placement _placement;
};

/// Maps an object's own space to screen pixels: through its canvas, or through the main camera when it has none.
Affine localToScreen(const Object& object);

/// The upright rectangle around an object's rectangle, in screen pixels.
Rect screenRectOf(const Object& object);

/// A point of the screen in an object's own space.
Vec2 screenToLocalPoint(const Object& object, Vec2 point);

}  // namespace vesper
