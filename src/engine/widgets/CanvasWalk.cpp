/*
 * Walks the objects below a canvas, either to add their graphics to a draw list or to find the one
 * under a point. Both walks read components through `WidgetParts::of` and turn back at nested
 * canvases that are disabled or override sorting. Drawing takes a parent before its children, and
 * hands transform and tint down; hit testing runs in the opposite order, so that what was drawn
 * last is found first.
 */
#include "engine/widgets/CanvasWalk.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectMask.h"
#include "engine/widgets/Selectable.h"

#include <ranges>
#include <typeinfo>
#include <unordered_map>

namespace vesper {
namespace {

enum class Role { None, Canvas, Group, Graphic, Mask, Control };

Role findRole(const Component& component) {
    if (dynamic_cast<const Graphic*>(&component)) return Role::Graphic;
    if (dynamic_cast<const Selectable*>(&component)) return Role::Control;
    if (dynamic_cast<const CanvasGroup*>(&component)) return Role::Group;
    if (dynamic_cast<const RectMask*>(&component)) return Role::Mask;
    return dynamic_cast<const Canvas*>(&component) ? Role::Canvas : Role::None;
}

/// Remembered by class: casts that fail would otherwise be most of the cost of a frame.
Role roleOf(const Component& component) {
    // The role depends on the class alone, so an entry never goes stale. Each thread fills its own
    // map, which therefore needs no lock.
    thread_local std::unordered_map<const std::type_info*, Role> roles;
    const auto [known, isNew] = roles.try_emplace(&typeid(component));
    if (isNew) known->second = findRole(component);
    return known->second;
}

bool hiddenByOuterCanvas(const Object& object) {
    for (const Object* above = object.parent(); above; above = above->parent()) {
        // Works only because `WidgetParts::of` reports a canvas even when it is disabled.
        const Canvas* canvas = WidgetParts::of(*above).canvas;
        if (canvas && !canvas->enabled()) return true;
    }
    return false;
}

/// Whether a walk of `walked` leaves out the object with these parts, and all below it.
bool leavesOut(const Canvas& walked, const WidgetParts& parts) {
    // The walked canvas is exempt: it may override sorting itself, and the walk would otherwise
    // end at its first object.
    return parts.canvas && parts.canvas != &walked && (!parts.canvas->enabled() || parts.canvas->overrideSorting());
}

Affine scaledAbout(Vec2 centre, float scale) {
    // The shift cancels the scaling at the centre: with centre 100 and scale 0.9, 100 * 0.9 + 10
    // is 100 again.
    return Affine::from(centre * (1 - scale), 0, Vec2(scale));
}

// `worldToScreen` and `tint` are copies, so a group or a control's look changes this object and
// those below it, but not its siblings.
void drawTree(const Canvas& canvas, const Object& object, DrawList& list, Affine worldToScreen, Color tint) {
    const WidgetParts parts = WidgetParts::of(object);
    if (leavesOut(canvas, parts)) return;
    const Transform& transform = object.transform();
    if (parts.group) tint.a *= parts.group->alpha();
    if (parts.control) {
        const Selectable::Look& look = parts.control->look();
        tint = tint * look.tint;
        if (look.scale != 1) worldToScreen = worldToScreen * scaledAbout(transform.worldBounds().center(), look.scale);
    }
    // Alpha is only multiplied on the way down, so nothing below could show either. `hitTree` has
    // no such test.
    if (tint.a <= 0) return;

    if (parts.graphic) parts.graphic->draw(list, worldToScreen * transform.localToWorld(), tint);
    // Pushed after the object's own graphic, which is therefore not clipped by its own mask. No
    // return may come between this and the matching pop.
    if (parts.mask) list.pushClip(worldToScreen.bounds(transform.worldBounds()));
    for (const auto& child : object.children()) {
        if (child->activeSelf()) drawTree(canvas, *child, list, worldToScreen, tint);
    }
    if (parts.mask) list.popClip();
}

Object* hitTree(const Canvas& canvas, Object& object, Vec2 worldPoint) {
    if (!object.activeSelf() || object.awaitsDestruction()) return nullptr;
    const WidgetParts parts = WidgetParts::of(object);
    if (leavesOut(canvas, parts) || (parts.group && !parts.group->blocksRaycasts())) return nullptr;

    const Transform& transform = object.transform();
    // A point outside the mask rules out the children only; the object's own graphic is still
    // tried.
    if (!parts.mask || transform.worldBounds().contains(worldPoint)) {
        for (const auto& child : object.children() | std::views::reverse) {
            if (Object* hit = hitTree(canvas, *child, worldPoint)) return hit;
        }
    }
    if (!parts.graphic || !parts.graphic->raycastTarget() || transform.worldBounds().empty()) return nullptr;
    // The hit rectangle is in the object's own space, so the point is brought there, which also
    // handles rotated objects.
    return parts.graphic->hitRect().contains(transform.worldToLocal().point(worldPoint)) ? &object : nullptr;
}

}  // namespace

WidgetParts WidgetParts::of(const Object& object) {
    WidgetParts parts;
    for (const auto& owned : object.components()) {
        Component* component = owned.get();
        const Role role = roleOf(*component);
        // If an object has two components of one role, the later one is kept.
        if (role != Role::Canvas && !component->enabled()) continue;
        switch (role) {
            case Role::Canvas: parts.canvas = static_cast<Canvas*>(component); break;
            case Role::Group: parts.group = static_cast<CanvasGroup*>(component); break;
            case Role::Graphic: parts.graphic = static_cast<Graphic*>(component); break;
            case Role::Mask: parts.mask = static_cast<RectMask*>(component); break;
            case Role::Control: parts.control = static_cast<Selectable*>(component); break;
            case Role::None: break;
        }
    }
    return parts;
}

void drawCanvas(const Canvas& canvas, DrawList& list) {
    const Object& object = canvas.object();
    if (hiddenByOuterCanvas(object)) return;
    // Starts from the parent, because `drawTree` applies the group on the canvas's own object and
    // would otherwise count it twice.
    const float alpha = object.parent() ? CanvasGroup::combined(*object.parent()).alpha : 1;
    drawTree(canvas, object, list, canvas.worldToScreen(), Color::white().withAlpha(alpha));
}

Object* hitCanvas(const Canvas& canvas, Vec2 point) {
    Object& object = canvas.object();
    if (hiddenByOuterCanvas(object) || !CanvasGroup::combined(object).blocksRaycasts) return nullptr;
    return hitTree(canvas, object, canvas.screenToWorldPoint(point));
}

}  // namespace vesper
