/*
 * Checks that dates are read as ticks counted from the start of year 1, and that malformed or
 * impossible ones throw.
 */
#include "engine/platform/DateParser.h"

#include "engine/core/Clock.h"

#include <gtest/gtest.h>

namespace vesper {
namespace {

TEST(DateParser, ReadsDatesWithOrWithoutATime) {
    // The seconds from year 1 to 1970, so that later dates can be given as Unix times.
    constexpr std::int64_t unixEpoch = 62'135'596'800;
    const struct {
        const char* text;
        std::int64_t seconds;
    } cases[] = {
        {"0001-01-01", 0},
        {"1970/1/1 0:01", unixEpoch + 60},
        {"2000-02-29t12:00:05", unixEpoch + 951'825'605},
    };
    for (const auto& c : cases) EXPECT_EQ(parseDateTime(c.text), c.seconds * Clock::ticksPerSecond) << c.text;
}

TEST(DateParser, RefusesWhatIsNoDate) {
    // Among the near misses are a leap day in a common year, hour 24, a signed hour and a fourth
    // part in the time.
    for (const char* text : {"", "soon", "2027-01", "2027-02-29", "2027-13-01", "99999999999-01-01", "2027-01-04x",
                             "2027-01-04 24:00", "2027-01-04 -0:00", "2027-01-04 10:00:00:00"}) {
        EXPECT_THROW(parseDateTime(text), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace vesper
