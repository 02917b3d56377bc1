#pragma once

#include "ui/base/AbstractUIComponent.h"

namespace vesper {

class ScrollRect;

/// Base of the lists: it knows the scroll rect, takes the content back to its start, and ticks while that moves.
class AbstractScrollView : public AbstractUIComponent {
public:
    /// The units of movement to a tick, and the least seconds between two.
    static constexpr float distance = 5;
    static constexpr float interval = 0.1f;

    /// The stored `view`, or else the scroll rect on this object.
    Ref<ScrollRect> view();
    Transform& viewRectTransform();
    Transform& contentRectTransform();
    Vec2 lastContentPosition() const { return _lastPosition; }

    /// Back to the start, at rest and without a sound.
    virtual void reposition();

    void fields(Fields& f) override;

protected:
    /// With the normalised position, in which (0, 1) is the top left.
    virtual void onValueChanged(Vec2 /*position*/) {}

    /// The parent of the rows.
    Object& content() { return contentRectTransform().object(); }
    void initializeContent();
    void resetTotalDistance(bool resetTime);

    void onWake() override;
    void onEnable() override;
    void onStart() override;
    void onLateUpdate() override;

private:
    Ref<ScrollRect> _view;
    Ref<Object> _content;
    Vec2 _defaultOffsetMin{0}, _defaultOffsetMax{0};
    double _lastTime = 0;
    float _totalDistance = 0;
    Vec2 _lastPosition{0};
};

}  // namespace vesper
