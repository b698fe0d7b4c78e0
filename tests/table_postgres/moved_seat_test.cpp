// A seat that moves to the other server comes with the `since` it holds,
// which may be past what that server has sent: the other committed since
// that server last read the room. The seat must get only what comes after
// its since, also when the server finds out about those records only
// later, as a change of the room it has handed to its committer meets
// them. (The load program's fault test, a server killed, saw a client get
// a record twice this way, seldom; here the window is held open: the
// committer's transaction before the room's is held at the database by a
// trigger that waits for the test's lock.) Without a bus: the server then
// reads the room once a second, so that it can be caught behind.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "postgres_cluster.h"
#include "table/table_fixture.h"
#include "table_postgres/pq.h"
#include "two_servers.h"

namespace table_postgres_test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kHeld = "hold-me-at-the-database-0001";

class MovedSeatTest : public TwoServers {
  protected:
    void SetUp() override {
        TwoServers::SetUp();
        if (HasFatalFailure()) return;
        // A record of the nonce kHeld waits, inside its transaction, for
        // the advisory lock the test holds.
        table_postgres::Connection admin(m_uri);
        admin.execute(
            "CREATE FUNCTION hold_insert() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
            "IF NEW.nonce = '" + std::string(kHeld) +
            "' THEN PERFORM pg_advisory_lock(7); PERFORM pg_advisory_unlock(7); END IF; "
            "RETURN NEW; END $$");
        admin.execute(
            "CREATE TRIGGER hold_insert BEFORE INSERT ON records FOR EACH ROW EXECUTE FUNCTION "
            "hold_insert()");
    }

    // Until a statement of another connection waits for a lock, 20 s at
    // most.
    bool someoneWaitsForALock() {
        table_postgres::Connection watcher(m_uri);
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < end) {
            const table_postgres::Result waiting = watcher.runOnce(
                "SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock'");
            if (waiting.integer(0, 0) > 0) return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }
};

TEST_F(MovedSeatTest, ASeatAheadOfTheServerItMovesToGetsOnlyWhatFollowsItsSince) {
    // The other room's roll holds server 0's committer at the database.
    const table_test::CreatedRoom other = table_test::createRoom(port(0), "Other table");
    Seat holder = sit(0, other.code, "Gamemaster", other.gmToken);
    ASSERT_TRUE(holder.readUntil(1));
    table_postgres::Connection lock(m_uri);
    lock.runOnce("SELECT pg_advisory_lock(7)");
    bool held = false;

    // Server 0 reads the room every second: an attempt where it read Ada's
    // roll before the game master's change was handed in sets nothing up,
    // and another room is tried.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const table_test::CreatedRoom room = table_test::createRoom(port(0));
        ASSERT_FALSE(room.code.empty());
        Seat gm = sit(0, room.code, "Gamemaster", room.gmToken);
        Seat ada = sit(1, room.code, "Ada");
        ASSERT_TRUE(gm.readUntil(1));
        ASSERT_TRUE(ada.readUntil(1));
        const std::string n = std::to_string(attempt);
        // Her first roll reaches server 0 by its reading of the room, and
        // her seat with it.
        ada.client->send(table_test::rollRequest(2, "public", table_test::nonceFor("a1-" + n)));
        ASSERT_TRUE(gm.readUntil(2)) << gm.heldText();

        if (!held) {
            holder.client->send(table_test::rollRequest(2, "public", kHeld));
            ASSERT_TRUE(someoneWaitsForALock());
            held = true;
        }
        // Seq 3 through server 1; then the game master's reveal through
        // server 0, handed to its committer as the message is read (the
        // pong comes after it), which waits behind the held transaction.
        ada.client->send(table_test::rollRequest(2, "public", table_test::nonceFor("a2-" + n)));
        ASSERT_TRUE(ada.readUntil(3)) << ada.heldText();
        gm.client->send({{"type", "reveal"}});
        gm.client->send({{"type", "ping"}});
        ASSERT_TRUE(gm.client->receiveType("pong"));

        // Ada's phone comes back through server 0, holding seq 3.
        ada.client.reset();
        auto client = std::make_unique<table_test::TableClient>();
        ASSERT_EQ(client->connect(port(0), room.code), 101);
        const auto welcome = client->join("Ada", ada.token, 3);
        ASSERT_TRUE(welcome && welcome->value("type", "") == "welcome")
            << (welcome ? welcome->dump() : "nothing");
        ASSERT_TRUE(client->receiveType("presence"));
        if ((*welcome)["latest"] >= 3) continue;  // server 0 had read seq 3 already

        // The held transaction goes on; the reveal's change then meets seq
        // 3 in the store, and the reveal and the next epoch are recorded as
        // seqs 4 and 5.
        lock.runOnce("SELECT pg_advisory_unlock(7)");
        Seat back;
        back.name = "Ada";
        back.client = std::move(client);
        ASSERT_TRUE(back.readUntil(5)) << back.heldText();
        ASSERT_TRUE(gm.readUntil(5)) << gm.heldText();
        EXPECT_EQ(gm.heldText(), "1 2 3 4 5");
        EXPECT_EQ(back.heldText(), "4 5") << "the records sent to a seat that joined with since 3";
        return;
    }
    lock.runOnce("SELECT pg_advisory_unlock(7)");
    GTEST_SKIP() << "server 0 read the other server's roll first in every attempt";
}

}  // namespace
}  // namespace table_postgres_test
