// How the servers of one table tell each other about their rooms: a bus
// with a channel a room (Redis publish/subscribe, table_redis/). A server
// publishes on a room's channel when it has committed records of the room,
// and hears the channels of the rooms it has loaded. What the bus carries
// is only a prompt to read the store, which holds everything: the bus may
// drop a message or be away for a while, and that costs time, never a
// record (a server that reconnects reads every room it holds again, and
// while it is away the servers read the store every second).
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace table {

class Bus {
  public:
    struct Handlers {
        // A message heard on a room's channel, from any server (this one's
        // own too). Called on the bus's own thread: it must not wait long.
        std::function<void(const std::string& room, const std::string& message)> message;
        // The bus is reachable again after it was not: every room's channel
        // is heard again, and whatever was said meanwhile is lost. Called
        // on the bus's own thread once the subscriptions stand again.
        std::function<void()> reconnected;
    };

    virtual ~Bus() = default;

    // Connects (and keeps reconnecting while it cannot) on a thread of its
    // own; the handlers are called from there until stop().
    virtual void start(Handlers handlers) = 0;
    virtual void stop() = 0;

    // Hears the room's channel from now on. True once the subscription
    // stands (so that a message published after this returns is heard);
    // false when the bus cannot be reached within `wait`: the channel is
    // then heard from the next reconnection.
    virtual bool subscribe(const std::string& room, std::chrono::milliseconds wait) = 0;
    virtual void unsubscribe(const std::string& room) = 0;
    // Queues a message for the room's channel and returns at once; a
    // message queued while the bus is away is dropped.
    virtual void publish(const std::string& room, std::string message) = 0;

    // Whether the bus is reachable now.
    virtual bool connected() const = 0;
    // Where the bus is, for the log: never a password.
    virtual std::string where() const = 0;
};

}  // namespace table
