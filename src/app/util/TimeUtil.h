#pragma once

#include <cstdint>

namespace vesper {

/// A moment of the local calendar, with its time stamp.
struct DateTime {
    int64_t ticks = 0;
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

/// A time stamp counts ticks of 100 ns since the start of year 1, in local time.
namespace TimeUtil {

constexpr int64_t ticksPerSecond = 10'000'000;
constexpr int64_t ticksPerMinute = 60 * ticksPerSecond;
constexpr int64_t ticksPerHour = 60 * ticksPerMinute;
constexpr int64_t ticksPerDay = 24 * ticksPerHour;
/// The last tick of the year 9999.
constexpr int64_t maxTimestamp = 3'652'059 * ticksPerDay - 1;

DateTime getNow();
int64_t getNowTimestamp();
int64_t getTodayTimestamp();

/// These throw `std::out_of_range` outside the years 1 to 9999.
DateTime toDateTime(int64_t timestamp);
/// The midnight that begins the day.
int64_t toDateTimestamp(int64_t timestamp);

}  // namespace TimeUtil

}  // namespace vesper
