/*
 * Parses a date from left to right into ticks. `DateReader` keeps the whole text for its error
 * message and a shrinking rest, from which each read takes a number, with any separator before it,
 * or throws. `parseDateTime` sets the order of the reads and checks the calendar and leftover text
 * last.
 */
#include "engine/platform/DateParser.h"

#include "engine/core/Clock.h"

#include <charconv>
#include <chrono>
#include <stdexcept>
#include <string>

namespace vesper {
namespace {

/// Takes the pieces of a date off the front of a text.
class DateReader {
public:
    explicit DateReader(std::string_view text) : _text(text), _rest(text) {}

    void require(bool holds) const {
        if (!holds) throw std::invalid_argument("Not a date: " + std::string(_text));
    }

    bool atEnd() const { return _rest.empty(); }

    int number(int low, int high) {
        int value = 0;
        const auto [stop, error] = std::from_chars(_rest.begin(), _rest.end(), value);
        // `from_chars` accepts a minus sign, so "-0" would pass a range that starts at 0 without
        // the separate test.
        require(error == std::errc() && !_rest.starts_with('-') && value >= low && value <= high);
        _rest = {stop, _rest.end()};
        return value;
    }

    int numberAfter(std::string_view separators, int low, int high) {
        require(!atEnd() && separators.find(_rest.front()) != std::string_view::npos);
        _rest.remove_prefix(1);
        return number(low, high);
    }

private:
    std::string_view _text;
    std::string_view _rest;
};

}  // namespace

std::int64_t parseDateTime(std::string_view text) {
    using namespace std::chrono;

    DateReader reader(text);
    const year inYear(reader.number(1, 9999));
    const int inMonth = reader.numberAfter("-/", 1, 12);
    const year_month_day date = inYear / inMonth / reader.numberAfter("-/", 1, 31);
    seconds time = sys_days(date) - sys_days(1y / 1 / 1);
    if (!reader.atEnd()) {
        // Once anything follows the date, hour and minute are both required; only the seconds may
        // be missing.
        time += hours(reader.numberAfter(" Tt", 0, 23));
        time += minutes(reader.numberAfter(":", 0, 59));
    }
    if (!reader.atEnd()) time += seconds(reader.numberAfter(":", 0, 59));
    // 30 February passes the range of 1 to 31 and is caught only here.
    reader.require(date.ok() && reader.atEnd());
    return time.count() * Clock::ticksPerSecond;
}

}  // namespace vesper
