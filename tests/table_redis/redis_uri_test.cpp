// The bus's URI: what each part gives, and a malformed one refused with a
// sentence that never repeats the password.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "table_redis/redis_bus.h"
#include "table_redis/redis_uri.h"

namespace table_redis_test {
namespace {

using table_redis::BadRedisUri;
using table_redis::parseRedisUri;
using table_redis::RedisAddress;

struct GoodCase {
    const char* name;
    const char* uri;
    const char* host;
    int port;
    std::optional<std::string> user = {};
    std::optional<std::string> password = {};
    std::optional<int> database = {};
    const char* where;
};

TEST(RedisUriTest, EachPartOfAUriIsRead) {
    const std::vector<GoodCase> cases{
        {.name = "a host alone takes the default port",
         .uri = "redis://cache.example.org",
         .host = "cache.example.org",
         .port = 6379,
         .where = "Redis on cache.example.org:6379"},
        {.name = "a port and a database",
         .uri = "redis://10.0.0.7:6380/2",
         .host = "10.0.0.7",
         .port = 6380,
         .database = 2,
         .where = "Redis on 10.0.0.7:6380"},
        {.name = "a slash and no database",
         .uri = "redis://localhost/",
         .host = "localhost",
         .port = 6379,
         .where = "Redis on localhost:6379"},
        {.name = "the scheme in capitals",
         .uri = "REDIS://localhost:1",
         .host = "localhost",
         .port = 1,
         .where = "Redis on localhost:1"},
        {.name = "an IPv6 address",
         .uri = "redis://[::1]:7000/0",
         .host = "::1",
         .port = 7000,
         .database = 0,
         .where = "Redis on [::1]:7000"},
        {.name = "a password for the default user",
         .uri = "redis://:hunter2@127.0.0.1",
         .host = "127.0.0.1",
         .port = 6379,
         .user = "",
         .password = "hunter2",
         .where = "Redis on 127.0.0.1:6379"},
        {.name = "a user and a password",
         .uri = "redis://table:hunter2@127.0.0.1:6390/1",
         .host = "127.0.0.1",
         .port = 6390,
         .user = "table",
         .password = "hunter2",
         .database = 1,
         .where = "Redis on 127.0.0.1:6390"},
        {.name = "a password with : / and @ as they are",
         .uri = "redis://:hun:ter/2@x@127.0.0.1",
         .host = "127.0.0.1",
         .port = 6379,
         .user = "",
         .password = "hun:ter/2@x",
         .where = "Redis on 127.0.0.1:6379"},
        {.name = "a percent-encoded user and password",
         .uri = "redis://t%61ble:%40hunter%252%3a@127.0.0.1",
         .host = "127.0.0.1",
         .port = 6379,
         .user = "table",
         .password = "@hunter%2:",
         .where = "Redis on 127.0.0.1:6379"},
        {.name = "an empty password is still a login",
         .uri = "redis://nopass:@127.0.0.1",
         .host = "127.0.0.1",
         .port = 6379,
         .user = "nopass",
         .password = "",
         .where = "Redis on 127.0.0.1:6379"},
    };
    for (const GoodCase& row : cases) {
        SCOPED_TRACE(row.name);
        RedisAddress address;
        ASSERT_NO_THROW(address = parseRedisUri(row.uri));
        EXPECT_EQ(address.host, row.host);
        EXPECT_EQ(address.port, row.port);
        EXPECT_EQ(address.user, row.user);
        EXPECT_EQ(address.password, row.password);
        EXPECT_EQ(address.database, row.database);
        EXPECT_EQ(address.where(), row.where);
        EXPECT_EQ(table_redis::RedisBus(row.uri).where(), row.where);
    }
}

struct BadCase {
    const char* name;
    const char* uri;
    // A part of the sentence that says what is wrong.
    const char* says;
};

TEST(RedisUriTest, AMalformedUriIsRefusedWithASentenceThatKeepsThePasswordOut) {
    // Every row carries the password, where it belongs or where it
    // should not be: no refusal may repeat it.
    const std::vector<BadCase> cases{
        {.name = "another scheme", .uri = "http://:s3cret@host", .says = "begins with redis://"},
        {.name = "no scheme", .uri = ":s3cret@host:6379", .says = "begins with redis://"},
        {.name = "TLS", .uri = "rediss://:s3cret@host", .says = "TLS"},
        {.name = "a login without a colon", .uri = "redis://s3cret@host", .says = "[user]:password"},
        {.name = "no host", .uri = "redis://:s3cret@", .says = "names no host"},
        {.name = "no host before the port", .uri = "redis://:s3cret@:6379", .says = "names no host"},
        {.name = "a password without its @", .uri = "redis://user:s3cret/0", .says = "port"},
        {.name = "a port that is not a number", .uri = "redis://:s3cret@host:port", .says = "port"},
        {.name = "an empty port", .uri = "redis://:s3cret@host:", .says = "port"},
        {.name = "port 0", .uri = "redis://:s3cret@host:0", .says = "from 1 to 65535"},
        {.name = "a port too large", .uri = "redis://:s3cret@host:65536", .says = "from 1 to 65535"},
        {.name = "a database that is not a number", .uri = "redis://:s3cret@host/zero",
         .says = "database"},
        {.name = "a path after the database", .uri = "redis://:s3cret@host/0/1", .says = "database"},
        {.name = "options", .uri = "redis://:s3cret@host?timeout=3", .says = "after ? or #"},
        {.name = "a fragment", .uri = "redis://:s3cret@host#s3cret", .says = "after ? or #"},
        {.name = "a host with a space", .uri = "redis://:s3cret@ho st", .says = "host"},
        {.name = "an IPv6 address left open", .uri = "redis://:s3cret@[::1", .says = "closing ]"},
        {.name = "an IPv6 address of other characters", .uri = "redis://:s3cret@[host]",
         .says = "IPv6"},
        {.name = "a broken escape in the password", .uri = "redis://:s3cret%4@host",
         .says = "password has a %"},
        {.name = "a broken escape in the user", .uri = "redis://%zz:s3cret@host",
         .says = "user has a %"},
    };
    for (const BadCase& row : cases) {
        SCOPED_TRACE(row.name);
        try {
            table_redis::RedisBus bus(row.uri);
            ADD_FAILURE() << "taken: " << bus.where();
        } catch (const BadRedisUri& error) {
            const std::string sentence = error.what();
            EXPECT_NE(sentence.find(row.says), std::string::npos) << sentence;
            EXPECT_EQ(sentence.find("s3cret"), std::string::npos) << sentence;
        }
    }
}

}  // namespace
}  // namespace table_redis_test
