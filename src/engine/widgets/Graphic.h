#pragma once

#include "engine/core/Asset.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/widgets/layout/Padding.h"

namespace vesper {

class Canvas;

/// Something that a canvas draws in its object's rectangle, and that takes the pointer there however
/// transparent it is. An object shows one graphic. By itself it is a rectangle of plain colour.
///
/// The mesh is kept until it is marked dirty. Overrides of the hooks call these first.
class Graphic : public Component {
public:
    /// The colour that the mesh is built with.
    Color color() const { return _color; }
    void setColor(Color color);
    float alpha() const { return _color.a; }
    void setAlpha(float alpha) { setColor(_color.withAlpha(alpha)); }

    /// Multiplies the finished mesh, effects included, so changing it rebuilds nothing.
    Color rendererColor() const { return _rendererColor; }
    void setRendererColor(Color color) { _rendererColor = color; }
    void setRendererAlpha(float alpha) { _rendererColor.a = alpha; }
    /// These fade the renderer colour, and its alpha, in unscaled time. Each ends the last fade of its kind,
    /// and leaves the other channels alone. On an inactive object they jump to the end.
    void crossFadeColor(Color target, float seconds);
    void crossFadeAlpha(float target, float seconds);

    Blend blend() const { return _blend; }
    void setBlend(Blend blend) { _blend = blend; }

    bool raycastTarget() const { return _raycastTarget; }
    void setRaycastTarget(bool takesPointer) { _raycastTarget = takesPointer; }
    /// Where it takes the pointer, in its own space: the rectangle and the stored `hitMargin` around it.
    Rect hitRect() const { return _hitMargin.outside(transform().rect()); }

    /// The root canvas; null outside any.
    Ref<Canvas> canvas() const;

    /// The mesh after all effects, built now if it is dirty.
    const Mesh& mesh();
    /// Asked after the mesh has been built. Null is white.
    virtual const AssetPtr<Texture>& texture() const;
    /// Has the mesh built again before the frame is drawn. Every change of colour or size comes through here.
    virtual void setVerticesDirty();
    /// For when the size that this graphic would like has changed.
    void setLayoutDirty();

    /// Gives the object the size of the picture, for a graphic that has one.
    virtual void setNativeSize() {}

    void draw(DrawList& list, const Affine& toScreen, Color tint);
    void fields(Fields& f) override;

protected:
    /// Fills `mesh`, which is empty, in the object's own space.
    virtual void populateMesh(Mesh& mesh);

    void onEnable() override;
    void onDisable() override;
    void onRectChanged() override;
    void onParentChanged() override;

private:
    /// Moves the channels that are 1 in `channels`.
    Routine coFade(Color target, Color channels, float seconds);
    void fade(RoutineHandle& running, Color target, Color channels, float seconds);

    Color _color;
    Color _rendererColor;
    Blend _blend = Blend::Normal;
    bool _raycastTarget = true;
    bool _meshDirty = true;
    Padding _hitMargin;
    Mesh _mesh;
    RoutineHandle _colorFade, _alphaFade;
};

}  // namespace vesper
