/*
 * Keeps a graphic's mesh and the colour it is drawn in. A change marks the mesh dirty and queues
 * it once; `mesh()` then runs `populateMesh` and the enabled effects, and keeps the result for
 * later draws. The renderer colour is multiplied in only when drawing, so fades leave the mesh
 * alone.
 */
#include "engine/widgets/Graphic.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/MeshEffect.h"
#include "engine/widgets/WidgetUpdates.h"
#include "engine/widgets/layout/Layout.h"

namespace vesper {
namespace {

// Takes `source` where a channel is 1 and keeps `base` where it is 0, so {0, 0, 0, 1} replaces
// only the alpha.
Color withChannels(Color base, Color source, Color channels) {
    return base * (Color::white() - channels) + source * channels;
}

}  // namespace

void Graphic::setColor(Color color) {
    if (std::exchange(_color, color) != color) setVerticesDirty();
}

void Graphic::crossFadeColor(Color target, float seconds) {
    fade(_colorFade, target, {1, 1, 1, 0}, seconds);
}

void Graphic::crossFadeAlpha(float target, float seconds) {
    fade(_alphaFade, Color::white().withAlpha(target), {0, 0, 0, 1}, seconds);
}

void Graphic::fade(RoutineHandle& running, Color target, Color channels, float seconds) {
    running.stop();
    if (seconds > 0 && object().activeInHierarchy()) {
        running = startRoutine(coFade(target, channels, seconds));
    } else {
        // With no time to run, the loop in `coFade` would never reach the target, so it is set
        // here.
        _rendererColor = withChannels(_rendererColor, target, channels);
    }
}

Routine Graphic::coFade(Color target, Color channels, float seconds) {
    const Color start = _rendererColor;
    for (float elapsed = 0; elapsed < seconds;) {
        co_yield nextFrame;
        elapsed += engine().clock().unscaledDelta();
        const Color reached = elapsed < seconds ? mix(start, target, elapsed / seconds) : target;
        // Blends into the current colour, not into `start`, so a colour fade and an alpha fade can
        // run at once.
        _rendererColor = withChannels(_rendererColor, reached, channels);
    }
}

Ref<Canvas> Graphic::canvas() const {
    return Canvas::rootOf(object());
}

const Mesh& Graphic::mesh() {
    if (!_meshDirty) return _mesh;
    _mesh.clear();
    populateMesh(_mesh);
    for (const Ref<MeshEffect>& effect : object().getAll<MeshEffect>()) {
        if (effect->enabled()) effect->modifyMesh(_mesh);
    }
    // Cleared last, so marking the mesh dirty from inside `populateMesh` or an effect does not
    // queue another build.
    _meshDirty = false;
    return _mesh;
}

const AssetPtr<Texture>& Graphic::texture() const {
    static const AssetPtr<Texture> white;
    return white;
}

void Graphic::setVerticesDirty() {
    // Only the step from clean to dirty queues the mesh, however many changes follow.
    if (!std::exchange(_meshDirty, true) && isActiveAndEnabled()) engine().get<WidgetUpdates>().queueMesh(*this);
}

void Graphic::setLayoutDirty() {
    if (isActiveAndEnabled()) markLayoutDirty(object());
}

void Graphic::draw(DrawList& list, const Affine& toScreen, Color tint) {
    // Built before `texture()` is asked, since the order in which call arguments are evaluated is
    // not fixed.
    const Mesh& built = mesh();
    list.add(built, texture(), toScreen, tint * _rendererColor, _blend);
}

void Graphic::fields(Fields& f) {
    Component::fields(f);
    f("color", _color);
    f("rendererColor", _rendererColor);
    f("blend", _blend);
    f("raycastTarget", _raycastTarget);
    f("hitMargin", _hitMargin);
}

void Graphic::populateMesh(Mesh& mesh) {
    mesh.addQuad(transform().rect(), Color32::from(_color));
}

void Graphic::onEnable() {
    // A mesh that went dirty while this was disabled is not in the queue yet.
    _meshDirty = false;
    setVerticesDirty();
    setLayoutDirty();
}

void Graphic::onDisable() {
    // Goes past `setLayoutDirty`, which ignores a graphic that is not active and enabled.
    markLayoutDirty(object());
}

void Graphic::onRectChanged() {
    setVerticesDirty();
    setLayoutDirty();
}

void Graphic::onParentChanged() {
    setVerticesDirty();
}

}  // namespace vesper
