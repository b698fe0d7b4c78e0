// A session of rolls: the rolls since the window program started, or since
// the log window's New Session command. Kept as the newest roll's id at
// the start, fixed when first needed (the first roll, or the log window
// opening), so that starting the program opens no file.
#pragma once

#include <cstdint>
#include <optional>

namespace history {
class RollLog;
}

namespace log_window {

class RollSession {
  public:
    explicit RollSession(history::RollLog& log) : m_log(log) {}

    // Fixes where the session starts, if it is not fixed yet: before its
    // first roll goes in.
    void fixStart();
    // The rolls after this id are the session's (fixed now if need be).
    std::int64_t startsAfter();
    // New Session: the rolls from now on.
    void restart();

  private:
    history::RollLog& m_log;
    std::optional<std::int64_t> m_startsAfter;
};

}  // namespace log_window
