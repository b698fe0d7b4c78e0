// One connection to Redis, on the bus's thread only: a hiredis async
// context whose socket the bus's own poll() loop watches (hiredis's event
// hooks say what to wait for), commands written through hiredis, and the
// replies read here one by one (redis_link.cpp says why not by hiredis's
// callbacks).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct redisAsyncContext;
struct redisReply;

namespace table_redis {

struct RedisAddress;

class Link {
  public:
    Link() = default;
    ~Link() { close(); }
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    // Begins connecting, without waiting. False, with the reason in
    // problem(), when it could not even begin (a name that does not
    // resolve, a refusal seen at once).
    bool open(const RedisAddress& address);
    void close();
    bool isOpen() const { return m_context != nullptr; }

    // For poll(): the socket (-1 when closed) and what to wait for on it.
    int fd() const;
    short events() const;

    // Queues a command; it is written as the socket takes it.
    void command(const std::vector<std::string_view>& arguments);

    // Handles what poll() saw on the socket: writes what is queued, reads
    // and hands each whole reply to `reply` (which returns false to stop
    // reading). False when the connection is lost: it is closed then, and
    // problem() says why.
    bool handle(short revents, const std::function<bool(const redisReply&)>& reply);

    // Why the connection failed, as hiredis or the system says it
    // ("Connection refused").
    const std::string& problem() const { return m_problem; }

  private:
    static void addRead(void* link);
    static void delRead(void* link);
    static void addWrite(void* link);
    static void delWrite(void* link);
    static void cleanup(void* link);
    static void connected(const redisAsyncContext* context, int status);

    void fail(const char* reason);

    redisAsyncContext* m_context = nullptr;
    bool m_read = false;
    bool m_write = false;
    std::string m_problem;
};

}  // namespace table_redis
