#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace vesper {

/// All the time the game knows. Nothing else reads the machine's clocks, so a run can be replayed.
class Clock {
public:
    /// A stall longer than this many seconds counts as this long in game time.
    static constexpr float maxDelta = 1.f / 3;
    static constexpr std::int64_t ticksPerSecond = 10'000'000;

    /// Begins a frame that comes `realSeconds` after the one before.
    void advance(double realSeconds);

    /// Frames begun so far.
    std::uint64_t frame() const { return _frame; }

    float delta() const { return _delta; }
    float unscaledDelta() const { return _unscaledDelta; }
    /// `delta()` averaged over the last few frames, for motion that should not jitter.
    float smoothDelta() const { return _smoothDelta; }

    /// Seconds since the start: scaled, unscaled, and with stalls counted in full.
    double time() const { return _time; }
    double unscaledTime() const { return _unscaledTime; }
    double realTime() const { return _realTime; }

    /// A new scale takes effect with the next frame.
    float timeScale() const { return _timeScale; }
    void setTimeScale(float scale) { _timeScale = scale; }

    /// Frames a second. Loading a scene clears it.
    std::optional<int> targetFrameRate() const { return _targetFrameRate; }
    void setTargetFrameRate(std::optional<int> rate) { _targetFrameRate = rate; }

    /// The local date and time, in ticks of 100 ns since the start of year 1.
    std::int64_t localTicks() const { return _wallClock(); }
    void setWallClock(std::function<std::int64_t()> wallClock) { _wallClock = std::move(wallClock); }

private:
    static std::int64_t systemTicks();

    std::uint64_t _frame = 0;
    float _delta = 0, _unscaledDelta = 0, _smoothDelta = 0, _averageDelta = 0;
    double _time = 0, _unscaledTime = 0, _realTime = 0;
    float _timeScale = 1;
    std::optional<int> _targetFrameRate;
    std::function<std::int64_t()> _wallClock = systemTicks;
};

}  // namespace vesper
