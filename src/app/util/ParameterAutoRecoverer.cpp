/*
 * Adds speed times frame time to a value reached only through the getter and setter given to
 * setup, while the validater allows it.
 */
#include "app/util/ParameterAutoRecoverer.h"

#include "app/util/MathUtil.h"
#include "engine/scene/Engine.h"

namespace vesper {

void ParameterAutoRecoverer::setup(std::function<uint32_t()> getter, std::function<void(uint32_t)> setter, float speed,
                                   std::function<bool()> validater) {
    _getter = std::move(getter);
    _setter = std::move(setter);
    _speed = speed;
    _validater = std::move(validater);
}

void ParameterAutoRecoverer::onUpdate() {
    // Before setup there is no validater, so nothing is called. While it answers false, the carry
    // waits unchanged.
    if (!_validater || !_validater()) return;

    const float amount = _remaining + engine().clock().delta() * _speed;
    const uint32_t gained = MathUtil::roundToUint(amount);
    _remaining = amount - static_cast<float>(gained);
    _setter(_getter() + gained);
}

}  // namespace vesper
