/*
 * Uses the reentrant localtime_r with a buffer of its own, so calls share no result.
 */
#include <ctime>

#include "base/local_time.h"

namespace base {

std::optional<std::tm> localTime(std::int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (::localtime_r(&time, &local) == nullptr) return std::nullopt;
    return local;
}

}  // namespace base
