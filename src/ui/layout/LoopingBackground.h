#pragma once

#include "app/AbstractBehaviour.h"

#include <vector>

namespace vesper {

/// Repeats its object's sprite side by side, and shifts the strip by a picture whenever the camera would see one
/// of its ends. The copies take the object's other components along, so whatever moves it belongs on a parent.
class LoopingBackground final : public AbstractBehaviour {
public:
    float unscaledOffsetLeft() const { return _offsetLeft; }
    float unscaledOffsetRight() const { return _offsetRight; }
    float unscaledWidth() const { return _width; }

    /// The copies, from left to right.
    const std::vector<Ref<Object>>& mirrors() const { return _mirrors; }
    Object& rightEndObject() const { return _mirrors.empty() ? object() : *_mirrors.back(); }
    /// Measured from the camera, in world units.
    float leftEndPosition() const;
    float rightEndPosition() const;

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    Ref<Object> makeMirror();

    /// From the object to the edges of its sprite. They are kept unscaled, since scenery grows with the window.
    float _offsetLeft = 1, _offsetRight = 1;
    float _width = 1;
    std::vector<Ref<Object>> _mirrors;
};

}  // namespace vesper
