// A logged roll's time as text: in UTC for files, in local time for people.
#pragma once

#include <cstdint>
#include <string>

namespace history {

// "2026-12-17T21:04:05Z": ISO 8601 in UTC.
std::string utcTimeText(std::int64_t seconds);

// "2026-12-17 21:04:05" in the computer's local time zone.
std::string localTimeText(std::int64_t seconds);

}  // namespace history
