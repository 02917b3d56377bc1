#pragma once

#include <vector>

namespace vesper {

/// How a curve arrives at a key. `back` overshoots it a little, and `step` jumps to it.
enum class Ease { linear, in, out, inOut, back, step };

/// A number over time, given by keys. It holds its first value before them and its last value after.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::linear;
    };

    /// In order of time, and never empty.
    std::vector<Key> keys;

    float at(float time) const;
};

}  // namespace vesper
