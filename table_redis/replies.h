// What a reply from Redis says, read without trusting its shape: any
// reply that is not exactly one of the kinds the bus asked for reads as
// `other`, never as a fault.
#pragma once

#include <string_view>

struct redisReply;

namespace table_redis {

// A reply on the subscribed connection (RESP2's arrays of three).
struct Push {
    enum class Kind { message, subscribed, unsubscribed, other };
    Kind kind = Kind::other;
    // Views into the reply, valid while it lives.
    std::string_view channel;
    std::string_view payload;
};

Push readPush(const redisReply& reply);

// A status reply's text ("OK", "PONG"); empty for any other kind.
std::string_view statusOf(const redisReply& reply);
// An error reply's text ("NOAUTH Authentication required."); empty for
// any other kind.
std::string_view errorOf(const redisReply& reply);
bool isInteger(const redisReply& reply);

}  // namespace table_redis
