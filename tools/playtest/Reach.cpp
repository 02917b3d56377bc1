/*
 * Answers whether a tap on an object would arrive, by asking the game's own pointer system about
 * sample points. An object stands for the nearest control on or above it, so a label inside a
 * button is reached through the button. `pointOn` is the main test; `controls` applies it to the
 * whole tree, and `obstacleOf` explains its failures. Rectangles come from `screen` with Y down,
 * and each point is flipped before the pointer system sees it.
 */
#include "playtest/Reach.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/pointer/PointerDispatch.h"
#include "engine/widgets/pointer/PointerSystem.h"
#include "playtest/Screen.h"

namespace vesper::reach {
namespace {

const PointerSystem& pointer() {
    return engine().get<PointerSystem>();
}

/// The nearest control on or above the object.
const Object* controlOf(const Object& object) {
    // Starts with the object itself, and gives null when nothing up to the root is a control.
    const Object* above = &object;
    while (above && !isControl(*above)) above = above->parent();
    return above;
}

bool isDead(const Object& object) {
    const Object* owner = controlOf(object);
    const Ref<Selectable> control = owner ? owner->get<Selectable>() : nullptr;
    // A control's `Selectable` has the last word. Without one, the canvas groups around the object
    // decide.
    return control ? !control->isInteractable() : !CanvasGroup::combined(object).interactable;
}

/// Tries the middle of the object first, and then a grid over it. `accepts` is given the engine's pixels.
std::optional<Vec2> findPoint(const Object& object, const std::function<bool(Vec2)>& accepts) {
    constexpr float fractions[] = {0.5f, 0.27f, 0.73f, 0.04f, 0.96f};
    const Rect area = screen::visibleRectOf(object);
    // Up to 25 points, so a partly covered object can still be reached. For a rectangle at 10,20
    // of 100x40 the first is 60,40 and the next 37,40; the outermost lie 4% inside the edges.
    for (const float y : fractions) {
        for (const float x : fractions) {
            const Vec2 point = area.min() + area.size() * Vec2(x, y);
            // The test gets the flipped point, but the caller gets the one with Y down.
            if (accepts(screen::flipped(point))) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

bool isControl(const Object& object) {
    return std::ranges::any_of(object.components(), [](const std::unique_ptr<Component>& component) {
        // A disabled handler does not make its object a control.
        return component->isActiveAndEnabled() &&
               (dynamic_cast<PressHandler*>(component.get()) || dynamic_cast<ClickHandler*>(component.get()));
    });
}

std::optional<Vec2> pointOn(const Object& object) {
    if (isDead(object)) return std::nullopt;
    if (const Object* control = controlOf(object)) {
        // It must be this very control. A smaller button lying on top of it receives its own taps,
        // and such a point is passed over.
        const auto reachesControl = [control](Vec2 point) { return pointer().tapReceiver(point).get() == control; };
        if (const std::optional<Vec2> point = findPoint(object, reachesControl)) return point;
    }
    // The second try is for objects that hold controls or can be dragged. It accepts a point that
    // reaches a control inside the object, or a drag handler inside it. Plain content of a list
    // also counts through the list around it, but only if it belongs to no control.
    return findPoint(object, [&object](Vec2 point) {
        const Ref<Object> receiver = pointer().tapReceiver(point);
        if (receiver && receiver->isInside(object)) return true;
        const Ref<Object> list = findPointerHandler<DragHandler>(pointer().hitTest(point));
        return list && (list->isInside(object) || (object.isInside(*list) && !controlOf(object)));
    });
}

std::vector<Control> controls() {
    std::vector<Control> found;
    screen::forEachActiveObject([&found](const Object& object) {
        if (!isControl(object) || !screen::isVisible(object)) return;
        if (const std::optional<Vec2> point = pointOn(object)) found.push_back({object.path(), *point});
    });
    return found;
}

std::string obstacleOf(const Object& object) {
    if (isDead(object)) return "not interactable";
    if (!CanvasGroup::combined(object).blocksRaycasts) return "in a group that takes no input";
    // Only the middle is examined, so this names what lies there, while `pointOn` has tried the
    // whole grid.
    const Ref<Object> hit = pointer().hitTest(screen::flipped(screen::visibleRectOf(object).center()));
    if (!hit) return "nothing there takes the pointer";
    // What was hit belongs to the object's own branch, so nothing foreign covers it.
    const bool isOwn = hit->isInside(object) || object.isInside(*hit);
    return isOwn ? "no live control there" : "covered by " + hit->path();
}

}  // namespace vesper::reach
