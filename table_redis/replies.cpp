#include "table_redis/replies.h"

#include <hiredis/hiredis.h>

namespace table_redis {

namespace {

std::string_view textOf(const redisReply& reply) {
    if (reply.str == nullptr) return {};
    return {reply.str, reply.len};
}

bool isString(const redisReply* reply) {
    return reply != nullptr && reply->type == REDIS_REPLY_STRING;
}

}  // namespace

Push readPush(const redisReply& reply) {
    Push push;
    if (reply.type != REDIS_REPLY_ARRAY || reply.elements != 3 || reply.element == nullptr) {
        return push;
    }
    const redisReply* kind = reply.element[0];
    const redisReply* channel = reply.element[1];
    const redisReply* last = reply.element[2];
    if (!isString(kind) || !isString(channel) || last == nullptr) return push;
    const std::string_view name = textOf(*kind);
    if (name == "message" && isString(last)) {
        push.kind = Push::Kind::message;
        push.payload = textOf(*last);
    } else if (name == "subscribe" && last->type == REDIS_REPLY_INTEGER) {
        push.kind = Push::Kind::subscribed;
    } else if (name == "unsubscribe" && last->type == REDIS_REPLY_INTEGER) {
        push.kind = Push::Kind::unsubscribed;
    } else {
        return push;
    }
    push.channel = textOf(*channel);
    return push;
}

std::string_view statusOf(const redisReply& reply) {
    return reply.type == REDIS_REPLY_STATUS ? textOf(reply) : std::string_view{};
}

std::string_view errorOf(const redisReply& reply) {
    return reply.type == REDIS_REPLY_ERROR ? textOf(reply) : std::string_view{};
}

bool isInteger(const redisReply& reply) {
    return reply.type == REDIS_REPLY_INTEGER;
}

}  // namespace table_redis
