#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/pointer/PointerEvent.h"

#include <optional>

namespace vesper {

class Scrollbar;

/// Moves its content within the content's parent, the viewport, by drags, the wheel and scroll bars. It runs on
/// unscaled time. Content smaller than the viewport rests on the side of its pivot.
/// Overrides of the handlers and hooks call these first.
class ScrollRect : public Component, public DragHandler, public WheelHandler {
public:
    const Ref<Object>& content() const { return _content; }
    void setContent(Ref<Object> content) { _content = std::move(content); }
    Object& viewport() const;

    bool horizontal() const { return _horizontal; }
    void setHorizontal(bool scrolls) { _horizontal = scrolls; }
    bool vertical() const { return _vertical; }
    void setVertical(bool scrolls) { _vertical = scrolls; }
    const Ref<Scrollbar>& horizontalScrollbar() const { return _horizontalScrollbar; }
    const Ref<Scrollbar>& verticalScrollbar() const { return _verticalScrollbar; }

    /// Units a second.
    Vec2 velocity() const { return _velocity; }
    void setVelocity(Vec2 velocity) { _velocity = velocity; }
    void stopMovement() { _velocity = Vec2(0); }

    /// (0, 1) shows the content's top left and (1, 0) its bottom right; it runs further while the content is
    /// pulled past an end. On an axis with nothing to scroll it is that of the top left.
    Vec2 normalizedPosition() const;
    /// These lay the content out first, so that rows added in this frame count.
    void setNormalizedPosition(Vec2 position);
    void setNormalizedPosition(Axis axis, float position);

    /// Raised with the normalised position in a late update, after the content moved or either size changed.
    Event<Vec2>& onValueChanged() { return _onValueChanged; }

    void onPotentialDrag(const PointerEvent& event) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onWheel(const PointerEvent& event) override;
    void fields(Fields& f) override;

protected:
    void onWake() override;
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

private:
    /// The anchored positions between which the content covers the viewport.
    struct Travel {
        Vec2 min, max;

        Vec2 clamp(Vec2 position) const;
    };

    /// What listeners were last told of.
    struct Report {
        Vec2 position, contentSize, viewportSize;

        bool operator==(const Report&) const = default;
    };

    Travel travel() const;
    Vec2 position() const;
    /// Leaves alone an axis that does not scroll.
    void moveTo(Vec2 target);
    void coast(float seconds);
    void showOn(const Ref<Scrollbar>& bar, Axis axis) const;

    Ref<Object> _content;
    Ref<Scrollbar> _horizontalScrollbar, _verticalScrollbar;
    bool _horizontal = false;
    bool _vertical = true;
    /// Seconds in which content pulled past an end gets most of the way back; 0 makes the ends hard.
    float _elasticity = 0.1f;
    /// The share of a fling's speed that is left after a second; 0 means no inertia.
    float _decelerationRate = 0.135f;
    /// Units to the notch.
    float _wheelStep = 80;

    Vec2 _velocity{0};
    bool _dragging = false;
    Vec2 _dragPointerStart{0}, _dragContentStart{0};
    Vec2 _previousPosition{0};
    std::optional<Report> _reported;
    Event<Vec2> _onValueChanged;
};

}  // namespace vesper
