/*
 * Tracks the content of a scroll rect for the lists built on it. The content and its starting
 * offsets are read on waking, or earlier if the content is asked for first, and `reposition`
 * restores them. Each late update adds the path moved to a total, which, with the time since the
 * last sound, decides whether another is played.
 */
#include "ui/lists/AbstractScrollView.h"

#include "assets/R.h"
#include "engine/core/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/ScrollRect.h"

namespace vesper {

Ref<ScrollRect> AbstractScrollView::view() {
    if (!_view) _view = object().get<ScrollRect>();
    return _view;
}

Transform& AbstractScrollView::viewRectTransform() {
    return view()->transform();
}

Transform& AbstractScrollView::contentRectTransform() {
    if (!_content) initializeContent();
    return _content->transform();
}

void AbstractScrollView::reposition() {
    Transform& moved = contentRectTransform();
    moved.setOffsets(_defaultOffsetMin, _defaultOffsetMax);
    moved.setAnchoredPosition(Vec2(0));
    view()->stopMovement();
    // Comes after the move, so that the jump back is not counted as scrolling.
    resetTotalDistance(true);
    onValueChanged({0, 1});
}

void AbstractScrollView::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("view", _view);
}

void AbstractScrollView::initializeContent() {
    _content = view()->content();
    _defaultOffsetMin = _content->transform().offsetMin();
    _defaultOffsetMax = _content->transform().offsetMax();
}

void AbstractScrollView::resetTotalDistance(bool resetTime) {
    _lastPosition = contentRectTransform().localPosition();
    _totalDistance = 0;
    if (resetTime) _lastTime = engine().clock().time();
}

void AbstractScrollView::onWake() {
    AbstractUIComponent::onWake();
    initializeContent();
}

void AbstractScrollView::onEnable() {
    AbstractUIComponent::onEnable();
    resetTotalDistance(true);
}

void AbstractScrollView::onStart() {
    AbstractUIComponent::onStart();
    reposition();
    view()->onValueChanged().add(this, &AbstractScrollView::onValueChanged);
}

void AbstractScrollView::onLateUpdate() {
    const Vec2 position = contentRectTransform().localPosition();
    const Vec2 moved = position - std::exchange(_lastPosition, position);
    _totalDistance += std::hypot(moved.x, moved.y);
    if (_totalDistance < distance) return;

    // Cleared before the time check, so movement made too soon is dropped: 6 units within 0.05
    // seconds of the last sound play nothing, and the next sound needs 5 more.
    _totalDistance = 0;
    const double now = engine().clock().time();
    if (static_cast<float>(now - _lastTime) < interval) return;
    _lastTime = now;
    R::playSE(R::SE::Common_Scroll);
}

}  // namespace vesper
