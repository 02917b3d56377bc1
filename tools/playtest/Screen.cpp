/*
 * Works out what can be seen of an object from its extent, the clipping above it, its fading and
 * its content. `extentOf` and `clipOf` work in the engine's pixels, with Y up, and the public
 * functions turn the results over. `whyHidden` goes through the reasons in a fixed order and is
 * the test behind `isVisible`. Nothing is cached, so an answer holds for the current state of the
 * tree only.
 */
#include "playtest/Screen.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/CanvasWalk.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/pointer/HitArea.h"

#include <fmt/format.h>

namespace vesper::screen {
namespace {

/// Anything fainter cannot be made out.
constexpr float faintestAlpha = 0.02f;

// An inactive object ends its whole branch when `activeOnly` is set. The visitor runs in the
// middle of the loop over the siblings, so it must not add or remove any.
void walk(Object& object, bool activeOnly, const std::function<void(Object&)>& visit) {
    if (activeOnly && !object.activeSelf()) return;
    visit(object);
    for (const auto& child : object.children()) walk(*child, activeOnly, visit);
}

Rect united(const Rect& a, const Rect& b) {
    // An empty rectangle still has a position. Joined as it is, one at 0,0 would stretch the
    // result to the corner of the screen.
    if (a.empty() || b.empty()) return a.empty() ? b : a;
    return Rect::fromCorners({std::min(a.left(), b.left()), std::min(a.bottom(), b.bottom())},
                             {std::max(a.right(), b.right()), std::max(a.top(), b.top())});
}

/// In the engine's pixels.
Rect extentOf(const Object& object) {
    // The order matters: an explicit hit area wins over the sprite, and the sprite over the
    // widget's own rectangle. Children count only when none of these gives an extent.
    if (const Ref<HitArea> area = object.get<HitArea>()) return area->screenBounds();
    const Ref<SpriteRenderer> sprite = object.get<SpriteRenderer>();
    if (sprite && sprite->enabled() && Camera::main()) return Camera::main()->worldToScreen().bounds(sprite->bounds());

    Rect extent = screenRectOf(object);
    if (!extent.empty()) return extent;
    for (const auto& child : object.children()) {
        if (child->activeSelf()) extent = united(extent, extentOf(*child));
    }
    return extent;
}

/// What the screen and the masks above the object let through, in the engine's pixels.
Rect clipOf(const Object& object) {
    Rect clip = Rect::fromCorners({0, 0}, engine().screenSize());
    // Set once a canvas with its own sorting has been passed on the way up. Masks above such a
    // canvas no longer clip the object, but the screen still does.
    bool escaped = false;
    for (const Object* above = &object; above; above = above->parent()) {
        const WidgetParts parts = WidgetParts::of(*above);
        // A disabled canvas anywhere above draws nothing, so nothing is let through.
        if (parts.canvas && !parts.canvas->enabled()) return {};
        // Comes before `escaped` is updated, so a mask on the same object as the overriding canvas
        // still clips.
        if (parts.mask && !escaped) clip = clip.intersection(screenRectOf(*above));
        escaped = escaped || (parts.canvas && parts.canvas->overrideSorting());
    }
    return clip;
}

const Text* shownText(const Object& object) {
    const auto* text = dynamic_cast<const Text*>(WidgetParts::of(object).graphic);
    // Both alphas count together: 0.5 times 0.03 is 0.015, which is below the limit.
    const bool shows = text && !text->text().empty() && text->alpha() * text->rendererColor().a >= faintestAlpha;
    return shows ? text : nullptr;
}

/// An object with nothing to draw is only a place. One is blank when all it has is disabled, or an empty text.
enum class Content { None, Blank, Shown };

Content contentOf(const Component& component) {
    const bool draws = dynamic_cast<const Graphic*>(&component) || dynamic_cast<const WorldDrawable*>(&component);
    if (!draws) return Content::None;
    const auto* text = dynamic_cast<const Text*>(&component);
    // An empty text counts as blank even when it is enabled.
    return component.enabled() && !(text && text->text().empty()) ? Content::Shown : Content::Blank;
}

/// The most that the object, or any active one inside it, has.
Content contentOf(const Object& object) {
    Content most = Content::None;
    for (const auto& component : object.components()) most = std::max(most, contentOf(*component));
    for (const auto& child : object.children()) {
        // One shown part settles the answer, so the search stops there. A disabled picture beside
        // a filled text gives Shown.
        if (most != Content::Shown && child->activeSelf()) most = std::max(most, contentOf(*child));
    }
    return most;
}

}  // namespace

Vec2 flipped(Vec2 point) {
    // Undoes itself when applied twice, so it serves both directions.
    return {point.x, engine().screenSize().y - point.y};
}

void forEachObject(const std::function<void(Object&)>& visit) {
    for (const auto& root : engine().world().roots()) walk(*root, false, visit);
}

void forEachActiveObject(const std::function<void(Object&)>& visit) {
    for (const auto& root : engine().world().roots()) walk(*root, true, visit);
}

const char* whyHidden(const Object& object) {
    if (!object.activeInHierarchy()) return "inactive";
    if (CanvasGroup::combined(object).alpha < faintestAlpha) return "faded out";
    // None passes, because an object that only marks a place can still be asked about.
    if (contentOf(object) == Content::Blank) return "blank";
    const Vec2 scale = object.transform().worldScale();
    // No size on one axis is enough to leave nothing to see.
    if (scale.x == 0 || scale.y == 0) return "scaled to nothing";

    const Rect extent = extentOf(object);
    const Rect clip = clipOf(object);
    // Without an extent there is no area to intersect, so its position decides. Otherwise any
    // overlap counts, however small.
    const bool isInside = extent.empty() ? clip.contains(extent.center()) : !clip.intersection(extent).empty();
    return isInside ? nullptr : "off the screen or clipped";
}

Rect visibleRectOf(const Object& object) {
    const Rect extent = extentOf(object);
    // An empty extent keeps its position, so a mere place still yields a point.
    const Rect seen = extent.empty() ? extent : extent.intersection(clipOf(object));
    // The upper edge becomes Y. On a screen 800 high, a rectangle from 100 to 150 with Y up starts
    // at 650 with Y down.
    return {seen.x, engine().screenSize().y - seen.top(), seen.width, seen.height};
}

std::optional<std::string> textOf(const Object& object) {
    const Text* text = shownText(object);
    return text ? std::optional(text->text()) : std::nullopt;
}

std::optional<std::string> pictureOf(const Object& object) {
    const auto* image = dynamic_cast<const Image*>(WidgetParts::of(object).graphic);
    return image && image->shownSprite() ? std::optional(image->shownSprite()->name()) : std::nullopt;
}

std::vector<std::string> spillingTexts() {
    std::vector<std::string> spills;
    forEachActiveObject([&](const Object& object) {
        const Text* text = shownText(object);
        // Hidden texts are passed over, since a player could not notice the spill.
        if (!text || !text->overflows() || !isVisible(object)) return;
        const Vec2 box = object.transform().size();
        spills.push_back(
            fmt::format("text spills out of {} ({:.0f}x{:.0f}): {:?}", object.path(), box.x, box.y, text->text()));
    });
    return spills;
}

}  // namespace vesper::screen
