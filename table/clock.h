// The time records carry, passed in so that tests can set it.
#pragma once

#include <chrono>
#include <cstdint>

namespace table {

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since the Unix epoch, UTC.
    virtual std::int64_t now() = 0;
};

class SystemClock final : public Clock {
  public:
    std::int64_t now() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
};

}  // namespace table
