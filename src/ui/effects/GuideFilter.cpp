/*
 * The late update runs the filter as hidden, focusing in or focusing out. setup() picks the
 * direction and records the present hole and alpha as the start, focusIn() and focusOut() work out
 * the frame's hole, and showHole() lays the guide and the bands around it. Time advances after the
 * hole is placed, so a move begins at its very start.
 */
#include "ui/effects/GuideFilter.h"

#include "engine/core/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/layout/LayoutElement.h"

namespace vesper {
namespace {

Rect mixRects(const Rect& from, const Rect& to, float t) {
    return {mix(from.x, to.x, t), mix(from.y, to.y, t), mix(from.width, to.width, t), mix(from.height, to.height, t)};
}

void fixWidth(LayoutElement& element, float width) {
    element.setMinWidth(width);
    element.setPreferredWidth(width);
}

void fixHeight(LayoutElement& element, float height) {
    element.setMinHeight(height);
    element.setPreferredHeight(height);
}

}  // namespace

void GuideFilter::setTarget(Ref<Object> target) {
    if (target == _target) return;
    stopAllRoutines();
    _target = std::move(target);
    // A cleared target needs no setup here: the next late update finds the trace without a live
    // target and begins to focus out.
    if (_target) setup();
}

void GuideFilter::setup() {
    _isTracing = hasLiveTarget();
    if (_isTracing) {
        // From hidden, the hole starts as the filter's whole area, so the bands have no size yet.
        // A visible filter goes on from its present hole.
        if (!_visible) _currentGuideRect = Rect::fromCorners(Vec2(0), transform().size());
        setVisible(true);
        _guideCanvasGroup->setBlocksRaycasts(true);
    }
    _elapsedTime = 0;
    _startRect = _currentGuideRect;
    _startAlpha = _canvasGroup->alpha();
}

void GuideFilter::setVisible(bool visible) {
    _visible = visible;
    _guide->setActive(visible);
    _root->setActive(visible);
    _canvasGroup->setBlocksRaycasts(visible);
}

void GuideFilter::fields(Fields& f) {
    AbstractUIBehaviour::fields(f);
    f("target", _target);
    f("guide", _guide);
    f("offset", _offset);
    f("focusInDuration", _focusInDuration);
    f("focusOutDuration", _focusOutDuration);
    f("focusOutExpansion", _focusOutExpansion);
    f("root", _root);
    f("top", _top);
    f("left", _left);
    f("center", _center);
}

void GuideFilter::onWake() {
    AbstractUIBehaviour::onWake();
    _canvasGroup = object().getOrAdd<CanvasGroup>();
    _guideCanvasGroup = _guide->getOrAdd<CanvasGroup>();
}

void GuideFilter::onStart() {
    setup();
    // Without a live target setup() touches no objects, so the hidden state is applied to them
    // here.
    if (!_visible) setVisible(false);
}

void GuideFilter::onLateUpdate() {
    if (!_visible) {
        if (!hasLiveTarget()) return;
        setup();
    }
    // This runs once for each loss, since setup() clears the tracing flag; otherwise the clock
    // would restart every frame.
    if (_isTracing && !hasLiveTarget()) setup();
    if (_isTracing) {
        focusIn();
    } else {
        focusOut();
    }
    _elapsedTime += engine().clock().unscaledDelta();
}

void GuideFilter::focusIn() {
    // A duration of 0 arrives at once and never reaches the division.
    const bool arrived = _elapsedTime >= _focusInDuration;
    const float t = arrived ? 1 : _elapsedTime / _focusInDuration;
    // The guide covers the hole, so it has to stop taking taps before they can reach the target.
    _guideCanvasGroup->setBlocksRaycasts(!arrived);
    _canvasGroup->setAlpha(mix(_startAlpha, 1.f, t));
    // Each step starts from the last frame's hole, which makes it rush in and then settle.
    showHole(arrived ? targetRect() : mixRects(_currentGuideRect, targetRect(), t));
}

void GuideFilter::focusOut() {
    if (_elapsedTime >= _focusOutDuration) return setVisible(false);
    const float t = _elapsedTime / _focusOutDuration;
    _guideCanvasGroup->setBlocksRaycasts(true);
    _canvasGroup->setAlpha(_startAlpha * (1 - t));
    // Y points up, so the top edge moves out by adding. With an expansion of 100 and t at 0.254
    // the margin is 25, and a hole at x 10 that is 40 wide becomes one at x -15 that is 90 wide.
    const float margin = std::nearbyint(t * static_cast<float>(_focusOutExpansion));
    showHole(
        {_startRect.x - margin, _startRect.y + margin, _startRect.width + 2 * margin, _startRect.height + 2 * margin});
}

Rect GuideFilter::targetRect() const {
    const Vec2 pivot = screenToLocalPoint(object(), localToScreen(*_target).origin);
    const Rect target = _offset.outside(_target->transform().rect());
    const Rect& own = transform().rect();
    // The target's edges are relative to its pivot, and the result is relative to the filter's
    // top-left corner. A pivot at 50, a left edge at -20 and an own left edge at -400 give 430.
    return {pivot.x + target.left() - own.left(), pivot.y + target.top() - own.top(), target.width, target.height};
}

void GuideFilter::showHole(const Rect& hole) {
    _currentGuideRect = hole;

    constexpr Vec2 topLeft{0, 1};
    Transform& guide = _guide->transform();
    guide.setPivot(topLeft);
    guide.setAnchors(topLeft, topLeft);
    guide.setAnchoredPosition({hole.x, hole.y});
    guide.setSizeDelta(hole.size());

    // A hole may reach past the filter's edge, where a band cannot be negative. At x -30 with a
    // width of 100, the left band is 0 and the centre keeps the 70 that are inside.
    const float left = std::max(0.f, hole.x);
    const float top = std::max(0.f, -hole.y);
    fixWidth(*_left, left);
    fixHeight(*_top, top);
    fixWidth(*_center, std::max(0.f, hole.width + hole.x - left));
    fixHeight(*_center, std::max(0.f, hole.height - hole.y - top));
}

}  // namespace vesper
