// A moment as the calendar and clock of the computer's time zone show it:
// localtime_r() on POSIX systems, localtime_s() on Windows
// (local_time_posix.cpp, local_time_windows.cpp).
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

namespace base {

// `seconds` since 1970-01-01 00:00:00 UTC in local time; empty where the
// system cannot say (a moment outside the range it knows).
std::optional<std::tm> localTime(std::int64_t seconds);

}  // namespace base
