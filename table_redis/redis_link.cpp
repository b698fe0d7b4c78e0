#include "table_redis/redis_link.h"

#include <fcntl.h>
#include <hiredis/async.h>
#include <hiredis/hiredis.h>
#include <poll.h>

#include "table_redis/redis_uri.h"

// Replies are read here, from the context's reader, rather than handed
// out by hiredis's callbacks: hiredis 0.14's async dispatch asserts on
// the shape of a pub/sub reply (an array shorter than it expects, a
// channel that is not a string) and on a reply nobody asked for, so one
// odd reply would abort the whole server; and each command it queues
// keeps a callback record until its reply is dispatched. Commands
// therefore go straight into the context's output buffer, and the bus
// matches replies to what it asked itself. Connecting, writing and the
// event hooks stay hiredis's.

namespace table_redis {

bool Link::open(const RedisAddress& address) {
    close();
    m_problem.clear();
    redisAsyncContext* context = redisAsyncConnect(address.host.c_str(), address.port);
    if (context == nullptr) {
        m_problem = "out of memory";
        return false;
    }
    if (context->err != 0) {
        m_problem = context->c.errstr;
        redisAsyncFree(context);
        return false;
    }
    m_context = context;
    context->data = this;
    context->ev.data = this;
    context->ev.addRead = &Link::addRead;
    context->ev.delRead = &Link::delRead;
    context->ev.addWrite = &Link::addWrite;
    context->ev.delWrite = &Link::delWrite;
    context->ev.cleanup = &Link::cleanup;
    // hiredis makes its socket without close-on-exec: a program the
    // server starts must not hold the connection open.
    ::fcntl(context->c.fd, F_SETFD, FD_CLOEXEC);
    // A Redis whose machine vanished sends nothing, not even a reset: the
    // subscribed connection, which only listens, learns of it this way.
    redisEnableKeepAlive(&context->c);
    // Waits for the socket to be writable, which is when the connection
    // stands (or has failed).
    redisAsyncSetConnectCallback(context, &Link::connected);
    return true;
}

void Link::close() {
    redisAsyncContext* context = m_context;
    if (context == nullptr) return;
    // Cleared first, so that the cleanup hook takes no reason from a
    // connection closed on purpose.
    m_context = nullptr;
    m_read = false;
    m_write = false;
    redisAsyncFree(context);
}

int Link::fd() const {
    return m_context != nullptr ? m_context->c.fd : -1;
}

short Link::events() const {
    short events = 0;
    if (m_read) events |= POLLIN;
    if (m_write) events |= POLLOUT;
    return events;
}

void Link::command(const std::vector<std::string_view>& arguments) {
    if (m_context == nullptr) return;
    std::vector<const char*> values;
    std::vector<std::size_t> lengths;
    values.reserve(arguments.size());
    lengths.reserve(arguments.size());
    for (const std::string_view argument : arguments) {
        values.push_back(argument.data());
        lengths.push_back(argument.size());
    }
    redisAppendCommandArgv(&m_context->c, static_cast<int>(values.size()), values.data(),
                           lengths.data());
    m_write = true;
}

bool Link::handle(short revents, const std::function<bool(const redisReply&)>& reply) {
    if (m_context == nullptr) return false;
    const short trouble = POLLERR | POLLHUP | POLLNVAL;
    const bool connecting = (m_context->c.flags & REDIS_CONNECTED) == 0;
    if ((revents & (POLLOUT | trouble)) != 0 && (m_write || connecting)) {
        // A failure frees the context, and the cleanup hook clears it.
        redisAsyncHandleWrite(m_context);
        if (m_context == nullptr) {
            if (m_problem.empty()) m_problem = "the connection was lost";
            return false;
        }
    }
    if ((m_context->c.flags & REDIS_CONNECTED) == 0 || (revents & (POLLIN | trouble)) == 0) {
        return true;
    }
    if (redisBufferRead(&m_context->c) != REDIS_OK) {
        fail(m_context->c.errstr);
        return false;
    }
    for (;;) {
        void* read = nullptr;
        if (redisReaderGetReply(m_context->c.reader, &read) != REDIS_OK) {
            fail("what came from Redis is not its protocol");
            return false;
        }
        if (read == nullptr) return true;
        auto* whole = static_cast<redisReply*>(read);
        const bool more = reply(*whole);
        freeReplyObject(whole);
        if (!more || m_context == nullptr) return true;
    }
}

void Link::fail(const char* reason) {
    m_problem = reason != nullptr && *reason != '\0' ? reason : "the connection was lost";
    close();
}

void Link::addRead(void* link) {
    static_cast<Link*>(link)->m_read = true;
}

void Link::delRead(void* link) {
    static_cast<Link*>(link)->m_read = false;
}

void Link::addWrite(void* link) {
    static_cast<Link*>(link)->m_write = true;
}

void Link::delWrite(void* link) {
    static_cast<Link*>(link)->m_write = false;
}

void Link::cleanup(void* link) {
    auto* self = static_cast<Link*>(link);
    if (self->m_context != nullptr && self->m_problem.empty() &&
        self->m_context->c.errstr[0] != '\0') {
        self->m_problem = self->m_context->c.errstr;
    }
    self->m_context = nullptr;
    self->m_read = false;
    self->m_write = false;
}

void Link::connected(const redisAsyncContext* context, int status) {
    if (status != REDIS_OK && context->c.errstr[0] != '\0') {
        static_cast<Link*>(context->data)->m_problem = context->c.errstr;
    }
}

}  // namespace table_redis
