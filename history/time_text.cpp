/*
 * Turns a count of seconds since 1970 into text; the local form falls back on the UTC form when
 * the local time cannot be worked out.
 */
#include "history/time_text.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

#include "base/local_time.h"

namespace history {

std::string utcTimeText(std::int64_t seconds) {
    using namespace std::chrono;
    const sys_seconds time{std::chrono::seconds{seconds}};
    // floor rounds down, not toward zero, so times before 1970 work too: -1 gives the day
    // 1969-12-31 and the clock 23:59:59.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::string localTimeText(std::int64_t seconds) {
    const std::optional<std::tm> local = base::localTime(seconds);
    if (!local) return utcTimeText(seconds);
    char text[40];
    // strftime returns the length it wrote, 19 for a four-digit year.
    return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &*local));
}

}  // namespace history
