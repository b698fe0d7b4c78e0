// Two korvessan-table processes of one table, on one PostgreSQL database
// of a cluster of the test's own (and, for a fixture that asks for one, a
// Redis bus): seats taken through either, and each seat's records kept as they
// come, to hold them to the room's order.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "postgres_cluster.h"
#include "support/temp_folder.h"
#include "table/table_client.h"
#include "table/table_process.h"
#include "table_redis/redis_server.h"

namespace table_postgres_test {

// One seat at a room: its connection and every record (or hidden view) it
// was sent, by seq, in the order they came.
struct Seat {
    std::unique_ptr<table_test::TableClient> client{};
    std::string name{};
    std::int64_t player = -1;
    std::string token{};
    std::string refusal{};  // the error code of a refused join
    std::vector<std::int64_t> held{};
    std::string chain{};  // after the last record held

    // Reads until it holds `seq`, or `timeout` passes.
    bool readUntil(std::int64_t seq, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (client && (held.empty() || held.back() < seq) &&
               std::chrono::steady_clock::now() < end) {
            const auto message =
                client->receive(std::chrono::duration_cast<std::chrono::milliseconds>(
                    end - std::chrono::steady_clock::now()));
            if (!message) break;
            take(*message);
        }
        return !held.empty() && held.back() >= seq;
    }
    void take(const table_test::Json& message) {
        const std::string type = message.value("type", "");
        if (type == "record") held.push_back(message["record"]["seq"]);
        if (type == "hidden") held.push_back(message["seq"]);
        if ((type == "record" || type == "hidden") && message.contains("chain")) {
            chain = message["chain"];
        }
    }
    // Each of 1..last once, in order.
    bool holdsEachOnceInOrder(std::int64_t last) const {
        if (held.size() != static_cast<std::size_t>(last)) return false;
        for (std::size_t i = 0; i < held.size(); ++i) {
            if (held[i] != static_cast<std::int64_t>(i) + 1) return false;
        }
        return true;
    }
    std::string heldText() const {
        std::string text;
        for (const std::int64_t seq : held) text += (text.empty() ? "" : " ") + std::to_string(seq);
        return text;
    }
};

class TwoServers : public ::testing::Test {
  protected:
    // Options the servers get besides the database: the bus, once
    // startBus() has started one.
    virtual std::vector<std::string> tableOptions() const {
        if (!m_redis) return {};
        return {"--bus", m_redis->uri()};
    }
    // Ready before the servers start (a bus for them: startBus()).
    virtual void beforeServers() {}

    // A Redis of the test's own for the servers to talk through; the test
    // is skipped where redis-server is not installed.
    void startBus() {
        if (!table_redis_test::RedisServer::missing().empty()) {
            GTEST_SKIP() << table_redis_test::RedisServer::missing();
        }
        m_redis = std::make_unique<table_redis_test::RedisServer>();
        ASSERT_TRUE(m_redis->running()) << m_redis->failure();
    }

    void SetUp() override {
        ASSERT_TRUE(m_cluster.running()) << m_cluster.failure();
        m_uri = m_cluster.newDatabase();
        beforeServers();
        if (IsSkipped() || HasFatalFailure()) return;
        for (std::size_t i = 0; i < m_servers.size(); ++i) startServer(i);
    }

    void startServer(std::size_t i) {
        std::vector<std::string> options{"--database", m_uri};
        const std::vector<std::string> more = tableOptions();
        options.insert(options.end(), more.begin(), more.end());
        m_servers[i] = std::make_unique<table_test::TableProcess>(KORVESSAN_TABLE_PROGRAM,
                                                                  m_data[i].path(), options);
        ASSERT_TRUE(m_servers[i]->running()) << m_servers[i]->errors();
    }

    std::uint16_t port(std::size_t server) const { return m_servers[server]->port(); }
    table_test::TableProcess& server(std::size_t i) { return *m_servers[i]; }

    // A seat through `server`: the welcome read, and the presence after it.
    Seat sit(std::size_t server, const std::string& code, const std::string& name,
             const std::optional<std::string>& token = std::nullopt,
             std::optional<std::int64_t> since = std::nullopt, bool expectSeat = true) {
        Seat seat;
        seat.name = name;
        seat.client = std::make_unique<table_test::TableClient>();
        EXPECT_EQ(seat.client->connect(port(server), code), 101);
        const auto welcome = seat.client->join(name, token, since);
        if (!welcome || welcome->value("type", "") != "welcome") {
            seat.refusal = welcome ? welcome->value("error", "") : "nothing";
            EXPECT_FALSE(expectSeat) << name << ": " << (welcome ? welcome->dump() : "nothing");
            return seat;
        }
        seat.player = (*welcome)["player"];
        seat.token = welcome->value("token", token.value_or(""));
        EXPECT_TRUE(seat.client->receiveType("presence"));
        return seat;
    }

    table_test::Json logOf(std::size_t server, const std::string& code, const std::string& token) {
        return table_test::httpRequest(port(server), table_test::http::verb::get,
                                       "/api/rooms/" + code + "/log?from=1&limit=500", {},
                                       {{"Host", "127.0.0.1:" + std::to_string(port(server))},
                                        {"Authorization", "Bearer " + token}})
            .json();
    }

    PostgresCluster m_cluster;
    std::unique_ptr<table_redis_test::RedisServer> m_redis;
    std::string m_uri;
    std::array<testing_support::TempFolder, 2> m_data;
    std::array<std::unique_ptr<table_test::TableProcess>, 2> m_servers;
};

}  // namespace table_postgres_test
