// The bus on a real Redis, which each test starts itself: two buses hear
// each other on a room's channel and on no other; subscribe() returns
// once the subscription stands; a Redis killed and started again costs
// the messages meanwhile and nothing else; a password is given and never
// shown; stop() does not wait for a Redis that is away.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "table_redis/heard.h"
#include "table_redis/redis_bus.h"
#include "table_redis/redis_server.h"

namespace table_redis_test {
namespace {

using table_redis::channelOf;
using table_redis::RedisBus;
using Clock = std::chrono::steady_clock;

// A server's bus: started at once, its handlers recording.
struct Member {
    explicit Member(const std::string& uri) : bus(uri) { bus.start(heard.handlers()); }
    Heard heard;
    RedisBus bus;
};

class RedisBusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const std::string why = RedisServer::missing(); !why.empty()) GTEST_SKIP() << why;
        m_redis = std::make_unique<RedisServer>();
        ASSERT_TRUE(m_redis->running()) << m_redis->failure();
    }
    RedisServer& redis() { return *m_redis; }
    std::unique_ptr<Member> member() { return std::make_unique<Member>(m_redis->uri()); }

  private:
    std::unique_ptr<RedisServer> m_redis;
};

TEST_F(RedisBusTest, ARoomsMessageIsHeardOnItsChannelAndOnNoOther) {
    const auto a = member();
    const auto b = member();
    ASSERT_TRUE(a->bus.subscribe("ROOMA", kWait));
    ASSERT_TRUE(b->bus.subscribe("ROOMB", kWait));
    ASSERT_TRUE(b->bus.connected());
    // One connection publishes them all, so each bus hears them in this
    // order: a message of the other room wrongly heard would come before
    // the last of its own.
    b->bus.publish("ROOMA", "a1");
    b->bus.publish("ROOMB", "b1");
    b->bus.publish("ROOMA", "a2");
    b->bus.publish("ROOMB", "b2");
    ASSERT_TRUE(a->heard.waitForMessage("ROOMA", "a2"));
    ASSERT_TRUE(b->heard.waitForMessage("ROOMB", "b2"));
    EXPECT_EQ(a->heard.messages(), (Messages{{"ROOMA", "a1"}, {"ROOMA", "a2"}}));
    EXPECT_EQ(b->heard.messages(), (Messages{{"ROOMB", "b1"}, {"ROOMB", "b2"}}));
    // A bus hears its own messages too, and a message is any bytes.
    const std::string bytes("own\0\r\nmessage", 13);
    a->bus.publish("ROOMA", bytes);
    ASSERT_TRUE(a->heard.waitForMessage("ROOMA", bytes));
    EXPECT_EQ(a->heard.reconnections(), 0);
}

TEST_F(RedisBusTest, SubscribeReturnsTrueOnlyOnceTheSubscriptionStands) {
    const auto a = member();
    const auto b = member();
    ASSERT_TRUE(waitUntil([&] { return b->bus.connected(); }));
    // Published the moment subscribe() returns: a true that came before
    // Redis confirmed would lose some of them.
    const int rooms = 40;
    for (int i = 0; i < rooms; ++i) {
        const std::string room = "ROOM" + std::to_string(i);
        ASSERT_TRUE(a->bus.subscribe(room, kWait)) << room;
        b->bus.publish(room, "m" + std::to_string(i));
    }
    ASSERT_TRUE(a->heard.waitForMessage("ROOM" + std::to_string(rooms - 1), "m" + std::to_string(rooms - 1)));
    // A room subscribed again stands already, and is heard once.
    ASSERT_TRUE(a->bus.subscribe("ROOM0", std::chrono::milliseconds(0)));
    b->bus.publish("ROOM0", "once");
    b->bus.publish("ROOM1", "after");
    ASSERT_TRUE(a->heard.waitForMessage("ROOM1", "after"));
    Messages expected;
    for (int i = 0; i < rooms; ++i) {
        expected.emplace_back("ROOM" + std::to_string(i), "m" + std::to_string(i));
    }
    expected.emplace_back("ROOM0", "once");
    expected.emplace_back("ROOM1", "after");
    EXPECT_EQ(a->heard.messages(), expected);
}

TEST_F(RedisBusTest, UnsubscribeStopsTheRoomsChannel) {
    const auto a = member();
    const auto b = member();
    ASSERT_TRUE(a->bus.subscribe("GONE", kWait));
    ASSERT_TRUE(a->bus.subscribe("KEPT", kWait));
    ASSERT_TRUE(waitUntil([&] { return b->bus.connected(); }));
    a->bus.unsubscribe("GONE");
    // Published after unsubscribe() returned: not delivered, even if
    // Redis sent it before it took the UNSUBSCRIBE.
    b->bus.publish("GONE", "not heard");
    b->bus.publish("KEPT", "heard");
    ASSERT_TRUE(a->heard.waitForMessage("KEPT", "heard"));
    EXPECT_EQ(a->heard.messages(), (Messages{{"KEPT", "heard"}}));
    // Redis no longer sends it, and the room may be subscribed again.
    EXPECT_TRUE(waitUntil([&] {
        return redis().command({"PUBSUB", "NUMSUB", channelOf("GONE")}).ends_with(":0\r\n");
    }));
    ASSERT_TRUE(a->bus.subscribe("GONE", kWait));
    b->bus.publish("GONE", "back");
    ASSERT_TRUE(a->heard.waitForMessage("GONE", "back"));
}

TEST_F(RedisBusTest, ARedisKilledAndStartedAgainIsSubscribedAgainOnEveryChannel) {
    const auto a = member();
    const auto b = member();
    const std::vector<std::string> rooms{"R1", "R2", "R3"};
    for (const std::string& room : rooms) ASSERT_TRUE(a->bus.subscribe(room, kWait));
    ASSERT_TRUE(b->bus.subscribe("R0", kWait));
    EXPECT_EQ(a->heard.reconnections(), 0);
    // Published the moment `reconnected` is called, by another client: a
    // call before Redis confirmed the subscriptions would lose some.
    a->heard.whenReconnected([&] {
        for (const std::string& room : rooms) redis().command({"PUBLISH", channelOf(room), "at once"});
    });
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        redis().kill();
        ASSERT_TRUE(waitUntil([&] { return !a->bus.connected() && !b->bus.connected(); }));
        EXPECT_NE(a->bus.problem().find(a->bus.where()), std::string::npos) << a->bus.problem();
        // Dropped while away, without a fault.
        b->bus.publish("R1", "meanwhile");
        redis().start();
        ASSERT_TRUE(redis().running()) << redis().failure();
        ASSERT_TRUE(a->heard.waitForReconnections(round));
        ASSERT_TRUE(b->heard.waitForReconnections(round));
        // Told only once the subscriptions stand.
        EXPECT_TRUE(a->bus.connected());
        EXPECT_TRUE(a->bus.problem().empty()) << a->bus.problem();
        ASSERT_TRUE(waitUntil([&] { return b->bus.connected(); }));
        const std::string said = "after kill " + std::to_string(round);
        for (const std::string& room : rooms) b->bus.publish(room, said);
        for (const std::string& room : rooms) {
            EXPECT_TRUE(a->heard.waitForMessage(room, said)) << room;
            const Messages heard = a->heard.messages();
            EXPECT_EQ(std::count(heard.begin(), heard.end(), Message{room, "at once"}), round) << room;
        }
        EXPECT_EQ(a->heard.reconnections(), round);
        EXPECT_EQ(b->heard.reconnections(), round);
    }
    for (const auto& [room, message] : a->heard.messages()) EXPECT_NE(message, "meanwhile");
}

TEST_F(RedisBusTest, ASubscribeWhileRedisIsAwayGivesUpInTimeAndIsHeardOnceItReturns) {
    const auto a = member();
    const auto b = member();
    ASSERT_TRUE(a->bus.subscribe("EARLY", kWait));
    redis().kill();
    ASSERT_TRUE(waitUntil([&] { return !a->bus.connected(); }));
    const auto wait = std::chrono::milliseconds(300);
    const Clock::time_point began = Clock::now();
    EXPECT_FALSE(a->bus.subscribe("LATE", wait));
    const auto took = Clock::now() - began;
    EXPECT_GE(took, wait);
    EXPECT_LT(took, wait + std::chrono::seconds(2));
    redis().start();
    ASSERT_TRUE(redis().running()) << redis().failure();
    ASSERT_TRUE(a->heard.waitForReconnections(1));
    ASSERT_TRUE(waitUntil([&] { return b->bus.connected(); }));
    b->bus.publish("LATE", "heard late");
    b->bus.publish("EARLY", "heard early");
    EXPECT_TRUE(a->heard.waitForMessage("LATE", "heard late"));
    EXPECT_TRUE(a->heard.waitForMessage("EARLY", "heard early"));
    EXPECT_EQ(a->heard.reconnections(), 1);
}

TEST_F(RedisBusTest, ABusThatNeverReachedRedisIsToldOnceItDoes) {
    redis().kill();
    const auto a = member();
    EXPECT_FALSE(a->bus.subscribe("FIRST", std::chrono::milliseconds(100)));
    EXPECT_NE(a->bus.problem().find("cannot be reached"), std::string::npos) << a->bus.problem();
    redis().start();
    ASSERT_TRUE(redis().running()) << redis().failure();
    // The caller was told the channel is heard from the next
    // reconnection: that is the first connection here.
    ASSERT_TRUE(a->heard.waitForReconnections(1));
    a->bus.publish("FIRST", "heard");
    EXPECT_TRUE(a->heard.waitForMessage("FIRST", "heard"));
}

TEST_F(RedisBusTest, MessagesAreOnlyPayloadsOf64KBAtMost) {
    const auto a = member();
    const auto b = member();
    ASSERT_TRUE(a->bus.subscribe("ROOM", kWait));
    ASSERT_TRUE(waitUntil([&] { return b->bus.connected(); }));
    const std::string largest(table_redis::kMaxMessageBytes, 'x');
    const std::string tooLarge(table_redis::kMaxMessageBytes + 1, 'y');
    // A message that reads as a command is only a message.
    const std::string command = "*2\r\n$9\r\nSUBSCRIBE\r\n$25\r\n" + channelOf("EVIL") + "\r\n";
    // Published by another client, as a stranger on the Redis could.
    EXPECT_EQ(redis().command({"PUBLISH", channelOf("ROOM"), tooLarge}), ":1\r\n");
    EXPECT_EQ(redis().command({"PUBLISH", channelOf("ROOM"), largest}), ":1\r\n");
    b->bus.publish("ROOM", tooLarge);  // not even sent
    b->bus.publish("ROOM", command);
    b->bus.publish("ROOM", "after");
    ASSERT_TRUE(a->heard.waitForMessage("ROOM", "after"));
    EXPECT_EQ(a->heard.messages(), (Messages{{"ROOM", largest}, {"ROOM", command}, {"ROOM", "after"}}));
    EXPECT_EQ(redis().command({"PUBSUB", "NUMSUB", channelOf("EVIL")}),
              "*2\r\n$25\r\n" + channelOf("EVIL") + "\r\n:0\r\n");
}

struct LoginCase {
    const char* name;
    // "[user]:password@", or nothing.
    std::string login = {};
    bool connects;
    // What problem() says when it does not.
    const char* says = "";
};

TEST(RedisLoginTest, APasswordInTheUriLogsInAndIsNeverShown) {
    if (const std::string why = RedisServer::missing(); !why.empty()) GTEST_SKIP() << why;
    const std::string password = "hunter2/se:cr@t%";
    RedisServer redis(password);
    ASSERT_TRUE(redis.running()) << redis.failure();
    const std::vector<LoginCase> cases{
        {.name = "the password, encoded", .login = ":hunter2%2Fse%3Acr%40t%25@", .connects = true},
        {.name = "the password as it is", .login = ":hunter2/se:cr@t%25@", .connects = true},
        {.name = "the default user named", .login = "default:hunter2%2Fse:cr@t%25@", .connects = true},
        {.name = "a wrong password",
         .login = ":hunter2-not@",
         .connects = false,
         .says = "refused the URI's password"},
        {.name = "a user that does not exist",
         .login = "nobody:hunter2%2Fse:cr@t%25@",
         .connects = false,
         .says = "refused the URI's password"},
        {.name = "no password", .connects = false, .says = "asks for a password"},
    };
    for (const LoginCase& row : cases) {
        SCOPED_TRACE(row.name);
        Heard heard;
        RedisBus bus(redis.uri(row.login));
        bus.start(heard.handlers());
        if (row.connects) {
            ASSERT_TRUE(bus.subscribe("ROOM", kWait)) << bus.problem();
            bus.publish("ROOM", "logged in");
            EXPECT_TRUE(heard.waitForMessage("ROOM", "logged in"));
        } else {
            EXPECT_TRUE(waitUntil([&] { return bus.problem().find(row.says) != std::string::npos; }))
                << bus.problem();
            EXPECT_FALSE(bus.connected());
        }
        EXPECT_EQ(bus.where(), "Redis on 127.0.0.1:" + std::to_string(redis.port()));
        EXPECT_EQ(bus.problem().find("hunter2"), std::string::npos) << bus.problem();
    }
}

struct DatabaseCase {
    const char* name;
    const char* path;
    bool connects;
};

TEST_F(RedisBusTest, TheUrisDatabaseIsSelected) {
    const std::vector<DatabaseCase> cases{
        {.name = "database 3", .path = "/3", .connects = true},
        {.name = "a database Redis does not have", .path = "/99", .connects = false},
    };
    for (const DatabaseCase& row : cases) {
        SCOPED_TRACE(row.name);
        RedisBus bus(redis().uri() + row.path);
        bus.start({});
        if (row.connects) {
            EXPECT_TRUE(bus.subscribe("ROOM", kWait)) << bus.problem();
        } else {
            EXPECT_TRUE(waitUntil([&] {
                return bus.problem().find("refused database 99") != std::string::npos;
            })) << bus.problem();
            EXPECT_FALSE(bus.connected());
        }
    }
}

TEST_F(RedisBusTest, StopIsPromptWhileRedisIsAway) {
    const auto a = member();
    ASSERT_TRUE(a->bus.subscribe("ROOM", kWait));
    redis().kill();
    ASSERT_TRUE(waitUntil([&] { return !a->bus.connected(); }));
    // A subscribe() waiting long is let go by the stop.
    std::promise<void> waiting;
    auto waiter = std::async(std::launch::async, [&] {
        waiting.set_value();
        return a->bus.subscribe("WAITING", std::chrono::seconds(60));
    });
    waiting.get_future().wait();
    const Clock::time_point began = Clock::now();
    a->bus.stop();
    EXPECT_LT(Clock::now() - began, std::chrono::milliseconds(500));
    ASSERT_EQ(waiter.wait_for(std::chrono::seconds(1)), std::future_status::ready);
    EXPECT_FALSE(waiter.get());
    EXPECT_FALSE(a->bus.connected());
    // Stopped, it takes nothing; started again, it connects again.
    EXPECT_FALSE(a->bus.subscribe("ROOM", std::chrono::milliseconds(0)));
    a->bus.publish("ROOM", "dropped");
    redis().start();
    ASSERT_TRUE(redis().running()) << redis().failure();
    a->bus.start(a->heard.handlers());
    EXPECT_TRUE(a->bus.subscribe("ROOM", kWait)) << a->bus.problem();
    // And a bus destroyed while it keeps trying goes as promptly.
    redis().kill();
    ASSERT_TRUE(waitUntil([&] { return !a->bus.connected(); }));
    const Clock::time_point destroyed = Clock::now();
    {
        RedisBus trying(redis().uri());
        trying.start({});
        EXPECT_FALSE(trying.subscribe("ROOM", std::chrono::milliseconds(50)));
    }
    EXPECT_LT(Clock::now() - destroyed, std::chrono::milliseconds(500));
}

}  // namespace
}  // namespace table_redis_test
