// One line on standard error for each event that matters: the start, a
// room created, a client refused, the shutdown. Never a token.
#pragma once

#include <mutex>
#include <string_view>

namespace table {

class EventLog {
  public:
    virtual ~EventLog() = default;
    virtual void event(std::string_view line) = 0;
};

class StderrLog final : public EventLog {
  public:
    void event(std::string_view line) override;

  private:
    std::mutex m_mutex;  // one whole line at a time
};

}  // namespace table
