#pragma once

#include "engine/widgets/ScrollRect.h"

namespace vesper {

class CanvasGroup;

/// The game's scroll rect. A finger seldom taps without moving, so a drag that hardly moves the list and ends on
/// the control it began on still clicks that control. Its bars can fade out while the list is at rest.
class CustomScrollRect : public ScrollRect {
public:
    /// How far the list may move before the click is lost. An axis at 0 never loses it.
    Vec2 clickCancelDistance() const { return _clickCancelDistance; }
    void setClickCancelDistance(Vec2 distance) { _clickCancelDistance = distance; }
    bool isDragging() const { return _isDragging; }

    /// The content's anchored position.
    Vec2 position() const;
    void setPosition(Vec2 position);

    bool useHandleFading() const { return _useHandleFading; }
    float handleFadeInDuration() const { return _handleFadeInDuration; }
    void setHandleFadeInDuration(float seconds) { _handleFadeInDuration = seconds; }
    float handleFadeOutDuration() const { return _handleFadeOutDuration; }
    void setHandleFadeOutDuration(float seconds) { _handleFadeOutDuration = seconds; }
    /// The speed at or below which a bar fades out after a drag.
    float velocityForHandleFading() const { return _velocityForHandleFading; }
    void setVelocityForHandleFading(float speed) { _velocityForHandleFading = speed; }
    /// The bar's canvas group, which is added if need be. Null without a bar.
    Ref<CanvasGroup> verticalHandleGroup() { return handleGroup(Axis::Vertical); }
    Ref<CanvasGroup> horizontalHandleGroup() { return handleGroup(Axis::Horizontal); }

    void onPotentialDrag(const PointerEvent& event) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onWheel(const PointerEvent& event) override;
    void fields(Fields& f) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

private:
    struct BarFade {
        Axis axis;
        /// The bar was faded in, and waits to fade out.
        bool scrolling = false;
        RoutineHandle routine{};
    };

    void cancelClickIfMoved(const PointerEvent& event);
    bool tryClick(const PointerEvent& event);
    void sendDelayedPointerUp(const PointerEvent& event);
    Ref<CanvasGroup> handleGroup(Axis axis);
    void fade(BarFade& bar, float alpha, float seconds);

    Vec2 _clickCancelDistance{0};
    bool _useHandleFading = false;
    float _handleFadeInDuration = 0.1f;
    float _handleFadeOutDuration = 0.3f;
    float _velocityForHandleFading = 20;

    bool _isDragging = false;
    Vec2 _startPosition{0};
    /// The control that was pressed, while its click is still pending.
    Ref<Object> _lastSelectedObj;
    std::array<BarFade, 2> _bars{BarFade{Axis::Horizontal}, BarFade{Axis::Vertical}};
};

}  // namespace vesper
