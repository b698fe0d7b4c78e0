// The rooms' maintenance over weeks, with a clock the test sets: an epoch
// is revealed after 7 days whatever happens, and a room quiet for 30 days
// is revealed, closed and deleted, while a room in use is kept. And a room
// whose log has reached its quota, which would take 64 MB of rolls to
// reach through a socket.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <optional>
#include <stdexcept>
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

// Time in milliseconds that stands still until a test moves it, so an age can be met to the
// millisecond.
class SetClock final : public Clock {
  public:
    std::int64_t now() override { return time; }
    void pass(std::chrono::milliseconds span) { time += span.count(); }
    std::int64_t time = 1'800'000'000'000;
};

// Keeps the lines in the order they came, so a test can look at the last one.
class QuietLog final : public EventLog {
  public:
    void event(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// Keeps what a room sends it.
class HeldPeer final : public Peer {
  public:
    // Messages can come from another thread than the test's, hence the lock and the notification.
    // Each is parsed on arrival, so one that is not valid JSON throws here.
    void send(std::shared_ptr<const std::string> message) override {
        const std::lock_guard lock(m_mutex);
        messages.push_back(table_core::Json::parse(*message));
        m_arrived.notify_all();
    }
    // The message after the first `count`, waited for ten seconds at most.
    std::optional<table_core::Json> after(std::size_t count) {
        // `count` is how many messages were there before, and also the index of the next one:
        // after(3) waits until there are four and returns messages[3]. It returns nothing when the
        // time runs out.
        std::unique_lock lock(m_mutex);
        if (!m_arrived.wait_for(lock, std::chrono::seconds(10),
                                [&] { return messages.size() > count; })) {
            return std::nullopt;
        }
        return messages[count];
    }
    std::size_t count() {
        const std::lock_guard lock(m_mutex);
        return messages.size();
    }
    // The last message is kept like the others; nothing marks the peer as closed.
    void closeWith(std::shared_ptr<const std::string> lastMessage) override {
        send(std::move(lastMessage));
    }
    // Does not wait, and needs at least one message to be there. It suits answers sent before
    // handle() returns; for a roll that goes through a commit, use after().
    table_core::Json last() {
        const std::lock_guard lock(m_mutex);
        return messages.back();
    }
    std::vector<table_core::Json> messages;

  private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
};

// The store, but the answer of the next commit is lost after it was kept,
// as when the database server goes down at the commit.
class LosingStore final : public Store {
  public:
    explicit LosingStore(Store& inner) : m_inner(inner) {}
    bool createRoom(const RoomState& state, const StoredPlayer& gameMaster,
                    const StoredRecord& firstRecord) override {
        return m_inner.createRoom(state, gameMaster, firstRecord);
    }
    std::optional<LoadedRoom> loadRoom(const std::string& code) override {
        return m_inner.loadRoom(code);
    }
    SeatOutcome seatPlayer(const std::string& code, const std::string& name,
                           const table_core::Digest& tokenHash) override {
        return m_inner.seatPlayer(code, name, tokenHash);
    }
    bool nameGameMaster(const std::string& code, const std::string& name) override {
        return m_inner.nameGameMaster(code, name);
    }
    void lockRoom(const std::string& code) override { m_inner.lockRoom(code); }
    std::vector<bool> appendMany(const std::vector<RoomChange>& changes) override {
        auto kept = m_inner.appendMany(changes);
        if (loseNext.exchange(false)) throw StoreError("the server closed the connection");
        return kept;
    }
    std::optional<StoredRecord> findRoll(const std::string& code, std::int64_t player,
                                         const std::string& nonce) override {
        return m_inner.findRoll(code, player, nonce);
    }
    std::vector<StoredRecord> records(const std::string& code, std::int64_t after,
                                      std::int64_t limit) override {
        return m_inner.records(code, after, limit);
    }
    std::vector<std::pair<std::string, std::int64_t>> lastSeqs(
        const std::vector<std::string>& codes) override {
        return m_inner.lastSeqs(codes);
    }
    std::vector<std::string> dueRooms(std::int64_t epochBefore, std::int64_t idleBefore) override {
        return m_inner.dueRooms(epochBefore, idleBefore);
    }
    void deleteRoom(const std::string& code) override { m_inner.deleteRoom(code); }
    bool holdLease(const std::string& name, const std::string& holder, std::int64_t now,
                   std::int64_t until) override {
        return m_inner.holdLease(name, holder, now, until);
    }
    bool shared() const override { return m_inner.shared(); }
    void check() override { m_inner.check(); }
    std::string where() const override { return m_inner.where(); }

    // Atomic because the test sets it on its own thread while the committer reads it during a
    // commit.
    std::atomic<bool> loseNext = false;

  private:
    Store& m_inner;
};

// Goes through the real parser, so the message is one a client could send. The nonce is pasted in
// unescaped and must hold no quote or backslash. A refusal throws, since an ASSERT cannot be used
// in a function that returns a value.
table_core::ClientMessage rollMessage(const std::string& nonce) {
    const auto roll = table_core::readClientMessage(
        R"({"type":"roll","dice":3,"target":5,"mode":"D6","openTest":false,"allowSuccess":false,)"
        R"("overNum":6,"label":"","visibility":"public","nonce":")" +
            nonce + R"("})",
        {});
    if (!roll.ok()) throw std::invalid_argument(roll.error);
    return *roll.message;
}

class MaintenanceTest : public ::testing::Test {
  protected:
    // The body runs after all members are built, so the registry and the committer are constructed
    // over a store that is not open yet.
    MaintenanceTest() { m_store.open(); }

    // The types of a room's records, in order.
    std::vector<std::string> typesOf(const std::string& code) {
        std::vector<std::string> types;
        // Reads one page from the start of the log, straight from the store: a change still
        // waiting in the committer does not show, so the tests stop the committer before they
        // expect one.
        for (const StoredRecord& stored : m_store.records(code, 0, kMaxLogPage)) {
            types.emplace_back(table_core::recordTypeName(stored.record.body));
        }
        return types;
    }
    void pass(std::chrono::milliseconds span) { m_clock.pass(span); }

    // The order of these members matters: each is built after those it refers to and destroyed
    // before them. The registry goes first, then the workers and the committer, then the store,
    // and the folder with its file last.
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
    m_rooms.maintain("this server");
    EXPECT_EQ(typesOf(code), (std::vector<std::string>{"epoch"}));
    pass(milliseconds(2));
    m_rooms.maintain("this server");
    m_committer.stop();  // what the maintenance handed in, committed
    EXPECT_EQ(typesOf(code), (std::vector<std::string>{"epoch", "reveal", "epoch"}));
    const auto room = m_store.loadRoom(code);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->state.epoch, 2);
    EXPECT_FALSE(room->state.closed);
}

TEST_F(MaintenanceTest, OnlyTheServerHoldingTheLeaseRevealsAndAnotherTakesOverWhenItGoes) {
    const std::string code = m_rooms.create("Thursday game").code;
    RoomRegistry other({m_store, m_committer, m_clock, m_seeds, m_secrets, m_workers, 1000},
                       m_log);
    pass(kWeek - std::chrono::minutes(1));
    m_rooms.maintain("first server");  // nothing due yet, but the lease taken
    pass(std::chrono::minutes(2));
    other.maintain("second server");
    m_committer.stop();
    EXPECT_EQ(typesOf(code), (std::vector<std::string>{"epoch"})) << "the first holds the lease";
    // The first server went away: once its lease runs out, the second
    // does the work.
    Committer committer(m_store);
    RoomRegistry second({m_store, committer, m_clock, m_seeds, m_secrets, m_workers, 1000}, m_log);
    pass(duration_cast<milliseconds>(kMaintenanceInterval * 3));
    second.maintain("second server");
    committer.stop();
    EXPECT_EQ(typesOf(code), (std::vector<std::string>{"epoch", "reveal", "epoch"}));
}

TEST_F(MaintenanceTest, ARoomQuietHereIsLetGoOfAndReadAgainWhenSomeoneComes) {
    const CreatedRoom created = m_rooms.create("Thursday game");
    const CreatedRoom busy = m_rooms.create("Busy");
    const auto held = m_rooms.find(busy.code);  // a connection still holds it
    {
        const auto room = m_rooms.find(created.code);
        const auto peer = std::make_shared<HeldPeer>();
        ASSERT_TRUE(room->join(peer, {"Gamemaster", created.gameMasterToken, std::nullopt}).player);
        pass(std::chrono::minutes(20));
        const auto before = [this] {
            return m_clock.now() - duration_cast<milliseconds>(kQuietRoomLifetime).count();
        };
        EXPECT_TRUE(m_rooms.forgetQuiet(before()).empty()) << "someone is connected";
        room->leave(0, peer.get());
        pass(std::chrono::minutes(5));
        EXPECT_TRUE(m_rooms.forgetQuiet(before()).empty()) << "quiet for five minutes only";
        pass(std::chrono::minutes(6));
    }
    EXPECT_EQ(m_rooms.forgetQuiet(m_clock.now() -
                                  duration_cast<milliseconds>(kQuietRoomLifetime).count()),
              std::vector<std::string>{created.code});
    EXPECT_FALSE(m_rooms.held(created.code));
    EXPECT_TRUE(m_rooms.held(busy.code));
    // Found again, as the store keeps it.
    const auto again = m_rooms.find(created.code);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->lastSeq(), 1);
    const auto peer = std::make_shared<HeldPeer>();
    EXPECT_TRUE(again->join(peer, {"Gamemaster", created.gameMasterToken, std::nullopt}).player);
}

TEST_F(MaintenanceTest, ARoomQuietForThirtyDaysIsRevealedClosedAndDeleted) {
    const std::string quiet = m_rooms.create("Quiet").code;
    pass(kIdle - kWeek);
    // Recorded in, so kept: its reveal is activity too.
    const std::string busy = m_rooms.create("Busy").code;
    pass(kWeek + milliseconds(1));
    m_rooms.maintain("this server");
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
    // Writes the changed byte count alone, without any record, past the committer and the
    // registry.
    m_store.appendMany({{full->state, {}, {}}});
    // This registry has not seen the room, so find() has to load it, raised byte count included,
    // from the store.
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
    // The refusal must have been sent by the time handle() returns, since last() does not wait for
    // it.
    EXPECT_EQ(peer->last()["error"], "quota");
    EXPECT_FALSE(peer->last()["message"].get<std::string>().empty());
    // A full room refuses rolls but still answers its players.
    room->handle(0, peer, table_core::PingMessage{});
    EXPECT_EQ(peer->last()["type"], "pong");
}

TEST_F(MaintenanceTest, ACommitWhoseAnswerWasLostIsFoundKeptAndTheRoomGoesOnFromIt) {
    LosingStore store(m_store);
    Committer committer(store);
    RoomRegistry rooms({store, committer, m_clock, m_seeds, m_secrets, m_workers, 1000}, m_log);
    const CreatedRoom created = rooms.create("Thursday game");
    const auto room = rooms.find(created.code);
    ASSERT_TRUE(room);
    const auto peer = std::make_shared<HeldPeer>();
    ASSERT_TRUE(room->join(peer, {"Gamemaster", created.gameMasterToken, std::nullopt}).player);
    const auto typeAfter = [&](std::size_t count) {
        const auto message = peer->after(count);
        return message ? message->value("type", "") + " " + message->value("error", "")
                       : std::string("nothing");
    };

    // Kept, though the commit failed as far as the room could tell: it
    // reads the store, finds its roll there and sends it, as committed.
    store.loseNext = true;
    std::size_t seen = peer->count();
    room->handle(0, peer, rollMessage("n-lost-xxxxxxxxxxxxxxxxxxx"));
    ASSERT_EQ(typeAfter(seen), "record ");
    EXPECT_EQ((*peer->after(seen))["record"]["seq"], 2);
    // The room's next roll follows the one the store kept, and nothing (no
    // storage error) came between them.
    seen += 1;
    room->handle(0, peer, rollMessage("n-next-xxxxxxxxxxxxxxxxxxx"));
    ASSERT_EQ(typeAfter(seen), "record ");
    EXPECT_EQ((*peer->after(seen))["record"]["seq"], 3);
    // And the lost one, asked again, is the roll the store kept.
    seen = peer->count();
    room->handle(0, peer, rollMessage("n-lost-xxxxxxxxxxxxxxxxxxx"));
    ASSERT_EQ(typeAfter(seen), "record ");
    EXPECT_EQ((*peer->after(seen))["record"]["seq"], 2);
    committer.stop();
}

}  // namespace
}  // namespace table
