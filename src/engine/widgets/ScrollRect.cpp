/*
 * Moves a content object within its viewport by drag, wheel, scrollbar and momentum. `travel`
 * gives the range of anchored positions that the content may rest in, and dragging, the wheel and
 * coasting all measure against it. While a drag sets the position, `onLateUpdate` gathers a
 * velocity from it, which `coast` uses up once the drag has ended. The same late update passes
 * changes of position or size to the scrollbars and listeners.
 */
#include "engine/widgets/ScrollRect.h"

#include "engine/core/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Scrollbar.h"

namespace vesper {
namespace {

/// Slower than this many units a second, and nearer than this many to its place, the content comes to rest.
constexpr float restingSpeed = 5;
constexpr float restingDistance = 0.25f;
/// How quickly, per second, the velocity takes on that of the finger.
constexpr float flingResponse = 10;

/// How far content follows a pull past its end: less and less, and never by more than the viewport.
float resist(float pull, float viewportSize) {
    // The share of a small pull that is followed. With a viewport of 400, a pull of 400 moves the
    // content about 142.
    constexpr float give = 0.55f;
    if (viewportSize <= 0) return 0;
    return std::copysign(viewportSize * (1 - 1 / (std::abs(pull) * give / viewportSize + 1)), pull);
}

/// An exact step of a critically damped spring, which is stable however long the frame.
void spring(float& offset, float& velocity, float settleSeconds, float seconds) {
    // `settleSeconds` must be above 0, which `coast` checks. With 0.1, an offset of 10 at rest is
    // down to about 4.1 after 0.1 seconds.
    const float stiffness = 2 / settleSeconds;
    const float decay = std::exp(-stiffness * seconds);
    // Worked out before `offset` changes, because both results need the old values.
    const float push = (velocity + stiffness * offset) * seconds;
    offset = (offset + push) * decay;
    velocity = (velocity - stiffness * push) * decay;
}

}  // namespace

Vec2 ScrollRect::Travel::clamp(Vec2 position) const {
    return {std::min(std::max(position.x, min.x), max.x), std::min(std::max(position.y, min.y), max.y)};
}

Object& ScrollRect::viewport() const {
    return _content && _content->parent() ? *_content->parent() : object();
}

Vec2 ScrollRect::normalizedPosition() const {
    // An axis with nothing to scroll reports its start: the left end, and the top.
    Vec2 result(0, 1);
    if (!_content) return result;
    const Travel range = travel();
    for (int i = 0; i < 2; ++i) {
        // The largest position shows the left or the bottom end and counts as 0. In a range from
        // -300 to 0, a position of -75 gives 0.25.
        if (range.max[i] > range.min[i]) result[i] = (range.max[i] - position()[i]) / (range.max[i] - range.min[i]);
    }
    return result;
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    setNormalizedPosition(Axis::Horizontal, position.x);
    setNormalizedPosition(Axis::Vertical, position.y);
}

void ScrollRect::setNormalizedPosition(Axis axis, float normalized) {
    if (!_content) return;
    // Pending layout changes could still alter the content's size, and with it the range read
    // next.
    rebuildDirtyLayouts();
    const Travel range = travel();
    // The reverse of `normalizedPosition`: 0.25 in a range from -300 to 0 gives -75.
    const float target = along(mix(range.max, range.min, normalized), axis);
    _content->transform().setAnchoredPosition(withAxis(position(), axis, target));
    _velocity = withAxis(_velocity, axis, 0);
}

void ScrollRect::onPotentialDrag(const PointerEvent&) {
    stopMovement();
}

void ScrollRect::onBeginDrag(const PointerEvent& event) {
    if (!_content) return;
    _dragging = true;
    // From the press, so that the point that was taken hold of stays under the finger.
    _dragPointerStart = screenToLocalPoint(viewport(), event.pressPosition);
    // The previous position starts here too, so that the first velocity measured covers only the
    // drag.
    _dragContentStart = _previousPosition = position();
}

void ScrollRect::onDrag(const PointerEvent& event) {
    if (!_dragging || !_content) return;
    // Both points are in the viewport's space, which stays put while the content moves under the
    // finger.
    const Vec2 wanted = _dragContentStart + screenToLocalPoint(viewport(), event.position) - _dragPointerStart;
    const Vec2 allowed = travel().clamp(wanted);
    // Without elasticity there is no pull, and the content stops dead at its ends.
    const Vec2 pull = _elasticity > 0 ? wanted - allowed : Vec2(0);
    const Vec2 size = viewport().transform().size();
    moveTo(allowed + Vec2(resist(pull.x, size.x), resist(pull.y, size.y)));
}

void ScrollRect::onEndDrag(const PointerEvent&) {
    _dragging = false;
}

void ScrollRect::onWheel(const PointerEvent& event) {
    if (!_content) return;
    // A strip that only runs sideways follows the ordinary wheel too.
    const Vec2 notches(_vertical ? -event.wheel.x : event.wheel.y - event.wheel.x, -event.wheel.y);
    stopMovement();
    // Clamped, so the wheel never pulls the content past an end, even an elastic one.
    moveTo(travel().clamp(position() + notches * _wheelStep));
}

void ScrollRect::fields(Fields& f) {
    Component::fields(f);
    f("content", _content);
    f("horizontal", _horizontal);
    f("vertical", _vertical);
    f("horizontalScrollbar", _horizontalScrollbar);
    f("verticalScrollbar", _verticalScrollbar);
    f("elasticity", _elasticity);
    f("decelerationRate", _decelerationRate);
    f("wheelStep", _wheelStep);
}

void ScrollRect::onWake() {
    const auto follow = [this](const Ref<Scrollbar>& bar, Axis axis) {
        if (bar) bar->onValueChanged().add(this, [this, axis](float value) { setNormalizedPosition(axis, value); });
    };
    follow(_horizontalScrollbar, Axis::Horizontal);
    follow(_verticalScrollbar, Axis::Vertical);
}

void ScrollRect::onEnable() {
    // With nothing reported yet, the next late update informs the bars and listeners even if
    // nothing has moved.
    _reported.reset();
}

void ScrollRect::onDisable() {
    // A drag left on would keep `coast` from running after the component is enabled again.
    _dragging = false;
    stopMovement();
}

void ScrollRect::onLateUpdate() {
    if (!_content) return;
    rebuildDirtyLayouts();
    const float seconds = engine().clock().unscaledDelta();
    if (!_dragging) {
        coast(seconds);
    } else if (seconds > 0 && _decelerationRate > 0) {
        // Follows the finger gradually: a frame of 0.02 seconds takes on a fifth of the
        // difference, and one of 0.1 or more takes on all of it. Holding still before letting go
        // thus wears the velocity down.
        _velocity = mix(_velocity, (position() - _previousPosition) / seconds, clamp01(seconds * flingResponse));
    }
    _previousPosition = position();

    const Report now{position(), _content->transform().size(), viewport().transform().size()};
    // Stores the new report and compares the old one with it. Sizes are included because they
    // change the bars even when the content stays in place.
    if (std::exchange(_reported, now) == now) return;
    showOn(_horizontalScrollbar, Axis::Horizontal);
    showOn(_verticalScrollbar, Axis::Vertical);
    _onValueChanged(normalizedPosition());
}

ScrollRect::Travel ScrollRect::travel() const {
    const Transform& content = _content->transform();
    const Rect& view = viewport().transform().rect();
    const Vec2 size = content.size() * content.localScale();
    // For stretched anchors, the point between them that the pivot's fraction picks out; for
    // joined ones, the anchor itself.
    const Vec2 anchor = content.anchorMin() + (content.anchorMax() - content.anchorMin()) * content.pivot();
    const Vec2 excess(std::max(size.x - view.width, 0.f), std::max(size.y - view.height, 0.f));
    // With no excess, the pivot lies at the same fraction of the viewport as of the content.
    const Vec2 rest = view.size() * (content.pivot() - anchor);
    // The range is as long as the excess, divided by the pivot. Content of 1000 in a view of 400,
    // with pivot and anchor at 0.5, travels from -300 to 300; with both at 1, from 0 to 600.
    return {rest - excess * (1.f - content.pivot()), rest + excess * content.pivot()};
}

Vec2 ScrollRect::position() const {
    return _content->transform().anchoredPosition();
}

void ScrollRect::moveTo(Vec2 target) {
    const Vec2 now = position();
    // An axis that is switched off keeps its present position, whatever the target says.
    _content->transform().setAnchoredPosition({_horizontal ? target.x : now.x, _vertical ? target.y : now.y});
}

void ScrollRect::coast(float seconds) {
    const Travel range = travel();
    Vec2 next = position();
    const Vec2 allowed = range.clamp(next);
    for (int i = 0; i < 2; ++i) {
        float overshoot = next[i] - allowed[i];
        // Past an end, the spring replaces the ordinary slowing down on that axis; the other axis
        // goes on by itself.
        if (overshoot != 0 && _elasticity > 0) {
            spring(overshoot, _velocity[i], _elasticity, seconds);
            if (std::abs(overshoot) < restingDistance) overshoot = _velocity[i] = 0;
            next[i] = allowed[i] + overshoot;
            continue;
        }
        // The rate is the share of the velocity left after one second, whatever the frame rate:
        // 0.25 leaves half after half a second.
        _velocity[i] *= std::pow(_decelerationRate, seconds);
        if (std::abs(_velocity[i]) < restingSpeed) _velocity[i] = 0;
        next[i] += _velocity[i] * seconds;
        // Only inelastic content is stopped here. Elastic content may run over the end, and the
        // spring takes up its velocity in the next frame.
        if (const float end = range.clamp(next)[i]; _elasticity <= 0 && end != next[i]) {
            next[i] = end;
            _velocity[i] = 0;
        }
    }
    moveTo(next);
}

void ScrollRect::showOn(const Ref<Scrollbar>& bar, Axis axis) const {
    if (!bar) return;
    const Travel range = travel();
    const float excess = along(range.max - range.min, axis);
    const float view = along(viewport().transform().size(), axis);
    bar->object().setActive(excess > restingDistance);
    if (excess <= restingDistance) return;
    const float overshoot = std::abs(along(position() - range.clamp(position()), axis));
    // The second value is the share of the content in view: 400 of 1000 gives 0.4. An overshoot of
    // 100 reduces it to 0.3.
    bar->show(along(normalizedPosition(), axis), (view - overshoot) / (view + excess));
}

}  // namespace vesper
