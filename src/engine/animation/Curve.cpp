/*
 * Evaluates a keyed curve by finding the two keys around a time and blending their values, the
 * later key's ease bending the progress between them.
 */
#include "engine/animation/Curve.h"

#include "engine/core/Math.h"

namespace vesper {
namespace {

float shape(Ease ease, float t) {
    constexpr float overshoot = 1.7f;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::linear: return t;
        case Ease::in: return t * t;
        case Ease::out: return 1 - rest * rest;
        case Ease::inOut: return t * t * (3 - 2 * t);
        case Ease::back: return 1 + rest * rest * (overshoot - (overshoot + 1) * rest);
        case Ease::step: return 0;
    }
    return t;
}

}  // namespace

float Curve::at(float time) const {
    // Strictly later, so among keys that share a time the last one counts, and the division below
    // never meets a zero span.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.value;
    return mix(previous.value, next->value, shape(next->ease, (time - previous.time) / (next->time - previous.time)));
}

}  // namespace vesper
