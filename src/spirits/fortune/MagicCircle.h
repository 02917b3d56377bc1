#pragma once

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"

#include <numbers>

namespace vesper {

/// The circle that turns clockwise behind a fortune. Its fields lie among its dialog's own.
class MagicCircle {
public:
    void turn(float seconds) const {
        Transform& circle = _magicCircleRoot->transform();
        circle.setRotation(circle.rotation() - seconds * _rotationSpeed / (2 * std::numbers::pi_v<float>));
    }

    void fields(Fields& f) {
        f("magicCircleRoot", _magicCircleRoot);
        f("rotationSpeed", _rotationSpeed);
    }

private:
    Ref<Object> _magicCircleRoot;
    /// 2 pi is a degree a second.
    float _rotationSpeed = 10;
};

}  // namespace vesper
