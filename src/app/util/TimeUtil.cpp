/*
 * Turns tick counts of local time into days and calendar fields. The current moment comes from the
 * engine's clock, and the conversions go through toDateTimestamp, which checks the range.
 */
#include "app/util/TimeUtil.h"

#include "engine/scene/Engine.h"

#include <chrono>
#include <stdexcept>

namespace vesper::TimeUtil {

// Clock ticks are returned unconverted, so both units must be equal.
static_assert(ticksPerSecond == Clock::ticksPerSecond);

DateTime getNow() {
    return toDateTime(getNowTimestamp());
}

int64_t getNowTimestamp() {
    return engine().clock().localTicks();
}

int64_t getTodayTimestamp() {
    return toDateTimestamp(getNowTimestamp());
}

DateTime toDateTime(int64_t timestamp) {
    using namespace std::chrono;
    // A stamp of one day plus 3,661 seconds has its midnight at one day, which gives 2 January of
    // year 1, 01:01:01.
    const int64_t midnight = toDateTimestamp(timestamp);
    const year_month_day date(sys_days(year(1) / January / 1) + days(midnight / ticksPerDay));
    const hh_mm_ss time(seconds((timestamp - midnight) / ticksPerSecond));
    return {
        .ticks = timestamp,
        .year = static_cast<int>(date.year()),
        .month = static_cast<int>(static_cast<unsigned>(date.month())),
        .day = static_cast<int>(static_cast<unsigned>(date.day())),
        .hour = static_cast<int>(time.hours().count()),
        .minute = static_cast<int>(time.minutes().count()),
        .second = static_cast<int>(time.seconds().count()),
    };
}

int64_t toDateTimestamp(int64_t timestamp) {
    // A negative remainder would otherwise move a negative stamp up to the following midnight.
    if (timestamp < 0 || timestamp > maxTimestamp) throw std::out_of_range("The time stamp is outside the calendar.");
    return timestamp - timestamp % ticksPerDay;
}

}  // namespace vesper::TimeUtil
