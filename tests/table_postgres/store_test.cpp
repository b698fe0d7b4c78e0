// What the rooms' store promises, held to by both of its kinds: the
// SQLite file and PostgreSQL (on a cluster the test starts). A room comes
// back as it was written; a commit keeps every change that follows its
// room's stored seq and leaves out, alone, one that does not, so that two
// servers can never both write one seq; a commit that fails keeps none;
// records come in order, a page at a time; a roll is found by its nonce;
// seats are numbered and named once, whoever seats them; a lease is held
// by one holder at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "postgres_cluster.h"
#include "support/row_name.h"
#include "support/temp_folder.h"
#include "table/limits.h"
#include "table/sqlite_store.h"
#include "table_core/canonical_json.h"
#include "table_core/chain.h"
#include "table_core/derivation.h"
#include "table_core/names.h"
#include "table_core/roll_result.h"
#include "table_postgres/postgres_schema.h"
#include "table_postgres/postgres_store.h"

namespace table_postgres_test {
namespace {

using table::LoadedRoom;
using table::RoomChange;
using table::RoomState;
using table::Seating;
using table::Store;
using table::StoredPlayer;
using table::StoredRecord;
using table::StoreError;
using table_core::RecordBody;
using testing_support::PrintTo;

// One cluster for the whole program, started when a test first needs it
// and stopped (by its PID) when the program ends.
PostgresCluster& cluster() {
    // The constructor reports trouble through failure() instead of throwing, so callers check
    // running() before they ask for a database. A run that touches only SQLite never gets here and
    // needs no PostgreSQL.
    static PostgresCluster shared;
    return shared;
}

// A seed with every byte the same, so that a glance at the fill tells whose it is: below, 1 is the
// first epoch's, 2 the next one's and 3 that of a rival server.
table_core::Seed seedOf(std::uint8_t fill) {
    table_core::Seed seed{};
    seed.fill(fill);
    return seed;
}

// Stands for the hash of a player's token. Different fills for different people let a test see
// that each seat kept its own hash and not a neighbour's.
table_core::Digest digestOf(std::uint8_t fill) {
    table_core::Digest digest{};
    digest.fill(fill);
    return digest;
}

// A room as the server keeps one: its records stamped with the next seq,
// the chain and the bytes as the server stamps them.
class RoomWriter {
  public:
    // The order matters: the chain starts from the code, and the first epoch's record is then
    // linked onto that chain. The writer therefore leaves its constructor at seq 1 and epoch 1,
    // with `first` holding the record createRoom() needs.
    explicit RoomWriter(std::string code, std::int64_t now = 1'800'000'000'000) : m_now(now) {
        state.code = std::move(code);
        state.name = "Thursday game";
        state.created = now;
        state.chain = table_core::chainStart(state.code);
        first = beginEpoch(seedOf(1));
    }

    // Makes the room's next record and moves `state` past it, so the order of the calls is the
    // order of the seqs. Nothing reaches a store until the result is handed over in a change; a
    // writer that is copied first stays behind, which is how the tests make a stale server.
    StoredRecord stamp(RecordBody body, std::optional<double> luck = std::nullopt,
                       std::optional<double> luckVariance = std::nullopt) {
        m_now += 1000;
        // The seq is taken from lastSeq before lastSeq moves: the record after seq 1 gets 2.
        table_core::Record record{state.lastSeq + 1, m_now, std::move(body)};
        state.lastSeq = record.seq;
        // The new link is made of the previous link and this record's entry, so the chain has to
        // be brought forward once for each record, in seq order.
        state.chain = table_core::chainNext(state.chain, table_core::entryOf(record));
        state.bytes += static_cast<std::int64_t>(table_core::canonicalText(record).size());
        state.lastActivity = m_now;
        // The record is moved out only here, after the chain and the byte count have read it. The
        // chain is copied, as the state goes on from it.
        return {std::move(record), state.chain, luck, luckVariance};
    }
    // Changes the epoch, seed and start in the state before stamping, so that rolls made
    // afterwards derive from the new seed. The record itself carries the seed's commitment, not
    // the seed.
    StoredRecord beginEpoch(const table_core::Seed& seed) {
        state.epoch += 1;
        state.seed = seed;
        // stamp() adds the same 1000 before it dates the record, so the epoch's start equals its
        // record's time: with the default clock both are 1'800'000'001'000.
        state.epochStarted = m_now + 1000;
        return stamp(table_core::EpochRecord{state.epoch, table_core::commitmentOf(seed)});
    }
    // A roll whose result is really derived from the current seed, the room's code, the player and
    // the request. The player needs no seat for this, and the name is "Ada" whatever the number.
    StoredRecord roll(std::int64_t player, const std::string& nonce, int dice = 3,
                      std::optional<std::int64_t> ask = std::nullopt) {
        table_core::RollRequest request{{.dice = dice, .target = 5}, nonce, ask};
        table_core::TableResult result =
            table_core::deriveResult(state.seed, state.code, player, request);
        // Not a real luck, only a value that differs from seq to seq and has no exact binary form,
        // so that a store which rounds is caught. For the first roll lastSeq is still 1, which
        // gives 0.25 + 1/7, about 0.393.
        const double luck = 0.25 + static_cast<double>(state.lastSeq) / 7.0;
        return stamp(table_core::RollRecord{state.epoch, player, "Ada", request, result}, luck,
                     luck / 13.0);
    }

    // The records given, as one change of the room.
    RoomChange change(std::vector<StoredRecord> records, std::vector<std::int64_t> removed = {}) {
        // Copies the state as it is now, so the records must be stamped first. In
        // change({roll(...)}) they are, since an argument is evaluated before the body runs: from
        // seq 1, one roll gives a change with record 2 and a state whose lastSeq is 2.
        return {state, std::move(records), std::move(removed)};
    }

    // Seat 0, with no name until nameGameMaster() gives one. Players seated later are numbered
    // from 1.
    static StoredPlayer gameMaster() { return {0, "", digestOf(7), false}; }

    RoomState state{};
    StoredRecord first{};

  private:
    std::int64_t m_now;
};

// Pads a short tag to 22 characters: "one" becomes "n-one" and 17 times "x". The same tag gives
// the same nonce again, so a test can look a roll up without keeping the string.
std::string nonceFor(const std::string& tag) {
    std::string nonce = "n-" + tag;
    while (nonce.size() < 22) nonce += 'x';
    return nonce;
}

// The parameter of a StoreTest: which store the row runs on, and the name it goes by.
struct Kind {
    const char* name;
    bool postgres;
};

// Runs each promise against both kinds of store. Every test has a folder or a database of its own,
// so room codes may repeat from test to test.
class StoreTest : public ::testing::TestWithParam<Kind> {
  protected:
    void SetUp() override {
        if (GetParam().postgres) {
            // A fatal failure in SetUp() keeps GoogleTest from running the test's body, which
            // would otherwise use a null m_store.
            ASSERT_TRUE(cluster().running()) << cluster().failure();
            m_uri = cluster().newDatabase();
        }
        // Comes after m_uri is set, since open() reads it for PostgreSQL.
        m_store = open();
    }

    // The rooms' store; each call a new one over the same rooms, as a
    // restarted server (or, for PostgreSQL, another server) opens them.
    std::unique_ptr<Store> open() const {
        if (GetParam().postgres) {
            auto store = std::make_unique<table_postgres::PostgresStore>(m_uri);
            store->open();
            return store;
        }
        auto store = std::make_unique<table::SqliteStore>(m_data.path());
        store->open();
        return store;
    }

    // A new room in the store, and its writer.
    RoomWriter created(const std::string& code) {
        // The writer returned agrees with what is stored: seq 1, epoch 1 and the game master as
        // the one seat. Changes stamped with it follow the stored seq as long as each is committed
        // in turn.
        RoomWriter room(code);
        EXPECT_TRUE(m_store->createRoom(room.state, RoomWriter::gameMaster(), room.first));
        return room;
    }

    // Reads the seqs back from the store, not from a writer. `after` is exclusive: with 5, the
    // first seq that can come is 6.
    std::vector<std::int64_t> seqsOf(const std::string& code, std::int64_t after = 0,
                                     std::int64_t limit = 1000) {
        std::vector<std::int64_t> seqs;
        for (const StoredRecord& stored : m_store->records(code, after, limit)) {
            seqs.push_back(stored.record.seq);
        }
        return seqs;
    }

    // Declared before m_store, so destroyed after it: the store is gone before its folder's
    // destructor runs.
    testing_support::TempFolder m_data;
    std::string m_uri;
    std::unique_ptr<Store> m_store;
};

using Seqs = std::vector<std::int64_t>;

TEST_P(StoreTest, ARoomComesBackAsItWasWrittenAndItsCodeIsTakenOnce) {
    RoomWriter room = created("Room-1");
    // A code that is taken is answered with false, not an exception. The checks further down show
    // that the first room was left as it was.
    EXPECT_FALSE(m_store->createRoom(RoomWriter("Room-1").state, RoomWriter::gameMaster(),
                                     RoomWriter("Room-1").first));
    EXPECT_EQ(m_store->seatPlayer("Room-1", "Ada", digestOf(9)).number, 1);
    EXPECT_EQ(m_store->seatPlayer("Room-1", "Bo", digestOf(10)).number, 2);
    EXPECT_TRUE(m_store->nameGameMaster("Room-1", "Gamemaster"));
    // The writer is not told of the lock, so the state in the next change still says unlocked.
    m_store->lockRoom("Room-1");
    // Not a record's: a change committed after the lock leaves it.
    const RoomChange removing = room.change({room.roll(1, nonceFor("one"))}, {2});
    // The answer holds one bool for each change, in the order they were given. This change also
    // marks Bo, seat 2, as removed in the same commit as the roll.
    EXPECT_EQ(m_store->appendMany({removing}), std::vector<bool>{true});

    // Read through a second store object, so that what comes back is what was stored and not
    // something m_store remembers.
    const std::unique_ptr<Store> reopened = open();
    const auto loaded = reopened->loadRoom("Room-1");
    ASSERT_TRUE(loaded);
    // Everything is expected as the writer holds it, except the lock, which only the store was
    // given.
    RoomState expected = room.state;
    expected.locked = true;
    const RoomState& state = loaded->state;
    EXPECT_EQ(state.code, expected.code);
    EXPECT_EQ(state.name, expected.name);
    EXPECT_EQ(state.created, expected.created);
    EXPECT_EQ(state.lastActivity, expected.lastActivity);
    EXPECT_TRUE(state.locked);
    EXPECT_FALSE(state.closed);
    EXPECT_EQ(state.epoch, 1);
    EXPECT_EQ(state.seed, expected.seed);
    EXPECT_EQ(state.epochStarted, expected.epochStarted);
    EXPECT_EQ(state.lastSeq, 2);
    EXPECT_EQ(state.chain, expected.chain);
    EXPECT_EQ(state.bytes, expected.bytes);
    // The game master, Ada and Bo. A removed player is still loaded, with the flag set, so a
    // player's index stays equal to the number.
    ASSERT_EQ(loaded->players.size(), 3U);
    EXPECT_EQ(loaded->players[0].name, "Gamemaster");
    EXPECT_EQ(loaded->players[0].tokenHash, digestOf(7));
    EXPECT_EQ(loaded->players[1].name, "Ada");
    EXPECT_FALSE(loaded->players[1].removed);
    EXPECT_EQ(loaded->players[2].number, 2);
    EXPECT_TRUE(loaded->players[2].removed);
    EXPECT_FALSE(reopened->loadRoom("Room-2"));
}

TEST_P(StoreTest, RecordsComeInOrderAPageAtATimeWithTheirChainAndLuck) {
    RoomWriter room = created("Paged");
    std::vector<StoredRecord> written{room.first};
    for (int group = 0; group < 3; ++group) {
        std::vector<StoredRecord> records;
        for (int i = 0; i < 4; ++i) {
            // The nonces run from 0 to 11 over the three groups, so none comes twice for the one
            // player.
            records.push_back(room.roll(1, nonceFor(std::to_string(group * 4 + i))));
        }
        written.insert(written.end(), records.begin(), records.end());
        // Each change carries the state after its own four rolls: lastSeq is 5, then 9, then 13.
        m_store->appendMany({room.change(records)});
    }
    // One record from createRoom() and twelve rolls make 13, read as pages of 5, 5, 3 and none.
    // Each page starts after the last seq of the one before, and these pages cut across the groups
    // of four they were written in.
    EXPECT_EQ(seqsOf("Paged", 0, 5), (Seqs{1, 2, 3, 4, 5}));
    EXPECT_EQ(seqsOf("Paged", 5, 5), (Seqs{6, 7, 8, 9, 10}));
    EXPECT_EQ(seqsOf("Paged", 10, 5), (Seqs{11, 12, 13}));
    EXPECT_EQ(seqsOf("Paged", 13, 5), Seqs{});
    const std::vector<StoredRecord> all = m_store->records("Paged", 0, 100);
    ASSERT_EQ(all.size(), written.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].record, written[i].record) << "seq " << i + 1;
        EXPECT_EQ(all[i].chain, written[i].chain) << "seq " << i + 1;
        // The luck exactly, to the last bit: it is shown, not worked on.
        EXPECT_EQ(all[i].luck, written[i].luck) << "seq " << i + 1;
        // The first record is no roll and has neither value: an absent one has to come back
        // absent, not as zero.
        EXPECT_EQ(all[i].luckVariance, written[i].luckVariance) << "seq " << i + 1;
    }
}

TEST_P(StoreTest, AStaleChangeIsLeftOutAloneAndAFailedCommitKeepsNothing) {
    RoomWriter first = created("First");
    RoomWriter second = created("Second");
    RoomWriter third = created("Third");
    // The copy is taken before `second` moves on, so it stays at seq 1 while the store goes to 2.
    RoomWriter stale = second;  // what another server held of it
    m_store->appendMany({second.change({second.roll(1, nonceFor("theirs"))})});

    const RoomChange good = first.change({first.roll(1, nonceFor("mine"))});
    // Its roll is stamped with seq 2, which the store already holds for another roll.
    const RoomChange late = stale.change({stale.roll(1, nonceFor("late"))});
    const RoomChange after = third.change({third.roll(1, nonceFor("after"))});
    // The stale change stands in the middle on purpose: the one after it must still be kept, so
    // leaving one out neither ends the batch nor undoes it.
    EXPECT_EQ((m_store->appendMany({good, late, after})), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(seqsOf("First"), (Seqs{1, 2}));
    EXPECT_EQ(seqsOf("Second"), (Seqs{1, 2}));
    EXPECT_EQ(seqsOf("Third"), (Seqs{1, 2}));
    EXPECT_FALSE(m_store->findRoll("Second", 1, nonceFor("late")));
    // Still the chain of the roll that came first; the stale change must not have touched the
    // room's state either.
    EXPECT_EQ(m_store->loadRoom("Second")->state.chain, second.state.chain);

    // A commit that fails, here on a change whose records skip a seq,
    // keeps none of its changes.
    const RoomChange next = first.change({first.roll(1, nonceFor("next"))});
    // A well-formed change so far: its one record has seq 3 and follows the stored 2.
    RoomChange broken = third.change({third.roll(1, nonceFor("skip-1"))});
    // Moves lastSeq from 3 to 4 without a record, so the next roll is 5 and the change holds
    // records 3 and 5.
    third.state.lastSeq += 1;
    broken.records.push_back(third.roll(1, nonceFor("skip-2")));
    // The change took its copy of the state when lastSeq was 3; it has to be replaced for the
    // change to end at 5.
    broken.after = third.state;
    // `next` is sound and comes first, so it may already be written when `broken` fails. It has to
    // be undone with the rest.
    EXPECT_THROW((m_store->appendMany({next, broken})), StoreError);
    EXPECT_EQ(seqsOf("First"), (Seqs{1, 2}));
    EXPECT_EQ(m_store->loadRoom("First")->state.lastSeq, 2);
    // The same change again, on its own, is kept whole.
    EXPECT_EQ(m_store->appendMany({next}), std::vector<bool>{true});
    EXPECT_EQ(seqsOf("First"), (Seqs{1, 2, 3}));
    EXPECT_EQ(m_store->loadRoom("First")->state.chain, first.state.chain);
}

// One way a change can fail to fit a room stored at seq 2. The function alters the writer it is
// given, which is why each row gets a copy.
struct ConflictCase {
    const char* name;
    // From the room at seq 2, the change another server hands in.
    std::function<RoomChange(RoomWriter&)> change;
};

TEST_P(StoreTest, AChangeThatDoesNotFollowTheStoredSeqIsLeftOut) {
    const std::vector<ConflictCase> cases{
        {.name = "the same seq again",
         .change =
             [](RoomWriter& room) {
                 // The roll is stamped with seq 2, already taken.
                 room.state.lastSeq = 1;
                 return room.change({room.roll(1, nonceFor("again"))});
             }},
        {.name = "a gap after the stored seq",
         .change =
             [](RoomWriter& room) {
                 // The roll is stamped with seq 4, while the store would need 3.
                 room.state.lastSeq = 3;
                 return room.change({room.roll(1, nonceFor("gap"))});
             }},
        {.name = "no records but a stale seq",
         .change =
             [](RoomWriter& room) {
                 // With no records there is no seq to clash, so the state's own lastSeq, 1 against
                 // the stored 2, is what gives the change away.
                 room.state.lastSeq = 1;
                 return room.change({});
             }},
        {.name = "a room that is gone",
         .change =
             [](RoomWriter& room) {
                 // The seq would follow, but no room has this code. That too is answered with
                 // false, as when a room was deleted meanwhile.
                 room.state.code = "Nowhere";
                 return room.change({room.roll(1, nonceFor("gone"))});
             }},
    };
    RoomWriter room = created("Contested");
    m_store->appendMany({room.change({room.roll(1, nonceFor("kept"))})});
    const RoomState kept = m_store->loadRoom("Contested")->state;
    for (const ConflictCase& row : cases) {
        RoomWriter other = room;
        EXPECT_EQ(m_store->appendMany({row.change(other)}), std::vector<bool>{false}) << row.name;
        EXPECT_EQ(seqsOf("Contested"), (Seqs{1, 2})) << row.name;
        EXPECT_EQ(m_store->loadRoom("Contested")->state.chain, kept.chain) << row.name;
    }
    // Records that skip a seq are no change of a room at all.
    RoomWriter skipping = room;
    StoredRecord one = skipping.roll(1, nonceFor("skip-1"));
    // One record is at 3 already, and this makes the other 5. A change with a hole in it is an
    // error and throws, unlike the cases above, which are the ordinary outcome of two servers
    // meeting.
    skipping.state.lastSeq += 1;
    const RoomChange skipped = skipping.change({one, skipping.roll(1, nonceFor("skip-2"))});
    EXPECT_THROW(m_store->appendMany({skipped}), StoreError);
    // The room goes on from what it holds.
    m_store->appendMany({room.change({room.roll(1, nonceFor("next"))})});
    EXPECT_EQ(seqsOf("Contested"), (Seqs{1, 2, 3}));
}

// What happens to the room before someone asks for a seat, the name asked for and the answer
// expected.
struct SeatCase {
    const char* name;
    // From a room with the game master (unnamed), Ada (1) and Bo (2).
    std::function<void(Store&, RoomWriter&)> before;
    std::string asked;
    Seating seating;
};

TEST_P(StoreTest, ASeatIsNumberedAfterTheLastUnlessTheRoomRefusesIt) {
    const std::vector<SeatCase> cases{
        {.name = "seated after the last",
         .before = [](Store&, RoomWriter&) {},
         .asked = "Cy",
         .seating = Seating::Seated},
        {.name = "a name taken in another case",
         .before = [](Store&, RoomWriter&) {},
         .asked = "ADA",
         .seating = Seating::NameTaken},
        {.name = "a removed player's name is free",
         .before =
             [](Store& store, RoomWriter& room) {
                 // The record of the removal and the list that sets the seat's flag go in one
                 // change. Bo's name becomes free, but not the number: "bo" is seated as 3, not as
                 // 2.
                 store.appendMany({room.change({room.stamp(table_core::RemoveRecord{2})}, {2})});
             },
         .asked = "bo",
         .seating = Seating::Seated},
        {.name = "the game master's name",
         .before = [](Store& store,
                      RoomWriter& room) { store.nameGameMaster(room.state.code, "Gm"); },
         .asked = "GM",
         .seating = Seating::NameTaken},
        {.name = "a locked room",
         .before = [](Store& store, RoomWriter& room) { store.lockRoom(room.state.code); },
         .asked = "Cy",
         .seating = Seating::Locked},
        {.name = "a closed room",
         .before =
             [](Store& store, RoomWriter& room) {
                 // Set before change() copies the state, which is what carries the closing to the
                 // store.
                 room.state.closed = true;
                 store.appendMany({room.change({room.stamp(table_core::CloseRecord{})})});
             },
         .asked = "Cy",
         .seating = Seating::Closed},
        {.name = "a full room",
         .before =
             [](Store& store, RoomWriter& room) {
                 // Seats 0, 1 and 2 are filled, so starting at 3 brings the room to exactly
                 // kMaxPeoplePerRoom, the game master counted in.
                 for (int i = 3; i < table::kMaxPeoplePerRoom; ++i) {
                     ASSERT_EQ(
                         store.seatPlayer(room.state.code, "P" + std::to_string(i), digestOf(1))
                             .seating,
                         Seating::Seated);
                 }
             },
         .asked = "Cy",
         .seating = Seating::Full},
    };
    for (const SeatCase& row : cases) {
        // A room for each row, so that a lock or a closing does not reach the next one. The codes
        // hold spaces and an apostrophe, which the store has to take as plain data.
        const std::string code = std::string("Seats ") + row.name;
        RoomWriter room = created(code);
        ASSERT_EQ(m_store->seatPlayer(code, "Ada", digestOf(9)).number, 1);
        ASSERT_EQ(m_store->seatPlayer(code, "Bo", digestOf(10)).number, 2);
        row.before(*m_store, room);
        // Counted after `before` has run, since the full room's row adds seats there.
        const std::size_t seatsBefore = m_store->loadRoom(code)->players.size();
        const table::SeatOutcome outcome = m_store->seatPlayer(code, row.asked, digestOf(11));
        EXPECT_EQ(outcome.seating, row.seating) << row.name;
        const auto players = m_store->loadRoom(code)->players;
        // The outcome lists the room's players whether or not the seat was given.
        EXPECT_EQ(outcome.players.size(), players.size()) << row.name;
        if (row.seating == Seating::Seated) {
            // Numbers start at 0 and removed seats are counted, so the number of seats is the next
            // number: with the game master, Ada and Bo it is 3.
            EXPECT_EQ(outcome.number, static_cast<std::int64_t>(seatsBefore)) << row.name;
            EXPECT_EQ(players.back().number, outcome.number) << row.name;
            EXPECT_EQ(players.back().name, row.asked) << row.name;
            EXPECT_EQ(players.back().tokenHash, digestOf(11)) << row.name;
        } else {
            EXPECT_EQ(players.size(), seatsBefore) << row.name;
        }
    }
}

TEST_P(StoreTest, TheGameMasterIsNamedOnceAndNeverWithATakenName) {
    created("Named");
    ASSERT_EQ(m_store->seatPlayer("Named", "Ada", digestOf(9)).seating, Seating::Seated);
    // Refused because it matches Ada's name in another case. The refusal must not use up the one
    // naming, as the next line shows.
    EXPECT_FALSE(m_store->nameGameMaster("Named", "ada"));
    EXPECT_TRUE(m_store->nameGameMaster("Named", "Gamemaster"));
    EXPECT_FALSE(m_store->nameGameMaster("Named", "Other"));
    EXPECT_EQ(m_store->loadRoom("Named")->players[0].name, "Gamemaster");
}

TEST_P(StoreTest, TheLastSeqsAreThoseOfTheRoomsThatExist) {
    RoomWriter one = created("One");
    created("Two");
    // The elements of a braced list are evaluated from left to right, so "a" gets seq 2 and "b"
    // seq 3.
    m_store->appendMany({one.change({one.roll(1, nonceFor("a")), one.roll(1, nonceFor("b"))})});
    // A code with no room is simply missing from the answer. The one with a quotation mark checks
    // that codes reach the database whole, however the list is passed.
    auto seqs = m_store->lastSeqs({"One", "Two", "Nowhere", "With\"quote"});
    // The store is not held to an order here, so the pairs are sorted before they are compared.
    std::sort(seqs.begin(), seqs.end());
    EXPECT_EQ(seqs, (std::vector<std::pair<std::string, std::int64_t>>{{"One", 3}, {"Two", 1}}));
    EXPECT_TRUE(m_store->lastSeqs({}).empty());
}

// The last two arguments are the time of asking and the time the lease ends. Time is passed in, so
// the test needs no waiting.
TEST_P(StoreTest, ALeaseIsHeldByOneHolderUntilItRunsOut) {
    EXPECT_TRUE(m_store->holdLease("work", "first", 1000, 2000));
    EXPECT_FALSE(m_store->holdLease("work", "second", 1500, 2500));
    // Leases of different names do not hinder each other.
    EXPECT_TRUE(m_store->holdLease("other work", "second", 1500, 2500));
    EXPECT_TRUE(m_store->holdLease("work", "first", 1900, 3000));  // renewed
    // 2500 lies after the first end, 2000, but before the renewed one, 3000: the renewal really
    // moved the end.
    EXPECT_FALSE(m_store->holdLease("work", "second", 2500, 3500));
    EXPECT_TRUE(m_store->holdLease("work", "second", 3001, 4000));  // run out
    EXPECT_FALSE(m_store->holdLease("work", "first", 3500, 4500));
}

TEST_P(StoreTest, ARollIsFoundByItsRollerAndNonceOnly) {
    RoomWriter room = created("Nonces");
    RoomWriter other = created("Other");
    // The same nonce as the next roll but another player, both in one commit: a nonce has to be
    // unique only for its roller in its room.
    const StoredRecord theirs = room.roll(2, nonceFor("wanted"));
    const StoredRecord roll = room.roll(1, nonceFor("wanted"));
    m_store->appendMany(
        {room.change({theirs, roll}), other.change({other.roll(1, nonceFor("elsewhere"))})});
    const auto found = m_store->findRoll("Nonces", 1, nonceFor("wanted"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->record, roll.record);
    EXPECT_EQ(found->chain, roll.chain);
    EXPECT_EQ(found->luck, roll.luck);
    EXPECT_EQ(m_store->findRoll("Nonces", 2, nonceFor("wanted"))->record, theirs.record);
    EXPECT_FALSE(m_store->findRoll("Nonces", 3, nonceFor("wanted")));
    // This nonce exists for player 1, but in the other room.
    EXPECT_FALSE(m_store->findRoll("Nonces", 1, nonceFor("elsewhere")));
    EXPECT_FALSE(m_store->findRoll("Other", 1, nonceFor("wanted")));
}

TEST_P(StoreTest, AnAskIsOpenUntilARollAnswersIt) {
    RoomWriter room = created("Asks");
    // The asks get seqs 2 and 3. An ask is known by its seq, which is what a roll names to answer
    // it.
    const StoredRecord first = room.stamp(table_core::AskRecord{1, {.dice = 2, .target = 4}});
    const StoredRecord second = room.stamp(table_core::AskRecord{2, {.dice = 5, .target = 6}});
    m_store->appendMany({room.change({first, second})});
    EXPECT_EQ(m_store->loadRoom("Asks")->openAsks,
              (std::vector<table_core::Record>{first.record, second.record}));
    // Answers the ask at seq 2. The roll aims at 5 and the ask at 4, so it is the seq named, not
    // the dice asked for, that closes an ask.
    m_store->appendMany({room.change({room.roll(1, nonceFor("answer"), 2, first.record.seq)})});
    EXPECT_EQ(m_store->loadRoom("Asks")->openAsks,
              (std::vector<table_core::Record>{second.record}));
}

TEST_P(StoreTest, DueRoomsAreThoseWithAnOldEpochOrNoRecentActivity) {
    struct Due {
        const char* code;
        std::int64_t epochStarted;
        std::int64_t lastActivity;
        bool closed;
    };
    // Read against the limits 100 and 200 below. An epoch from 99 makes an open room due but not a
    // closed one, while activity at 199 makes either due. Values equal to the limits, 100 and 200,
    // are not yet old.
    const std::vector<Due> rooms{
        {.code = "fresh", .epochStarted = 500, .lastActivity = 900, .closed = false},
        {.code = "old-epoch", .epochStarted = 99, .lastActivity = 900, .closed = false},
        {.code = "closed-old-epoch", .epochStarted = 99, .lastActivity = 900, .closed = true},
        {.code = "idle", .epochStarted = 500, .lastActivity = 199, .closed = false},
        {.code = "closed-idle", .epochStarted = 99, .lastActivity = 199, .closed = true},
        {.code = "at-the-edges", .epochStarted = 100, .lastActivity = 200, .closed = false},
    };
    for (const Due& due : rooms) {
        RoomWriter room = created(due.code);
        room.state.epochStarted = due.epochStarted;
        room.state.lastActivity = due.lastActivity;
        room.state.closed = due.closed;
        // A change without records still writes the state, provided its lastSeq is the stored one,
        // here 1. That is how the times are set to small numbers after the room was made.
        m_store->appendMany({room.change({})});
    }
    std::vector<std::string> codes = m_store->dueRooms(100, 200);
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<std::string>{"closed-idle", "idle", "old-epoch"}));
}

TEST_P(StoreTest, ADeletedRoomTakesItsPeopleAndRecordsAndLeavesTheOthers) {
    RoomWriter gone = created("Gone");
    RoomWriter kept = created("Kept");
    m_store->seatPlayer("Gone", "Ada", digestOf(9));
    // Both rooms get a roll in one commit, so the deletion has to tell their rows apart.
    m_store->appendMany(
        {gone.change({gone.roll(1, nonceFor("g"))}), kept.change({kept.roll(0, nonceFor("k"))})});
    m_store->deleteRoom("Gone");
    EXPECT_FALSE(m_store->loadRoom("Gone"));
    EXPECT_EQ(seqsOf("Gone"), Seqs{});
    EXPECT_FALSE(m_store->findRoll("Gone", 1, nonceFor("g")));
    EXPECT_EQ(seqsOf("Kept"), (Seqs{1, 2}));
    // Its code may be used again, from the start.
    EXPECT_TRUE(m_store->createRoom(RoomWriter("Gone").state, RoomWriter::gameMaster(),
                                    RoomWriter("Gone").first));
    // Only the new game master: Ada's seat in the deleted room must not turn up in the new one.
    EXPECT_EQ(m_store->loadRoom("Gone")->players.size(), 1U);
}

TEST_P(StoreTest, TheQuotasBytesAndTheRoomsLaterEpochsAreKept) {
    RoomWriter room = created("Quota");
    const std::int64_t afterFirst = room.state.bytes;
    EXPECT_GT(afterFirst, 0);
    m_store->appendMany({room.change({room.roll(1, nonceFor("a")), room.roll(1, nonceFor("b"))})});
    EXPECT_GT(room.state.bytes, afterFirst);
    // The byte count is the writer's, kept by the store as given.
    EXPECT_EQ(m_store->loadRoom("Quota")->state.bytes, room.state.bytes);
    // The maintenance's own stamp, with no record: a room at its quota.
    room.state.bytes = 64LL * 1024 * 1024;
    m_store->appendMany({room.change({})});
    EXPECT_EQ(m_store->loadRoom("Quota")->state.bytes, 64LL * 1024 * 1024);

    // Copied now, because beginEpoch() puts the new seed in its place.
    const table_core::Seed old = room.state.seed;
    const StoredRecord reveal = room.stamp(table_core::RevealRecord{1, old});
    // The reveal is stamped before the new epoch begins, so they get seqs 4 and 5 and the old
    // epoch is disclosed before the next one's commitment.
    m_store->appendMany({room.change({reveal, room.beginEpoch(seedOf(2))})});
    // From a newly opened store, to see the new epoch as a restarted server would.
    const auto loaded = open()->loadRoom("Quota");
    EXPECT_EQ(loaded->state.epoch, 2);
    EXPECT_EQ(loaded->state.seed, seedOf(2));
    EXPECT_EQ(loaded->state.epochStarted, room.state.epochStarted);
}

TEST_P(StoreTest, TheStoreAnswersTheHealthCheck) {
    EXPECT_NO_THROW(m_store->check());
    EXPECT_FALSE(m_store->where().empty());
}

// Makes two runs of every StoreTest, one for each kind. With the SQLite rows alone selected,
// cluster() is never called.
INSTANTIATE_TEST_SUITE_P(Stores, StoreTest,
                         ::testing::Values(Kind{"sqlite", false}, Kind{"postgresql", true}),
                         testing_support::RowName{});

// What only a database several servers share has to hold to.
class PostgresStoreTest : public ::testing::Test {
  protected:
    // Opens no store, as these tests decide themselves how many servers there are.
    void SetUp() override {
        ASSERT_TRUE(cluster().running()) << cluster().failure();
        m_uri = cluster().newDatabase();
    }
    std::unique_ptr<table_postgres::PostgresStore> open() const {
        auto store = std::make_unique<table_postgres::PostgresStore>(m_uri);
        store->open();
        return store;
    }
    std::string m_uri;
};

TEST_F(PostgresStoreTest, ServersRacingForOneRoomNeverWriteOneSeqTwiceNorLeaveAGap) {
    // Each server rolls from what it last read of the room, as a server
    // does; the loser of a seq reads the room again and goes on.
    const auto first = open();
    RoomWriter start("Raced");
    ASSERT_TRUE(first->createRoom(start.state, RoomWriter::gameMaster(), start.first));
    constexpr int kServers = 3;
    constexpr int kRollsEach = 15;
    std::atomic<int> refused = 0;
    std::vector<std::thread> servers;
    for (int s = 0; s < kServers; ++s) {
        // `s` is captured by value, since the loop changes it while the threads run; the rest is
        // shared by reference and outlives them, as they are joined below.
        servers.emplace_back([&, s] {
            // A store for each thread, as each server has its own.
            const auto store = open();
            int made = 0;
            while (made < kRollsEach) {
                RoomWriter room = start;
                // Between this read and the commit another server may write the same seq. Nothing
                // locks the room for that time; the store's answer to appendMany() settles it.
                room.state = store->loadRoom("Raced")->state;
                // Depends on `made`, not on the attempts, so a refused roll is tried again with
                // its own nonce.
                const std::string nonce = nonceFor(std::to_string(s) + "-" + std::to_string(made));
                if (store->appendMany({room.change({room.roll(s + 1, nonce)})}).front()) {
                    ++made;
                } else {
                    ++refused;
                }
            }
        });
    }
    for (std::thread& server : servers) server.join();
    const std::vector<StoredRecord> records = first->records("Raced", 0, 1000);
    // Three servers with 15 rolls each and the epoch's record: 46. A lost or doubled roll would
    // change the count.
    ASSERT_EQ(records.size(), std::size_t{kServers * kRollsEach + 1});
    table_core::Digest chain = table_core::chainStart("Raced");
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].record.seq, static_cast<std::int64_t>(i) + 1);
        // Worked out afresh from the start, so a single record built on a stale state would break
        // the chain from there on.
        chain = table_core::chainNext(chain, table_core::entryOf(records[i].record));
        EXPECT_EQ(records[i].chain, chain) << "seq " << i + 1;
    }
    const RoomState state = first->loadRoom("Raced")->state;
    EXPECT_EQ(state.lastSeq, kServers * kRollsEach + 1);
    EXPECT_EQ(state.chain, chain);
    // Put into the test's report and not asserted: how often the servers collide depends on the
    // scheduling.
    RecordProperty("refused", refused.load());
}

TEST_F(PostgresStoreTest, ServersSeatingPlayersAtOnceNeverGiveANumberOrANameTwice) {
    // Each server seats the same names, in cases of its own: one of each
    // name gets a seat, and the numbers run on without a gap.
    const auto first = open();
    RoomWriter start("Crowded");
    ASSERT_TRUE(first->createRoom(start.state, RoomWriter::gameMaster(), start.first));
    constexpr int kServers = 3;
    constexpr int kNames = 12;
    std::atomic<int> seated = 0;
    std::vector<std::thread> servers;
    for (int s = 0; s < kServers; ++s) {
        servers.emplace_back([&, s] {
            const auto store = open();
            for (int i = 0; i < kNames; ++i) {
                // Servers 0 and 2 ask for "p0", server 1 for "P0", and so on: 36 requests for 12
                // names that differ only in case.
                const std::string name = (s % 2 == 0 ? "p" : "P") + std::to_string(i);
                if (store->seatPlayer("Crowded", name, digestOf(static_cast<std::uint8_t>(s)))
                        .seating == Seating::Seated) {
                    ++seated;
                }
            }
        });
    }
    for (std::thread& server : servers) server.join();
    EXPECT_EQ(seated.load(), kNames);
    const auto players = first->loadRoom("Crowded")->players;
    ASSERT_EQ(players.size(), std::size_t{kNames + 1});
    std::set<std::string> keys;
    for (std::size_t i = 0; i < players.size(); ++i) {
        // Numbers 0 to 12 without a hole: a refused request must not use up a number.
        EXPECT_EQ(players[i].number, static_cast<std::int64_t>(i));
        // The key is what tells names apart here, so "p0" and "P0" seated together would leave
        // fewer than 12. The game master, at 0, is skipped.
        if (i > 0) keys.insert(table_core::nameKey(players[i].name));
    }
    EXPECT_EQ(keys.size(), std::size_t{kNames});
}

TEST_F(PostgresStoreTest, AnEpochBegunByOneServerCannotBeBegunAgainWithAnotherSeed) {
    const auto first = open();
    const auto second = open();
    RoomWriter room("Epochs");
    ASSERT_TRUE(first->createRoom(room.state, RoomWriter::gameMaster(), room.first));
    const StoredRecord reveal = room.stamp(table_core::RevealRecord{1, room.state.seed});
    first->appendMany({room.change({reveal, room.beginEpoch(seedOf(2))})});

    // A server that read the room after that, yet begins epoch 2 itself,
    // with a seed of its own: its seqs follow, its epoch does not.
    const RoomChange again = [&] {
        RoomWriter late = room;
        // Set back so that beginEpoch() counts to 2 once more. The copy's lastSeq is 3 and its
        // record gets 4, so the check of the seq alone would let it pass.
        late.state.epoch = 1;
        return late.change({late.beginEpoch(seedOf(3))});
    }();
    // An exception and not a false: the change follows the stored seq and so is not a stale one.
    EXPECT_THROW(second->appendMany({again}), StoreError);
    const RoomState kept = first->loadRoom("Epochs")->state;
    EXPECT_EQ(kept.epoch, 2);
    EXPECT_EQ(kept.seed, seedOf(2));
    EXPECT_EQ(kept.lastSeq, 3);
    // loadRoom() shows only the current epoch, so the table is read directly to see that neither
    // epoch's row was doubled or replaced.
    table_postgres::Connection connection(m_uri);
    const table_postgres::Result seeds =
        connection.runOnce("SELECT epoch, seed FROM epochs WHERE room = $1 ORDER BY epoch",
                           table_postgres::Params().text("Epochs"));
    ASSERT_EQ(seeds.rows(), 2);
    const table_core::Seed two = seedOf(2);
    // Row 1 is the second epoch, as rows and columns count from 0.
    EXPECT_EQ(seeds.integer(1, 0), 2);
    EXPECT_EQ(seeds.bytes(1, 1), std::vector<std::uint8_t>(two.begin(), two.end()));
}

TEST_F(PostgresStoreTest, TheSchemaIsMadeOnceAndANewerOneIsRefused) {
    open();
    open();  // a second server's start finds it made
    table_postgres::Connection connection(m_uri);
    EXPECT_EQ(connection.runOnce("SELECT version FROM schema_version").integer(0, 0),
              table_postgres::kSchemaVersion);
    // The second start must find the row and not add another.
    EXPECT_EQ(connection.runOnce("SELECT count(*) FROM schema_version").integer(0, 0), 1);
    // Puts the database in the state a later program would leave behind.
    connection.runOnce("UPDATE schema_version SET version = $1",
                       table_postgres::Params().integer(table_postgres::kSchemaVersion + 1));
    // Caught by hand, since the message is checked too: it has to tell the operator that the
    // program is the older one.
    try {
        open();
        ADD_FAILURE() << "a newer schema was taken";
    } catch (const StoreError& error) {
        EXPECT_NE(std::string(error.what()).find("newer version of korvessan-table"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(PostgresStoreTest, ThePasswordIsNeitherInWhereItIsNorInAnError) {
    // The cluster was made with --auth=trust, so the password is not checked and opening fails on
    // the missing database, not on the login.
    const std::string secret = "hunter2-secret";
    const std::string uri = "postgresql://korvessan:" + secret +
                            "@127.0.0.1:" + std::to_string(cluster().port()) + "/no_such_database";
    table_postgres::PostgresStore store(uri);
    // Asked before open(), so where() has to leave the password out even with no connection made.
    EXPECT_EQ(store.where().find(secret), std::string::npos) << store.where();
    EXPECT_NE(store.where().find("no_such_database"), std::string::npos) << store.where();
    try {
        store.open();
        ADD_FAILURE() << "a database that does not exist was opened";
    } catch (const StoreError& error) {
        EXPECT_EQ(std::string(error.what()).find(secret), std::string::npos) << error.what();
        // The message must still name the database, or hiding the password would have cost the
        // operator the clue needed.
        EXPECT_NE(std::string(error.what()).find("no_such_database"), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace table_postgres_test
