/*
 * Derives each frame's scaled, unscaled and averaged times from the real seconds passed in, and
 * reads the system clock only for the local date.
 */
#include "engine/core/Clock.h"

#include "engine/core/Math.h"

#include <chrono>
#include <ctime>

namespace vesper {

void Clock::advance(double realSeconds) {
    constexpr float smoothing = 0.2f;

    ++_frame;
    // A stall of 2 s counts here as 1/3 s but reaches `_realTime` whole.
    _unscaledDelta = std::clamp(static_cast<float>(realSeconds), 0.f, maxDelta);
    _averageDelta = _averageDelta > 0 ? mix(_averageDelta, _unscaledDelta, smoothing) : _unscaledDelta;
    _delta = _unscaledDelta * _timeScale;
    _smoothDelta = _averageDelta * _timeScale;
    _time += _delta;
    _unscaledTime += _unscaledDelta;
    _realTime += realSeconds;
}

std::int64_t Clock::systemTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, ticksPerSecond>>;
    constexpr std::int64_t secondsBefore1970 = 62'135'596'800;

    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // `tm_gmtoff` is in seconds east of UTC, so at UTC+2 it adds 7200 to reach local time.
    return std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count() +
           (secondsBefore1970 + local.tm_gmtoff) * ticksPerSecond;
}

}  // namespace vesper
