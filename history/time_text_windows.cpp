/*
 * Formats the local time with the C runtime's localtime_s, and gives the UTC text for seconds it
 * rejects.
 */
#include <ctime>

#include "history/time_text.h"

namespace history {

std::string localTimeText(std::int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (::localtime_s(&local, &time) != 0) return utcTimeText(seconds);
    char text[40];
    return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local));
}

}  // namespace history
