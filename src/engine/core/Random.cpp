/*
 * Draws floats from the scripted values first and then from the seeded state, and scales them into
 * ranges.
 */
#include "engine/core/Random.h"

#include "engine/core/Math.h"

namespace vesper {

float Random::value() {
    if (!_scripted.empty()) {
        const float draw = _scripted.front();
        _scripted.pop_front();
        return draw;
    }
    // SplitMix64, of which a float holds the top 24 bits exactly.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<float>((bits ^ (bits >> 31)) >> 40) * 0x1p-24f;
}

float Random::range(float from, float to) {
    return mix(from, to, value());
}

int Random::range(int from, int to) {
    const double span = static_cast<double>(to) - from;
    // Truncating the offset, not the sum, suits either order: from 5 to 2, a draw of 0.5 gives
    // -1.5, then -1, so 4.
    return saturate<int>(from + std::trunc(span * value()));
}

}  // namespace vesper
