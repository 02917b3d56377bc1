/*
 * Keeps an object's rectangle and world matrix in step with its placement. Changes to anchors,
 * pivot or size go through `afterRead`, which works out the rectangle at once and carries on into
 * the children. Changes that merely move, turn or scale drop the cached matrix, which
 * `localToWorld` rebuilds when asked.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"

namespace vesper {

Transform* Transform::parent() const {
    return _object.parent() ? &_object.parent()->transform() : nullptr;
}

void Transform::setAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    afterRead();
}

void Transform::setPivot(Vec2 pivot) {
    if (std::exchange(_pivot, pivot) != pivot) afterRead();
}

void Transform::setAnchoredPosition(Vec2 position) {
    if (std::exchange(_anchoredPosition, position) != position) invalidateWorld();
}

void Transform::setSizeDelta(Vec2 size) {
    if (std::exchange(_sizeDelta, size) != size) afterRead();
}

void Transform::setOffsets(Vec2 min, Vec2 max) {
    // The inverse of `offsetMin`: corners at 10 and 110 with a pivot of 0.5 give position 60 and
    // size 100, and 60 - 100 * 0.5 is 10 again.
    setAnchoredPosition(min + (max - min) * _pivot);
    setSizeDelta(max - min);
}

void Transform::setSize(Vec2 size) {
    // In a parent 200 wide with anchors 0 and 1, a width of 150 is stored as -50.
    setSizeDelta(size - parentRect().size() * (_anchorMax - _anchorMin));
}

void Transform::setRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) invalidateWorld();
}

void Transform::setLocalScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale) invalidateWorld();
}

void Transform::setPosition(Vec2 position) {
    setLocalPosition(parent() ? parent()->worldToLocal().point(position) : position);
}

Vec2 Transform::worldScale() const {
    return parent() ? parent()->worldScale() * _scale : _scale;
}

const Affine& Transform::localToWorld() const {
    if (!_worldValid) {
        const Affine local = Affine::from(localPosition(), _rotation, _scale);
        // Asking the parent validates it first, so a valid matrix has valid ones above it.
        // `invalidateWorld` relies on this to stop early.
        _world = parent() ? parent()->localToWorld() * local : local;
        _worldValid = true;
    }
    return _world;
}

// These writes bypass the setters, so `afterRead` must follow a read.
void Transform::fields(Fields& f) {
    f("anchorMin", _anchorMin);
    f("anchorMax", _anchorMax);
    f("pivot", _pivot);
    f("position", _anchoredPosition);
    f("size", _sizeDelta);
    f("rotation", _rotation);
    f("scale", _scale);
}

void Transform::afterRead() {
    invalidateWorld();
    const Vec2 size = parentRect().size() * (_anchorMax - _anchorMin) + _sizeDelta;
    const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    // The children's rectangles depend on this one alone, so an equal result ends the descent.
    // Otherwise they are updated before the hook runs here.
    if (std::exchange(_rect, rect) == rect) return;

    // By index, because a hook may add children.
    for (std::size_t i = 0; i < _object._children.size(); ++i) _object._children[i]->_transform.afterRead();
    _object.notify(&Component::onRectChanged);
}

Rect Transform::parentRect() const {
    return parent() ? parent()->_rect : Rect();
}

Vec2 Transform::anchorPoint() const {
    const Rect area = parentRect();
    return area.min() + area.size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void Transform::invalidateWorld() {
    // Nothing below an invalid transform is valid.
    if (!std::exchange(_worldValid, false)) return;
    for (const auto& child : _object._children) child->_transform.invalidateWorld();
}

}  // namespace vesper
