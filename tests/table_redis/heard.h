// What a bus's handlers heard, for a test to wait on: each message with
// its room, in the order heard, and how many times it was told the bus
// stands again.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "table/bus.h"

namespace table_redis_test {

using Message = std::pair<std::string, std::string>;
using Messages = std::vector<Message>;

// Long enough for a busy machine; the waits end as soon as what they wait
// for is there.
inline constexpr std::chrono::seconds kWait{10};

class Heard {
  public:
    table::Bus::Handlers handlers() {
        return {.message =
                    [this](const std::string& room, const std::string& message) {
                        const std::lock_guard lock(m_mutex);
                        m_messages.emplace_back(room, message);
                        m_changed.notify_all();
                    },
                .reconnected =
                    [this] {
                        std::unique_lock lock(m_mutex);
                        const std::function<void()> then = m_whenReconnected;
                        lock.unlock();
                        if (then) then();
                        lock.lock();
                        ++m_reconnections;
                        m_changed.notify_all();
                    }};
    }
    // Runs `then` on the bus's thread each time it is told the bus stands
    // again, before the handler returns.
    void whenReconnected(std::function<void()> then) {
        const std::lock_guard lock(m_mutex);
        m_whenReconnected = std::move(then);
    }

    Messages messages() const {
        const std::lock_guard lock(m_mutex);
        return m_messages;
    }
    int reconnections() const {
        const std::lock_guard lock(m_mutex);
        return m_reconnections;
    }
    bool waitForMessage(const std::string& room, const std::string& message) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, kWait, [&] {
            for (const Message& heard : m_messages) {
                if (heard.first == room && heard.second == message) return true;
            }
            return false;
        });
    }
    bool waitForReconnections(int count) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, kWait, [&] { return m_reconnections >= count; });
    }

  private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    Messages m_messages;
    int m_reconnections = 0;
    std::function<void()> m_whenReconnected;
};

// Waits until `condition` holds (a bus's connected(), which has no signal
// of its own), at most `wait`; whether it held.
inline bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds wait = kWait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace table_redis_test
