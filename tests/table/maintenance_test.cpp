// The rooms' maintenance over weeks, with a clock the test sets: an epoch
// is revealed after 7 days whatever happens, and a room quiet for 30 days
// is revealed, closed and deleted, while a room in use is kept. And a room
// whose log has reached its quota, which would take 64 MB of rolls to
// reach through a socket.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "table/committer.h"
#include "table/limits.h"
#include "table/room_registry.h"
#include "table/sqlite_store.h"
#include "table/work_pool.h"
#include "table_core/client_message.h"
#include "table_core/record.h"

namespace table {
namespace {

class SetClock final : public Clock {
  public:
    std::int64_t now() override { return time; }
    void pass(std::chrono::milliseconds span) { time += span.count(); }
    std::int64_t time = 1'800'000'000'000;
};

class QuietLog final : public EventLog {
  public:
    void event(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// Keeps what a room sends it.
class HeldPeer final : public Peer {
  public:
    void send(std::shared_ptr<const std::string> message) override {
        const std::lock_guard lock(m_mutex);
        messages.push_back(table_core::Json::parse(*message));
    }
    void closeWith(std::shared_ptr<const std::string> lastMessage) override {
        send(std::move(lastMessage));
    }
    table_core::Json last() {
        const std::lock_guard lock(m_mutex);
        return messages.back();
    }
    std::vector<table_core::Json> messages;

  private:
    std::mutex m_mutex;
};

class MaintenanceTest : public ::testing::Test {
  protected:
    MaintenanceTest() { m_store.open(); }

    // The types of a room's records, in order.
    std::vector<std::string> typesOf(const std::string& code) {
        std::vector<std::string> types;
        for (const StoredRecord& stored : m_store.records(code, 0, kMaxLogPage)) {
            types.emplace_back(table_core::recordTypeName(stored.record.body));
        }
        return types;
    }
    void pass(std::chrono::milliseconds span) { m_clock.pass(span); }

    testing_support::TempFolder m_data;
    SqliteStore m_store{m_data.path()};
    SetClock m_clock;
    table_core::SodiumSeedSource m_seeds;
    SodiumSecrets m_secrets;
    Committer m_committer{m_store};
    WorkPool m_workers{1, kMaxQueuedRolls};
    QuietLog m_log;
    RoomRegistry m_rooms{{m_store, m_committer, m_clock, m_seeds, m_secrets, m_workers, 1000},
                         m_log};
};

using std::chrono::duration_cast;
using std::chrono::milliseconds;
constexpr milliseconds kWeek = duration_cast<milliseconds>(kMaxEpochAge);
constexpr milliseconds kIdle = duration_cast<milliseconds>(kRoomIdleLifetime);

TEST_F(MaintenanceTest, AnEpochIsRevealedAfterSevenDaysAndANewOneBegun) {
    const std::string code = m_rooms.create("Thursday game").code;
    pass(kWeek - milliseconds(1));
    m_rooms.maintain();
    EXPECT_EQ(typesOf(code), (std::vector<std::string>{"epoch"}));
    pass(milliseconds(2));
    m_rooms.maintain();
    m_committer.stop();  // what the maintenance handed in, committed
    EXPECT_EQ(typesOf(code), (std::vector<std::string>{"epoch", "reveal", "epoch"}));
    const auto room = m_store.loadRoom(code);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->state.epoch, 2);
    EXPECT_FALSE(room->state.closed);
}

TEST_F(MaintenanceTest, ARoomQuietForThirtyDaysIsRevealedClosedAndDeleted) {
    const std::string quiet = m_rooms.create("Quiet").code;
    pass(kIdle - kWeek);
    // Recorded in, so kept: its reveal is activity too.
    const std::string busy = m_rooms.create("Busy").code;
    pass(kWeek + milliseconds(1));
    m_rooms.maintain();
    EXPECT_FALSE(m_store.loadRoom(quiet));
    EXPECT_FALSE(m_rooms.find(quiet));
    ASSERT_TRUE(m_store.loadRoom(busy));
    m_committer.stop();
    EXPECT_EQ(typesOf(busy), (std::vector<std::string>{"epoch", "reveal", "epoch"}));
    ASSERT_FALSE(m_log.lines.empty());
    EXPECT_NE(m_log.lines.back().find(quiet), std::string::npos);
}

TEST_F(MaintenanceTest, ARoomOverItsQuotaRefusesRollsWithAReasonAndGoesOn) {
    const CreatedRoom created = m_rooms.create("Full");
    auto full = m_store.loadRoom(created.code);
    ASSERT_TRUE(full);
    full->state.bytes = kRoomStorageQuotaBytes;
    m_store.appendMany({{full->state, {}, {}}});
    RoomRegistry again({m_store, m_committer, m_clock, m_seeds, m_secrets, m_workers, 1000}, m_log);
    const auto room = again.find(created.code);
    ASSERT_TRUE(room);
    const auto peer = std::make_shared<HeldPeer>();
    ASSERT_TRUE(room->join(peer, {"Gamemaster", created.gameMasterToken, std::nullopt}).player);
    const auto roll = table_core::readClientMessage(
        R"({"type":"roll","dice":3,"target":5,"mode":"D6","openTest":false,"allowSuccess":false,)"
        R"("overNum":6,"label":"","visibility":"public","nonce":"n-quota-xxxxxxxxxxxxxxxx"})",
        {});
    ASSERT_TRUE(roll.ok()) << roll.error;
    room->handle(0, peer, *roll.message);
    EXPECT_EQ(peer->last()["error"], "quota");
    EXPECT_FALSE(peer->last()["message"].get<std::string>().empty());
    room->handle(0, peer, table_core::PingMessage{});
    EXPECT_EQ(peer->last()["type"], "pong");
}

}  // namespace
}  // namespace table
