#pragma once

#include "engine/widgets/Button.h"

#include <cstdint>
#include <vector>

namespace vesper {

/// The game's button. It clicks once a frame, can be held and repeat, and stays pressed while a `CustomScrollRect`
/// around it makes up its mind. While unavailable it still clicks, but declines where it would have accepted.
class CustomButton : public Button {
public:
    /// An image, and what it shows while the button is unavailable.
    struct OverridenImage {
        Ref<Image> image;
        AssetPtr<Sprite> sprite;

        void fields(Fields& f);
    };

    /// An object that is shown while the button is available, or when reversed while it is not.
    struct AvailableSyncTarget {
        bool reverse = false;
        Ref<Object> target;

        void fields(Fields& f);
    };

    struct OverrideParam {
        std::vector<OverridenImage> images;
        std::vector<AvailableSyncTarget> target;

        void fields(Fields& f);
    };

    /// In scaled seconds. A button that repeats does so at the press, with the hold, and then at each interval.
    struct HoldParam {
        bool holdable = false;
        bool repeatable = false;
        float delay = 0.5f;
        float interval = 0.2f;

        void fields(Fields& f);
    };

    struct PointerEvents {
        ControlEvent<> onEnter, onExit, onDown, onUp;

        void fields(Fields& f);
    };

    struct ExtraEvents {
        ControlEvent<> onAvailable, onUnavailable, onAccept, onDecline, onHold, onRepeat;

        void fields(Fields& f);
    };

    PointerEvents& pointerEvents() { return _pointerEvents; }
    ExtraEvents& extraEvents() { return _extraEvents; }

    bool singleClickOnFrame() const { return _singleClickOnFrame; }
    void setSingleClickOnFrame(bool single) { _singleClickOnFrame = single; }
    /// Whether the latest click was the first of its frame.
    bool singleClicked() const { return _lastClickedFrameCount != _clickedFrameCount; }

    bool available() const { return _available; }
    void setAvailable(bool available);
    std::vector<OverridenImage>& overridenImages() { return _overrideParam.images; }
    std::vector<AvailableSyncTarget>& syncTargets() { return _overrideParam.target; }

    bool holdable() const { return _holdParam.holdable; }
    void setHoldable(bool holdable);
    bool repeatable() const { return _holdParam.repeatable; }
    void setRepeatable(bool repeatable) { _holdParam.repeatable = repeatable; }
    float delay() const { return _holdParam.delay; }
    void setDelay(float seconds) { _holdParam.delay = seconds; }
    float interval() const { return _holdParam.interval; }
    void setInterval(float seconds) { _holdParam.interval = seconds; }
    void cancelHold() { _holding = _held = false; }

    bool pressed() const { return _pressing; }
    bool hovered() const { return _hovered; }
    bool holding() const { return _holding; }
    /// The delay has passed in this press.
    bool held() const { return _held; }
    bool isActiveAndInteractable() const { return isActiveAndEnabled() && isInteractable(); }

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;
    void fields(Fields& f) override;

protected:
    virtual void onAvailable();
    virtual void onUnavailable();
    virtual void onHold() { _extraEvents.onHold.raise(object()); }
    virtual void onRepeat() { _extraEvents.onRepeat.raise(object()); }

    bool looksUnavailable() const override { return !_available || Button::looksUnavailable(); }
    void onStart() override;
    void onDisable() override;

private:
    void syncObjects();
    Routine coHold();

    bool _singleClickOnFrame = true;
    bool _available = true;
    OverrideParam _overrideParam;
    HoldParam _holdParam;
    PointerEvents _pointerEvents;
    ExtraEvents _extraEvents;

    bool _pressing = false;
    bool _hovered = false;
    bool _holding = false;
    bool _held = false;
    /// The pointer-up that came with the start of a list's drag is being held back.
    bool _skippedPointerUp = false;
    /// The drag left the button, so the gesture's click is void.
    bool _canceledByScrolling = false;
    RoutineHandle _holdingCoroutine;
    std::uint64_t _lastClickedFrameCount = 0, _clickedFrameCount = 0;
};

}  // namespace vesper
