/*
 * push() and pop() change the history first and then call exchange(), which swaps the two pages at
 * once or adds a slide task for each. The tasks run side by side in onUpdate(), with input blocked
 * while any remain. As the history is already up to date, a settling task can compare its page
 * with current().
 */
#include "ui/effects/SwitchingContent.h"

#include "app/util/ObjectExtensions.h"
#include "engine/core/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/CanvasGroup.h"

namespace vesper {
namespace {

void place(Object& page, float x) {
    Transform& rect = page.transform();
    // Both anchors move together, so the page stays one container wide: -1 puts it just outside on
    // the left, 1 just outside on the right.
    rect.setAnchors({x, rect.anchorMin().y}, {x + 1, rect.anchorMax().y});
}

}  // namespace

bool SwitchingContent::push(Ref<Object> content, bool skipAnimation) {
    const Ref<Object> previous = current();
    if (!content || content == previous) return false;
    _history.push_back(content);
    exchange(previous, content, 1, skipAnimation);
    return true;
}

bool SwitchingContent::pop(bool skipAnimation) {
    if (_history.empty()) return false;
    const Ref<Object> popped = current();
    _history.pop_back();
    // After the last page is popped, current() is null and only the leaving page moves.
    exchange(popped, current(), -1, skipAnimation);
    return true;
}

void SwitchingContent::init() {
    clear();
    TransformExtension::destroyChildren(object());
}

void SwitchingContent::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("duration", _duration);
}

void SwitchingContent::onWake() {
    AbstractUIComponent::onWake();
    _canvasGroup = object().getOrAdd<CanvasGroup>();
}

void SwitchingContent::onUpdate() {
    _parallelTasks.update();
    _canvasGroup->setBlocksRaycasts(!isInTransition());
}

void SwitchingContent::exchange(const Ref<Object>& leaving, const Ref<Object>& entering, float side,
                                bool skipAnimation) {
    if (!skipAnimation) {
        slide(leaving, 0, -side);
        slide(entering, side, 0);
        return;
    }
    if (leaving) leaving->setActive(false);
    if (!entering) return;
    // An earlier slide may have left the page a width to the side.
    place(*entering, 0);
    entering->setActive(true);
}

void SwitchingContent::slide(Ref<Object> page, float from, float to) {
    if (!page) return;
    const bool enters = to == 0;
    const auto show = [page, enters] {
        if (page && enters) page->setActive(true);
    };
    const auto move = [this, page, from, to, elapsed = 0.f]() mutable {
        // The page can be destroyed during its slide, which then simply ends.
        if (!page) return TaskResult::Finished;
        elapsed += engine().clock().smoothDelta();
        const bool arrived = elapsed >= _duration;
        place(*page, arrived ? to : mix(from, to, elapsed / _duration));
        return arrived ? TaskResult::Finished : TaskResult::Continue;
    };
    const auto settle = [this, page, enters] {
        if (!page) return;
        // A page may have been called back while it was sliding out.
        if (page == current()) {
            // The slide out ended a width to the side, so the page is brought back and stays
            // active.
            place(*page, 0);
        } else if (!enters) {
            // A page that was entering but has since been replaced is left to the exchange that
            // replaced it.
            page->setActive(false);
        }
    };
    _parallelTasks.add(std::make_shared<Task>(show, move, settle));
}

}  // namespace vesper
