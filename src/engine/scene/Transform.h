#pragma once

#include "engine/core/Math.h"

namespace vesper {

class Fields;
class Object;

/// Where an object is, and for widgets also its rectangle. Y is up.
///
/// The anchors are fractions of the parent's rectangle. The size is the span of the anchors plus
/// `sizeDelta`, and the pivot lies `anchoredPosition` from its place between the anchors. The defaults
/// give a rectangle of no size, so an object in the game world just has a position. Everything is current
/// whenever it is read.
class Transform {
public:
    explicit Transform(Object& object) : _object(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return _object; }
    /// Null for a root.
    Transform* parent() const;

    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    Vec2 anchoredPosition() const { return _anchoredPosition; }
    Vec2 sizeDelta() const { return _sizeDelta; }
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 pivot);
    void setAnchoredPosition(Vec2 position);
    void setSizeDelta(Vec2 size);

    /// The bottom-left and top-right corners, measured from their anchors.
    Vec2 offsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 offsetMax() const { return offsetMin() + _sizeDelta; }
    void setOffsets(Vec2 min, Vec2 max);

    /// The rectangle in the object's own space, whose origin is the pivot.
    const Rect& rect() const { return _rect; }
    Vec2 size() const { return _rect.size(); }
    /// Sets `sizeDelta` so that the rectangle has this size under the present anchors.
    void setSize(Vec2 size);

    /// The pivot in the parent's space.
    Vec2 localPosition() const { return anchorPoint() + _anchoredPosition; }
    void setLocalPosition(Vec2 position) { setAnchoredPosition(position - anchorPoint()); }
    /// Degrees, anticlockwise.
    float rotation() const { return _rotation; }
    void setRotation(float degrees);
    Vec2 localScale() const { return _scale; }
    void setLocalScale(Vec2 scale);

    /// The pivot in the world.
    Vec2 position() const { return localToWorld().origin; }
    void setPosition(Vec2 position);
    /// The product of the scales from the root down.
    Vec2 worldScale() const;
    const Affine& localToWorld() const;
    Affine worldToLocal() const { return localToWorld().inverse(); }
    /// The smallest upright rectangle around this one, in the world.
    Rect worldBounds() const { return localToWorld().bounds(_rect); }

    void fields(Fields& f);
    /// Brings this transform and those below it up to date after its fields or its parent were replaced.
    void afterRead();

private:
    Rect parentRect() const;
    Vec2 anchorPoint() const;
    void invalidateWorld();

    Object& _object;
    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f};
    Vec2 _anchoredPosition{0}, _sizeDelta{0}, _scale{1};
    float _rotation = 0;
    Rect _rect;
    mutable Affine _world;
    mutable bool _worldValid = false;
};

}  // namespace vesper
