#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <vector>

namespace vesper {

class Object;

/// Ties one channel to one number in the scene. While a clip drives it, it remembers the value at rest,
/// to which the clip's values are relative and which it puts back afterwards.
class Binding {
public:
    enum class Mode { Add, Multiply, Replace };

    Binding(Ref<Tracked> target, Mode mode, std::function<float()> read, std::function<void(float)> write)
        : _target(std::move(target)), _mode(mode), _read(std::move(read)), _write(std::move(write)) {}

    /// Everything on `object` that the channel drives; nothing when it has no such thing.
    static std::vector<Binding> all(Object& object, Channel channel, const AnimatorController& controller);

    /// Shows a mix of two clips' values. A clip that has none stands for the value at rest.
    void drive(std::optional<float> from, std::optional<float> to, float weight);

private:
    float resolve(std::optional<float> value) const;

    Ref<Tracked> _target;
    Mode _mode;
    std::function<float()> _read;
    std::function<void(float)> _write;
    std::optional<float> _rest;
};

}  // namespace vesper
