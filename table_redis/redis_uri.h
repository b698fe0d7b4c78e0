// Where a Redis is and how to log in to it, read from a URI
// redis://[[user]:password@]host[:port][/db]. The URI may hold a
// password: no text made here (where(), a refusal) ever repeats any part
// of it but the host and port.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace table_redis {

inline constexpr int kDefaultPort = 6379;

// A URI refused, with a sentence saying what is wrong and how it should
// look. The sentence never quotes the URI.
class BadRedisUri : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

struct RedisAddress {
    // A name, an IPv4 address or an IPv6 address (without its brackets).
    std::string host;
    int port = kDefaultPort;
    // Given when the URI has "[user]:password@": the login (AUTH) the
    // connections begin with. An empty user is the default one.
    std::optional<std::string> user;
    std::optional<std::string> password;
    // SELECT, when the URI names a database.
    std::optional<int> database;

    // "Redis on HOST:PORT" ("[::1]:6379" for IPv6), for the log.
    std::string where() const;
};

// Reads a URI; throws BadRedisUri. The user and password are
// percent-decoded (%40 for "@", %25 for "%"); a password may also hold
// ":", "/" and "@" as they are, since the host is what follows the last
// "@".
RedisAddress parseRedisUri(const std::string& uri);

}  // namespace table_redis
