#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

namespace vesper {

/// A uniform random source that gives the same numbers for the same seed on every machine.
/// Each call is exactly one draw, and a range may be given in either order.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    void seed(std::uint64_t seed) { _state = seed; }

    /// From 0 up to, but never, 1.
    float value();
    float range(float from, float to);
    /// From `from` up to, but never, `to`; `from` when the two are equal.
    int range(int from, int to);

    /// Fixes what the next draws of `value()` give, so that a test can work its numbers by hand.
    void script(std::initializer_list<float> draws) { _scripted.insert(_scripted.end(), draws); }
    std::size_t scriptedDrawsLeft() const { return _scripted.size(); }

private:
    std::uint64_t _state;
    std::deque<float> _scripted;
};

}  // namespace vesper
