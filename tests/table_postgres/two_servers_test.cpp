// Two korvessan-table processes on one PostgreSQL database, as a load
// balancer spreads one room's people over them: every roll reaches every
// seat once and in seq order whichever server took it, the room's log is
// one unbroken chain, and a seat that moves to the other server gets
// exactly the records after its `since`. Each test runs with a Redis bus
// between the servers, and without one (the servers then find each
// other's rolls by reading the database every second, as they do while
// the bus is away).
#include "two_servers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "postgres_cluster.h"
#include "support/row_name.h"
#include "table/table_fixture.h"
#include "table_redis/redis_server.h"

namespace table_postgres_test {
namespace {

using table_test::Json;
using testing_support::PrintTo;
using namespace std::chrono_literals;

struct Between {
    const char* name;
    bool bus;
};

class TwoServersTest : public TwoServers, public testing::WithParamInterface<Between> {
  protected:
    void beforeServers() override {
        if (GetParam().bus) startBus();
    }
};

TEST_P(TwoServersTest, EveryRollReachesEverySeatOnceAndInOrderWhicheverServerTookIt) {
    const table_test::CreatedRoom room = table_test::createRoom(port(0));
    ASSERT_FALSE(room.code.empty());
    std::vector<Seat> seats;
    seats.push_back(sit(0, room.code, "Gamemaster", room.gmToken));
    seats.push_back(sit(1, room.code, "Ada"));
    seats.push_back(sit(0, room.code, "Bo"));
    seats.push_back(sit(1, room.code, "Cy"));
    for (Seat& seat : seats) ASSERT_TRUE(seat.readUntil(1)) << seat.name;

    constexpr int kRollsEach = 5;
    std::set<std::string> nonces;
    for (int round = 0; round < kRollsEach; ++round) {
        for (Seat& seat : seats) {
            const std::string nonce = table_test::nonceFor(seat.name + "-" + std::to_string(round));
            nonces.insert(nonce);
            seat.client->send(table_test::rollRequest(2, "public", nonce));
        }
    }
    const std::int64_t last = 1 + kRollsEach * static_cast<std::int64_t>(seats.size());
    for (Seat& seat : seats) {
        ASSERT_TRUE(seat.readUntil(last)) << seat.name << " holds " << seat.heldText();
        EXPECT_TRUE(seat.holdsEachOnceInOrder(last)) << seat.name << ": " << seat.heldText();
        EXPECT_EQ(seat.chain, seats.front().chain) << seat.name;
    }
    // The log, from either server, holds each roll once.
    for (int server = 0; server < 2; ++server) {
        const Json log = logOf(server, room.code, room.gmToken);
        ASSERT_EQ(log["records"].size(), static_cast<std::size_t>(last)) << "server " << server;
        std::multiset<std::string> logged;
        for (const Json& item : log["records"]) {
            if (item["record"]["type"] == "roll") logged.insert(item["record"]["request"]["nonce"]);
        }
        EXPECT_EQ(std::set<std::string>(logged.begin(), logged.end()), nonces);
        EXPECT_EQ(logged.size(), nonces.size());
    }
    // How often a server's change lost its seq to the other's and was built
    // again, as the servers say when they stop.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(server(i).stop(), 0);
        const std::string said = server(i).errors();
        RecordProperty("server" + std::to_string(i), said.substr(said.rfind("stopped")));
    }
}

TEST_P(TwoServersTest, ASeatThatMovesToTheOtherServerGetsExactlyTheRecordsAfterItsSince) {
    const table_test::CreatedRoom room = table_test::createRoom(port(0));
    // Server 1 holds the room before Ada sits down at server 0.
    EXPECT_EQ(logOf(1, room.code, room.gmToken)["records"].size(), 1U);
    Seat gm = sit(0, room.code, "Gamemaster", room.gmToken);
    Seat ada = sit(0, room.code, "Ada");
    ASSERT_TRUE(gm.readUntil(1));
    ASSERT_TRUE(ada.readUntil(1));
    gm.client->send(table_test::rollRequest(2, "public", table_test::nonceFor("first")));
    ASSERT_TRUE(ada.readUntil(2));
    ada.client.reset();  // her phone went to sleep

    for (int i = 0; i < 3; ++i) {
        gm.client->send(table_test::rollRequest(2, "public",
                                                table_test::nonceFor("away-" + std::to_string(i))));
    }
    ASSERT_TRUE(gm.readUntil(5));
    // Her log, through the server she never sat at.
    EXPECT_EQ(logOf(1, room.code, ada.token)["records"].size(), 5U);
    // She comes back through the other server, with her token and since.
    Seat back = sit(1, room.code, "Ada", ada.token, 2);
    ASSERT_EQ(back.player, ada.player);
    ASSERT_TRUE(back.readUntil(5)) << back.heldText();
    EXPECT_EQ(back.heldText(), "3 4 5");
    // And what comes after reaches her there.
    gm.client->send(table_test::rollRequest(2, "public", table_test::nonceFor("after")));
    ASSERT_TRUE(back.readUntil(6)) << back.heldText();
    EXPECT_EQ(back.heldText(), "3 4 5 6");
    EXPECT_EQ(back.chain, gm.readUntil(6) ? gm.chain : "");
}

TEST_P(TwoServersTest, AGameMasterOnOneServerRulesSeatsOnTheOther) {
    const table_test::CreatedRoom room = table_test::createRoom(port(0));
    Seat gm = sit(0, room.code, "Gamemaster", room.gmToken);
    Seat ada = sit(1, room.code, "Ada");
    ASSERT_TRUE(gm.readUntil(1));
    ASSERT_TRUE(ada.readUntil(1));
    // A name taken through one server is taken through the other.
    const Seat again = sit(0, room.code, "ADA", std::nullopt, std::nullopt, false);
    EXPECT_EQ(again.refusal, "name-taken");

    // An ask made through server 0 is answered through server 1, once.
    gm.client->send({{"type", "ask"},
                     {"player", ada.player},
                     {"dice", 3},
                     {"target", 4},
                     {"mode", "D6"},
                     {"openTest", false},
                     {"allowSuccess", false},
                     {"overNum", 6},
                     {"label", "Perception"},
                     {"visibility", "public"}});
    ASSERT_TRUE(ada.readUntil(2));
    Json answer = table_test::rollRequest(3, "public", table_test::nonceFor("answer"));
    answer["target"] = 4;
    answer["label"] = "Perception";
    answer["ask"] = 2;
    ada.client->send(answer);
    ASSERT_TRUE(gm.readUntil(3)) << gm.heldText();
    answer["nonce"] = table_test::nonceFor("answer-again");
    ada.client->send(answer);
    const auto refused = ada.client->receiveType("error", std::chrono::seconds(10));
    ASSERT_TRUE(refused);
    EXPECT_EQ((*refused)["error"], "bad-ask");

    // Removed through server 0: her connection to server 1 is closed.
    gm.client->send({{"type", "remove"}, {"player", ada.player}});
    const auto removed = ada.client->receiveType("error", std::chrono::seconds(10));
    ASSERT_TRUE(removed);
    EXPECT_EQ((*removed)["error"], "removed");
    // Locked through server 0: nobody new sits down through server 1.
    gm.client->send({{"type", "lock"}});
    ASSERT_TRUE(gm.client->receiveType("locked"));
    EXPECT_EQ(sit(1, room.code, "Late", std::nullopt, std::nullopt, false).refusal, "locked");
}

// What only a bus gives: each server hears at once of the other's
// connections, and while the bus is away the rolls go on by the database.
class TwoServersOnABusTest : public TwoServersTest {};

TEST_P(TwoServersOnABusTest, WhoIsConnectedThroughEitherServerIsSeenThroughBoth) {
    const table_test::CreatedRoom room = table_test::createRoom(port(0));
    Seat gm = sit(0, room.code, "Gamemaster", room.gmToken);
    Seat bo = sit(0, room.code, "Bo");
    ASSERT_TRUE(gm.readUntil(1));
    // Ada, through server 1, is told Bo and the game master are here.
    Seat ada;
    const auto connectedNames = [](const Json& presence) {
        std::set<std::string> names;
        for (const Json& person : presence["people"]) {
            if (person["connected"]) names.insert(person["name"]);
        }
        return names;
    };
    // Server 1 hears server 0's connections within a moment of first
    // holding the room (it asks, and is answered on the bus).
    ada.name = "Ada";
    ada.client = std::make_unique<table_test::TableClient>();
    ASSERT_EQ(ada.client->connect(port(1), room.code), 101);
    ASSERT_TRUE(ada.client->join("Ada"));
    ada.token = ada.client->welcome().value("token", "");
    const auto presence = ada.client->receiveType("presence");
    ASSERT_TRUE(presence);
    std::set<std::string> seen = connectedNames(*presence);
    // Those server 1 had not heard of at the welcome come as "joined".
    while (seen != std::set<std::string>{"Ada", "Bo", "Gamemaster"}) {
        const auto joined = ada.client->receiveType("joined", std::chrono::seconds(5));
        ASSERT_TRUE(joined) << "seen only " << seen.size();
        seen.insert((*joined)["name"].get<std::string>());
    }
    // Ada's coming reaches the seats of server 0 (after Bo's own).
    std::optional<Json> adaJoined;
    while ((adaJoined = gm.client->receiveType("joined")) && (*adaJoined)["name"] != "Ada") {
    }
    ASSERT_TRUE(adaJoined) << "the game master never heard of Ada";
    // Bo's going, on server 0, reaches Ada on server 1.
    bo.client.reset();
    const auto left = ada.client->receiveType("left");
    ASSERT_TRUE(left);
    EXPECT_EQ((*left)["player"], bo.player);
}

TEST_P(TwoServersOnABusTest, WhileTheBusIsAwayRollsGoOnAndItsReturnIsHeard) {
    const table_test::CreatedRoom room = table_test::createRoom(port(0));
    Seat gm = sit(0, room.code, "Gamemaster", room.gmToken);
    Seat ada = sit(1, room.code, "Ada");
    ASSERT_TRUE(gm.readUntil(1));
    ASSERT_TRUE(ada.readUntil(1));
    const auto health = [this](std::size_t server) {
        return table_test::httpRequest(port(server), table_test::http::verb::get, "/healthz");
    };
    // What a server's health says of its bus, once it says `wanted` (or
    // after ten seconds).
    const auto busSays = [&](std::size_t server, const std::string& wanted) {
        std::string said;
        for (int i = 0; i < 200 && said != wanted; ++i) {
            const Json json = health(server).json();
            said = json.is_object() ? json.value("bus", "") : "";
            if (said != wanted) gm.readUntil(1000, 50ms);
        }
        return said;
    };
    EXPECT_EQ(health(0).json(), (Json{{"status", "ok"}, {"database", "ok"}, {"bus", "ok"}}));

    m_redis->kill();
    // Still served, and said so, while the bus is away.
    EXPECT_EQ(busSays(1, "unreachable"), "unreachable");
    const table_test::HttpReply degraded = health(1);
    EXPECT_EQ(degraded.status, 200);
    EXPECT_EQ(degraded.json(),
              (Json{{"status", "degraded"}, {"database", "ok"}, {"bus", "unreachable"}}));
    for (int i = 0; i < 3; ++i) {
        gm.client->send(table_test::rollRequest(2, "public",
                                                table_test::nonceFor("away-" + std::to_string(i))));
        ada.client->send(table_test::rollRequest(
            2, "public", table_test::nonceFor("ada-away-" + std::to_string(i))));
    }
    ASSERT_TRUE(ada.readUntil(7)) << ada.heldText();
    ASSERT_TRUE(gm.readUntil(7)) << gm.heldText();

    m_redis->start();
    ASSERT_TRUE(m_redis->running()) << m_redis->failure();
    EXPECT_EQ(busSays(0, "ok"), "ok");
    EXPECT_EQ(busSays(1, "ok"), "ok");
    gm.client->send(table_test::rollRequest(2, "public", table_test::nonceFor("back")));
    ASSERT_TRUE(ada.readUntil(8)) << ada.heldText();
    ASSERT_TRUE(gm.readUntil(8)) << gm.heldText();
    EXPECT_TRUE(ada.holdsEachOnceInOrder(8)) << ada.heldText();
    EXPECT_TRUE(gm.holdsEachOnceInOrder(8)) << gm.heldText();
    EXPECT_EQ(ada.chain, gm.chain);
}

INSTANTIATE_TEST_SUITE_P(Servers, TwoServersOnABusTest,
                         testing::Values(Between{"with_a_bus", true}), testing_support::RowName{});

INSTANTIATE_TEST_SUITE_P(Servers, TwoServersTest,
                         testing::Values(Between{"with_a_bus", true},
                                         Between{"without_a_bus", false}),
                         testing_support::RowName{});

}  // namespace
}  // namespace table_postgres_test
