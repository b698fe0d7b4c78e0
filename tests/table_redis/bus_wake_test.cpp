// The bus's thread is woken by whoever queues for it, from any thread:
// after a burst of publishes from several threads at once, a message
// published alone, when nothing else is coming from Redis, must still go
// out at once. A lost wake-up leaves it queued until Redis next sends
// something: on a table, another server's rolls reach this server's seats
// only at the next presence message, up to ten seconds later.
#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "table_redis/heard.h"
#include "table_redis/redis_bus.h"
#include "table_redis/redis_server.h"

namespace table_redis_test {
namespace {

using table_redis::RedisBus;

// What the listener heard, looked up by the message: the bursts are tens
// of thousands of messages, which Heard's list would be searched through
// at every one (minutes under the sanitizers).
class HeardSet {
  public:
    table::Bus::Handlers handlers() {
        return {.message =
                    [this](const std::string&, const std::string& message) {
                        const std::lock_guard lock(m_mutex);
                        m_messages.insert(message);
                        m_changed.notify_all();
                    },
                .reconnected = [] {}};
    }
    bool waitFor(const std::string& message) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, kWait, [&] { return m_messages.contains(message); });
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::unordered_set<std::string> m_messages;
};

struct Member {
    explicit Member(const std::string& uri) : bus(uri) { bus.start(heard.handlers()); }
    HeardSet heard;
    RedisBus bus;
};

class BusWakeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const std::string why = RedisServer::missing(); !why.empty()) GTEST_SKIP() << why;
        m_redis = std::make_unique<RedisServer>();
        ASSERT_TRUE(m_redis->running()) << m_redis->failure();
    }
    std::unique_ptr<RedisServer> m_redis;
};

TEST_F(BusWakeTest, AMessagePublishedAloneAfterABurstFromManyThreadsGoesOutAtOnce) {
    Member listener(m_redis->uri());
    Member publisher(m_redis->uri());
    ASSERT_TRUE(listener.bus.subscribe("ROOM", kWait));
    ASSERT_TRUE(waitUntil([&] { return publisher.bus.connected(); }));
    constexpr int kRounds = 80;
    constexpr int kThreads = 8;
    // Under kPublishQueueLimit at once, so that none is dropped.
    constexpr int kEach = 500;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&publisher, round, t] {
                for (int i = 0; i < kEach; ++i) {
                    publisher.bus.publish("ROOM", std::to_string(round) + "-" + std::to_string(t) +
                                                      "-" + std::to_string(i));
                }
            });
        }
        for (std::thread& thread : threads) thread.join();
        for (int t = 0; t < kThreads; ++t) {
            const std::string last = std::to_string(round) + "-" + std::to_string(t) + "-" +
                                     std::to_string(kEach - 1);
            ASSERT_TRUE(listener.heard.waitFor(last)) << "round " << round;
        }
        // The burst's last replies may still wake the bus once; the second
        // message alone has nothing but its own wake-up.
        for (const char* alone : {"first", "second"}) {
            const std::string message = std::to_string(round) + "-" + alone;
            publisher.bus.publish("ROOM", message);
            if (!listener.heard.waitFor(message)) {
                // A bus that hears no wake-up would not hear stop()'s
                // either: Redis going away wakes it, so that the test ends.
                m_redis->kill();
                FAIL() << "round " << round << ": \"" << message
                       << "\" published alone was not sent while nothing came from Redis";
            }
        }
    }
}

}  // namespace
}  // namespace table_redis_test
