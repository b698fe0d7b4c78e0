// The bus against a fake Redis of the test's own that answers what no
// Redis would: replies of every wrong shape, confirmations of channels
// never asked for, a message too large, a message that reads as a
// command. The bus delivers only its room's proper messages, stays
// connected, and sends nothing but its own commands.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "table_redis/heard.h"
#include "table_redis/redis_bus.h"
#include "table_redis/redis_server.h"

namespace table_redis_test {
namespace {

using table_redis::channelOf;

std::string bulk(const std::string& text) {
    return "$" + std::to_string(text.size()) + "\r\n" + text + "\r\n";
}

std::string push(const std::string& kind, const std::string& channel, const std::string& last) {
    return "*3\r\n" + bulk(kind) + bulk(channel) + last;
}

// What the fake sends after confirming the room ODD: only the last two
// are messages the bus may deliver.
std::string oddReplies() {
    const std::string odd = channelOf("ODD");
    const std::string other = channelOf("OTHER");
    return "*1\r\n" + bulk("message") +                                   // too short
           "*2\r\n" + bulk("unsubscribe") + bulk(odd) +                   // no count
           "*3\r\n:1\r\n:2\r\n:3\r\n" +                                   // no strings
           push("message", odd, ":5\r\n") +                               // a number for a message
           push("message", odd, "*1\r\n" + bulk("nested")) +              // an array for a message
           "*4\r\n" + bulk("message") + bulk(odd) + bulk("x") + bulk("y") +  // one too many
           "*-1\r\n*0\r\n+OK\r\n:7\r\n$-1\r\n" + bulk("loose") +
           push("pmessage", odd, bulk("pattern")) +                       // never asked for
           push("subscribe", other, ":2\r\n") +                           // a channel not asked for
           push("message", other, bulk("forged")) +
           push("message", "elsewhere", bulk("not a room's")) +
           push("subscribe", odd, ":1\r\n") +                             // confirmed already
           push("unsubscribe", odd, ":0\r\n") +                           // never asked
           push("message", odd, bulk(std::string(table_redis::kMaxMessageBytes + 1, 'z'))) +
           push("message", odd, bulk(encodeCommand({"SUBSCRIBE", other}))) +  // only words
           push("message", odd, bulk("after"));
}

// Accepts any number of connections and answers each command as a Redis
// would, but for the odd replies after SUBSCRIBE to ODD, a refusal of
// SUBSCRIBE to DENIED, and a reply nobody asked for after each PONG.
class FakeRedis {
  public:
    FakeRedis() {
        m_listener = listenLoopback(m_port);
        if (m_listener < 0 || ::pipe2(m_stop, O_CLOEXEC) != 0) {
            throw std::runtime_error("the fake Redis cannot listen");
        }
        m_thread = std::thread([this] { serve(); });
    }
    ~FakeRedis() {
        ::close(m_stop[1]);
        m_thread.join();
        ::close(m_stop[0]);
        ::close(m_listener);
    }
    FakeRedis(const FakeRedis&) = delete;
    FakeRedis& operator=(const FakeRedis&) = delete;

    std::uint16_t port() const { return m_port; }
    // Every command received, its arguments joined by spaces.
    std::vector<std::string> commands() const {
        const std::lock_guard lock(m_mutex);
        return m_commands;
    }

  private:
    struct Client {
        int fd;
        std::string input;
    };

    void serve() {
        std::vector<Client> clients;
        for (;;) {
            std::vector<pollfd> fds{{m_stop[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
            for (const Client& client : clients) fds.push_back({client.fd, POLLIN, 0});
            if (::poll(fds.data(), fds.size(), -1) < 0) continue;
            if (fds[0].revents != 0) break;
            if ((fds[1].revents & POLLIN) != 0) {
                clients.push_back({::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC), {}});
            }
            for (std::size_t i = 0; i < clients.size() && i + 2 < fds.size(); ++i) {
                if (fds[i + 2].revents != 0) answer(clients[i]);
            }
        }
        for (const Client& client : clients) ::close(client.fd);
    }

    void answer(Client& client) {
        char buffer[4096];
        const ssize_t got = ::recv(client.fd, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        client.input.append(buffer, static_cast<std::size_t>(got));
        while (const std::optional<std::size_t> size = wholeReply(client.input)) {
            const std::vector<std::string> command = decodeCommand(client.input.substr(0, *size));
            client.input.erase(0, *size);
            if (command.empty()) continue;
            std::string joined;
            for (const std::string& argument : command) joined += (joined.empty() ? "" : " ") + argument;
            {
                const std::lock_guard lock(m_mutex);
                m_commands.push_back(joined);
            }
            sendAll(client.fd, reply(command));
        }
    }

    static std::string reply(const std::vector<std::string>& command) {
        const std::string& name = command[0];
        if (name == "PING") return "+PONG\r\n*2\r\n:1\r\n:2\r\n";
        if (name == "PUBLISH") return ":0\r\n";
        if (name != "SUBSCRIBE" && name != "UNSUBSCRIBE") return "-ERR unknown command\r\n";
        std::string out;
        for (std::size_t i = 1; i < command.size(); ++i) {
            out += push(name == "SUBSCRIBE" ? "subscribe" : "unsubscribe", command[i], ":1\r\n");
            if (name == "SUBSCRIBE" && command[i] == channelOf("DENIED")) {
                return "-NOPERM this user has no permissions to access one of the channels\r\n";
            }
            if (name == "SUBSCRIBE" && command[i] == channelOf("ODD")) out += oddReplies();
        }
        return out;
    }

    int m_listener = -1;
    int m_stop[2] = {-1, -1};
    std::uint16_t m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_commands;
};

TEST(OddRepliesTest, RepliesNoRedisWouldSendAreDroppedAndChangeNothing) {
    FakeRedis fake;
    Heard heard;
    table_redis::RedisBus bus("redis://127.0.0.1:" + std::to_string(fake.port()));
    bus.start(heard.handlers());
    ASSERT_TRUE(bus.subscribe("ODD", kWait)) << bus.problem();
    ASSERT_TRUE(heard.waitForMessage("ODD", "after"));
    EXPECT_EQ(heard.messages(),
              (Messages{{"ODD", encodeCommand({"SUBSCRIBE", channelOf("OTHER")})}, {"ODD", "after"}}));
    EXPECT_TRUE(bus.connected()) << bus.problem();
    // Still working: a publish is sent and answered, and a new room is
    // subscribed as asked; and nothing else was ever sent.
    bus.publish("ODD", "mine");
    ASSERT_TRUE(bus.subscribe("NEXT", kWait));
    std::vector<std::string> expected{"PING", "PING", "SUBSCRIBE " + channelOf("ODD"),
                                      "PUBLISH " + channelOf("ODD") + " mine",
                                      "SUBSCRIBE " + channelOf("NEXT")};
    std::sort(expected.begin(), expected.end());
    EXPECT_TRUE(waitUntil([&] { return fake.commands().size() >= expected.size(); }));
    // Two connections: their commands come in either order.
    std::vector<std::string> commands = fake.commands();
    std::sort(commands.begin(), commands.end());
    EXPECT_EQ(commands, expected);
    EXPECT_EQ(heard.reconnections(), 0);
}

TEST(OddRepliesTest, ASubscriptionRedisRefusesIsToldWhy) {
    FakeRedis fake;
    table_redis::RedisBus bus("redis://127.0.0.1:" + std::to_string(fake.port()));
    bus.start({});
    EXPECT_FALSE(bus.subscribe("DENIED", std::chrono::milliseconds(500)));
    EXPECT_TRUE(waitUntil([&] {
        return bus.problem() == "Redis on 127.0.0.1:" + std::to_string(fake.port()) +
                                    " refused a subscription: NOPERM this user has no "
                                    "permissions to access one of the channels";
    })) << bus.problem();
}

}  // namespace
}  // namespace table_redis_test
