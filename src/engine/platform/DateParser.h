#pragma once

#include <cstdint>
#include <string_view>

namespace vesper {

/// Reads "2027-01-04" or "2027/1/4", with or without a time such as " 18:30" or "T18:30:05", as ticks of 100 ns since
/// the start of year 1. Throws `std::invalid_argument` for any other text, and for a day or time that does not exist.
std::int64_t parseDateTime(std::string_view text);

}  // namespace vesper
