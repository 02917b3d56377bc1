/*
 * Steps through the list of staff groups and shows each on a page. `onUpdate` counts a group's
 * time and calls `next`, which either adds the group to the current page or slides in a new one.
 * An empty node stands both for "not begun" and for "finished", and time does not run in either
 * state.
 */
#include "menus/credits/StaffView.h"

#include "data/runtime/DataManager.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "menus/credits/StaffViewPage.h"
#include "ui/effects/SwitchingContent.h"

namespace vesper {

float StaffView::interval() const {
    return _content->duration();
}

void StaffView::setInterval(float interval) {
    _content->setDuration(interval);
}

void StaffView::start() {
    // The view may be gone by the time this runs, so the reference is tested first.
    delayedAction([self = Ref(this)] {
        if (self) self->next();
    });
}

void StaffView::next() {
    const Node node = getNextNode();
    if (node) {
        const StaffData& data = dataManager().staffs()[*node];
        if (requireNewPage(data)) {
            turnPage(data);
        } else {
            _currentPage->push(data);
        }
    }
    // Set last, because `requireNewPage` compares the new group with the one still current. After
    // the last group it becomes empty, which makes `isDone` true.
    _currentNode = node;
}

bool StaffView::isInTransition() const {
    return _content->isInTransition() || (_currentPage && _currentPage->isInTransition());
}

const StaffData* StaffView::currentData() const {
    return _currentNode ? &dataManager().staffs()[*_currentNode] : nullptr;
}

bool StaffView::requireNewPage(const StaffData& next) const {
    const StaffData* current = currentData();
    // Only two groups of people in a row can share a page, so `next` has a current page whenever
    // this function returns false.
    if (!current || current->type() != StaffType::Person || next.type() != StaffType::Person) return true;
    return current->title() != next.title();
}

void StaffView::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("content", _content);
    f("page", _page);
}

void StaffView::onWake() {
    AbstractUIComponent::onWake();
    _page->object().setActive(false);
}

void StaffView::onUpdate() {
    // Also guards `currentData` below, which is null when there is no current node.
    if (isDone() || isInTransition()) return;
    _elapsedTime += engine().clock().unscaledDelta();
    if (_elapsedTime < currentData()->duration()) return;
    next();
    _elapsedTime = 0;
}

StaffView::Node StaffView::getNextNode() const {
    const std::size_t index = _currentNode ? *_currentNode + 1 : 0;
    // With three groups, node 2 leads to index 3 and so to none. A further call to `next` would
    // begin again at 0.
    return index < dataManager().staffs().size() ? Node(index) : std::nullopt;
}

void StaffView::turnPage(const StaffData& data) {
    // The page before stays alive while it slides out; only the one before that is destroyed.
    if (_lastPage) _lastPage->object().destroy();
    _lastPage = _currentPage;
    _currentPage = instantiate(*_page, &_content->object());
    _currentPage->setInterval(interval());
    _currentPage->push(data);
    _content->push(&_currentPage->object());
}

}  // namespace vesper
