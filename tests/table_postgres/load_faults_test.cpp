// What a fault under load loses, with two korvessan-table processes on one
// PostgreSQL database and bench/table_load spreading each room's people
// over both, its clients doing what the page does (reconnecting round
// robin to the next server, joining with their token and since, sending
// again with the same nonces the rolls that have not come back). A server
// killed with SIGKILL, PostgreSQL crashed, Redis killed: afterwards the
// load program itself says whether any client saw a roll twice or missed
// one, ended short of its room, or never got one of its rolls back (its
// exit status), and `table_load --check` reads every room's log for each
// roll anyone was told about, with its seq and nonce, once, in an
// unbroken chain. Nothing told may be lost.
//
// Each test runs with a Redis bus between the servers (the rows "redis",
// whose servers TwoServers::tableOptions() gives `--bus`) and without one (the servers
// then find each other's rolls by reading the database every second).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "load_program.h"
#include "postgres_cluster.h"
#include "support/row_name.h"
#include "table/table_fixture.h"
#include "table_redis/redis_server.h"
#include "two_servers.h"

namespace table_postgres_test {
namespace {

using namespace std::chrono_literals;
using testing_support::PrintTo;

// 40 rooms of 5 rolling twice a second for 10 s: 800 rolls, with the
// fault coming after a quarter of them.
constexpr int kRooms = 40;
constexpr int kPerRoom = 5;
constexpr int kSeconds = 10;
constexpr int kRollsPerSecond = 2;
constexpr long kBeforeTheFault = 200;
// The rooms made, the joins, the rolls and the settling at most.
constexpr auto kLoadTimeLimit = 90s;

class LoadFaults : public TwoServers {
  protected:
    // Whether the servers talk through a Redis bus of the test's own.
    virtual bool withBus() const { return false; }

    void beforeServers() override {
        if (withBus()) startBus();
    }

    void SetUp() override {
        TwoServers::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Kept: a killed server's port is still the load program's.
        m_ports = std::to_string(port(0)) + "," + std::to_string(port(1));
    }

    const std::string& ports() const { return m_ports; }

    std::unique_ptr<LoadProgram> startLoad() {
        return std::make_unique<LoadProgram>(
            std::vector<std::string>{"--ports", ports(), "--rooms", std::to_string(kRooms),
                                     "--per-room", std::to_string(kPerRoom), "--seconds",
                                     std::to_string(kSeconds), "--rolls-per-second",
                                     std::to_string(kRollsPerSecond), "--acks", acksFile(),
                                     "--progress"},
            m_work.file("load.txt"));
    }

    // The load program's verdict on what its clients saw, and the rooms'
    // logs' on what was kept; both kept as the test's properties.
    void expectNothingLost(LoadProgram& load) {
        const int status = load.wait(kLoadTimeLimit);
        const std::string said = load.output();
        EXPECT_EQ(status, 0) << said;
        RecordProperty("load", lastLines(said, 8));
        LoadProgram check({"--ports", ports(), "--check", acksFile()}, m_work.file("check.txt"));
        const int checked = check.wait(kLoadTimeLimit);
        const std::string found = check.output();
        EXPECT_EQ(checked, 0) << found;
        EXPECT_NE(found.find(", lost 0 "), std::string::npos) << found;
        RecordProperty("check", found);
        // It was under load when the fault came: a quarter of the rolls
        // at least reached their senders.
        EXPECT_GE(LoadProgram::acknowledged(said), kBeforeTheFault) << said;
    }

    static std::string lastLines(const std::string& text, int count) {
        std::size_t at = text.size();
        for (int i = 0; i <= count && at != std::string::npos && at > 0; ++i) {
            at = text.rfind('\n', at - 1);
        }
        return at == std::string::npos ? text : text.substr(at + 1);
    }

    std::string acksFile() const { return m_work.file("acks.txt"); }
    int health(std::size_t server) {
        return table_test::httpRequest(port(server), table_test::http::verb::get, "/healthz").status;
    }
    // Until both servers' health says the bus is `state` ("ok",
    // "unreachable"), each answering 200 all along.
    bool busHealthIs(const std::string& state) {
        const auto says = [&](std::size_t i) {
            const table_test::HttpReply reply =
                table_test::httpRequest(port(i), table_test::http::verb::get, "/healthz");
            return reply.status == 200 && reply.json().value("bus", "") == state;
        };
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (!(says(0) && says(1))) {
            if (std::chrono::steady_clock::now() >= end) return false;
            std::this_thread::sleep_for(100ms);
        }
        return true;
    }

    testing_support::TempFolder m_work;
    std::string m_ports;
};

struct Between {
    const char* name;
    bool bus;
};

class LoadFaultsTest : public LoadFaults, public ::testing::WithParamInterface<Between> {
  protected:
    bool withBus() const override { return GetParam().bus; }
};

TEST_P(LoadFaultsTest, AServerKilledUnderLoadLosesNothingItsClientsWereTold) {
    auto load = startLoad();
    ASSERT_TRUE(load->waitForAcknowledged(kBeforeTheFault, kLoadTimeLimit)) << load->output();
    EXPECT_EQ(server(1).stop(SIGKILL), -SIGKILL);
    expectNothingLost(*load);
    // Its half of the clients came back through the other server.
    EXPECT_GE(LoadProgram::numberAfter(load->output(), "reconnections"), kRooms * kPerRoom / 2)
        << load->output();
}

// A roll is at a server for a millisecond or two, so a kill seldom finds
// one there: a server that hangs first holds every roll its clients send
// until it is killed, and they send them all again through the other.
TEST_P(LoadFaultsTest, AServerThatHangsUnderLoadAndIsKilledHasItsRollsSentAgainAndMadeOnce) {
    auto load = startLoad();
    ASSERT_TRUE(load->waitForAcknowledged(kBeforeTheFault, kLoadTimeLimit)) << load->output();
    ASSERT_EQ(::kill(server(1).pid(), SIGSTOP), 0);
    const long sent = LoadProgram::numberAfter(load->output(), "rolls sent");
    EXPECT_TRUE(load->waitFor(
        [sent](const std::string& said) {
            return LoadProgram::numberAfter(said, "rolls sent") >= sent + 60;
        },
        30s))
        << load->output();
    EXPECT_EQ(server(1).stop(SIGKILL), -SIGKILL);
    expectNothingLost(*load);
    EXPECT_GT(LoadProgram::numberAfter(load->output(), "rolls sent again"), 0) << load->output();
}

TEST_P(LoadFaultsTest, PostgresCrashedUnderLoadRefusesRollsThenSettlesThoseInFlightByNonce) {
    auto load = startLoad();
    ASSERT_TRUE(load->waitForAcknowledged(kBeforeTheFault, kLoadTimeLimit)) << load->output();
    ASSERT_TRUE(m_cluster.crash());
    // While it is down the rolls are refused as `storage` (the clients
    // send them again, with their nonces, every half second), and a load
    // balancer is told to leave both servers out.
    EXPECT_TRUE(load->waitFor(
        [](const std::string& said) { return LoadProgram::numberAfter(said, "storage") >= 20; },
        30s))
        << load->output();
    EXPECT_EQ(health(0), 503);
    EXPECT_EQ(health(1), 503);
    m_cluster.start();
    ASSERT_TRUE(m_cluster.running()) << m_cluster.failure();
    expectNothingLost(*load);
    EXPECT_EQ(health(0), 200);
    EXPECT_EQ(health(1), 200);
}

INSTANTIATE_TEST_SUITE_P(Buses, LoadFaultsTest,
                         ::testing::Values(Between{.name = "none", .bus = false},
                                           Between{.name = "redis", .bus = true}),
                         testing_support::RowName{});

class RedisFaultsTest : public LoadFaults {
  protected:
    bool withBus() const override { return true; }
};

TEST_F(RedisFaultsTest, RedisKilledUnderLoadLeavesTheRoomsToTheDatabasePollAndLosesNothing) {
    auto load = startLoad();
    ASSERT_TRUE(load->waitForAcknowledged(kBeforeTheFault, kLoadTimeLimit)) << load->output();
    m_redis->kill();
    // The rolls go on while it is away, each server reading the rooms of
    // its clients from the database every second; a load balancer keeps
    // both (200, the bus unreachable).
    EXPECT_TRUE(busHealthIs("unreachable"));
    const long before = LoadProgram::acknowledged(load->output());
    EXPECT_TRUE(load->waitForAcknowledged(before + kBeforeTheFault / 2, 30s)) << load->output();
    m_redis->start();
    ASSERT_TRUE(m_redis->running()) << m_redis->failure();
    EXPECT_TRUE(busHealthIs("ok"));
    expectNothingLost(*load);
}

}  // namespace
}  // namespace table_postgres_test
