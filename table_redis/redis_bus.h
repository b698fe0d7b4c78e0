// The table's bus on Redis publish/subscribe (table::Bus): a room's
// channel is "korvessan-table:room:CODE". One thread of the bus's own
// holds two connections to Redis, one subscribed to the channels of the
// rooms asked for and one that publishes; other threads only queue their
// requests for it and wake it. When either connection is lost, both are
// made again every 250 ms until they stand, every channel is subscribed
// again, and once Redis has confirmed them all the handlers hear
// `reconnected`.
//
// What Redis sends is only ever read as a room's message, or as the
// confirmation or refusal of what the bus asked: a reply of another
// shape, a message on a channel not asked for and a message over 64 KB
// are dropped, and no reply makes the bus subscribe or send anything. Redis's channels do not
// depend on the database the URI's /db selects: two tables on one Redis
// share its channels, which costs at most a needless read of the store
// when two rooms' random codes meet.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "table/bus.h"
#include "table_redis/redis_uri.h"

namespace table_redis {

// A message larger than this (64 KB) is neither published nor delivered.
inline constexpr std::size_t kMaxMessageBytes = 65536;
// Messages waiting to be published, past which publish() drops them.
inline constexpr std::size_t kPublishQueueLimit = 4096;
// How long the bus waits between attempts to reach Redis.
inline constexpr std::chrono::milliseconds kRetryInterval{250};
// How long an attempt may take, from connecting to every subscription
// confirmed, before it is given up and begun again.
inline constexpr std::chrono::seconds kAttemptTimeout{10};

class RedisBus final : public table::Bus {
  public:
    // `uri`: redis://[[user]:password@]host[:port][/db] (redis_uri.h).
    // Throws BadRedisUri, with a sentence that never holds the password,
    // when it is malformed. Connects only once started.
    explicit RedisBus(const std::string& uri);
    // Stops.
    ~RedisBus() override;
    RedisBus(const RedisBus&) = delete;
    RedisBus& operator=(const RedisBus&) = delete;

    // The handlers must not throw, nor call stop(). Starting a started
    // bus does nothing; a stopped bus may be started again, and hears
    // only what is subscribed after.
    void start(Handlers handlers) override;
    // Returns within a few milliseconds, whatever Redis is doing: the
    // thread is woken and joined, and a subscribe() waiting returns false.
    void stop() override;

    // Called from a handler (on the bus's thread), subscribe() cannot
    // wait: it returns whether the channel is heard already, and the
    // subscription follows. Before start() and after stop() it returns
    // false and keeps nothing. A false is followed by `reconnected` once
    // the channel is heard, as the interface promises, even when the bus
    // stood all along and Redis was only slow to confirm.
    bool subscribe(const std::string& room, std::chrono::milliseconds wait) override;
    // A message of the room that is read after this returns is not
    // delivered.
    void unsubscribe(const std::string& room) override;
    // Dropped while the bus is not connected, when kPublishQueueLimit
    // messages wait already, or when larger than kMaxMessageBytes.
    void publish(const std::string& room, std::string message) override;

    bool connected() const override;
    std::string where() const override;
    // Why the bus is not connected now, for the log ("Redis on
    // 127.0.0.1:6379 cannot be reached: Connection refused"); empty while
    // it is connected. Never a password.
    std::string problem() const;

  private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The channel of a room.
std::string channelOf(const std::string& room);

}  // namespace table_redis
