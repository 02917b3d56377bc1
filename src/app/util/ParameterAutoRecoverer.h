#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>

namespace vesper {

/// Raises a whole-number value at a steady speed while a condition holds, carrying the fraction between frames.
class ParameterAutoRecoverer final : public Component {
public:
    /// `speed` is in units a second of scaled time. The carry is kept.
    void setup(std::function<uint32_t()> getter, std::function<void(uint32_t)> setter, float speed,
               std::function<bool()> validater);
    void reset() { _remaining = 0; }

private:
    void onUpdate() override;

    std::function<uint32_t()> _getter;
    std::function<void(uint32_t)> _setter;
    std::function<bool()> _validater;
    float _speed = 0;
    float _remaining = 0;
};

}  // namespace vesper
