#pragma once

#include "engine/widgets/layout/Padding.h"
#include "ui/base/AbstractUIBehaviour.h"

namespace vesper {

class CanvasGroup;
class LayoutElement;

/// The tutorial's spotlight. It darkens the screen around one widget, and once the hole has closed in on it, lets
/// taps through only there. It opens out again when the target is cleared, deactivated or destroyed.
class GuideFilter final : public AbstractUIBehaviour {
public:
    const Ref<Object>& target() const { return _target; }
    void setTarget(Ref<Object> target);

    /// Begins to focus in on a live target, or else out.
    void setup();
    bool visible() const { return _visible; }
    void setVisible(bool visible);

    void fields(Fields& f) override;

private:
    void onWake() override;
    void onStart() override;
    void onLateUpdate() override;

    bool hasLiveTarget() const { return _target && _target->activeInHierarchy(); }
    void focusIn();
    void focusOut();
    Rect targetRect() const;
    void showHole(const Rect& hole);

    Ref<Object> _target;
    /// Lies exactly over the hole.
    Ref<Object> _guide;
    Padding _offset;
    float _focusInDuration = 0;
    float _focusOutDuration = 0;
    int _focusOutExpansion = 0;
    /// Holds the dark bands, which a layout sets around the hole.
    Ref<Object> _root;
    Ref<LayoutElement> _top, _left, _center;

    Ref<CanvasGroup> _canvasGroup, _guideCanvasGroup;
    bool _visible = false;
    bool _isTracing = false;
    /// A hole's x and y are its top-left corner, from the filter's top-left corner.
    Rect _currentGuideRect, _startRect;
    float _startAlpha = 0;
    float _elapsedTime = 0;
};

}  // namespace vesper
