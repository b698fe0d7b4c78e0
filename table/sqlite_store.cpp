/*
 * Keeps the rooms, their players and their logs of records in one SQLite file. Methods that touch
 * the database hand their work to run(), which lets one caller at a time use the connection and
 * reports a failure as a StoreError; the free functions before them write and read rows. Where
 * several statements belong together they share a transaction, and the early returns come before
 * anything is written. The last seq stored with a room decides whether a change still fits it.
 * open() has to come first, because it turns on the foreign keys for the connection.
 */
#include "table/sqlite_store.h"

#include <algorithm>
#include <cstring>
#include <variant>

#include "base/paths.h"
#include "storage/sqlite.h"
#include "table_core/canonical_json.h"

namespace table {

namespace {

using storage::Connection;
using storage::Statement;

// Version 1. A record is kept as its canonical text, the bytes its entry
// hash is taken over; beside it what the server looks records up by (the
// roller and nonce of a roll, the ask it answers) and the chain after it.
// A player's token is kept only as its SHA-256.
constexpr const char* kVersion1 =
    "CREATE TABLE rooms ("
    "  code TEXT PRIMARY KEY,"
    "  name TEXT NOT NULL,"
    "  created INTEGER NOT NULL,"
    "  last_activity INTEGER NOT NULL,"
    "  locked INTEGER NOT NULL,"
    "  closed INTEGER NOT NULL,"
    "  epoch INTEGER NOT NULL,"
    "  seed BLOB NOT NULL,"
    "  epoch_started INTEGER NOT NULL,"
    "  last_seq INTEGER NOT NULL,"
    "  chain BLOB NOT NULL,"
    "  bytes INTEGER NOT NULL);"
    "CREATE TABLE players ("
    "  room TEXT NOT NULL REFERENCES rooms(code) ON DELETE CASCADE,"
    "  number INTEGER NOT NULL,"
    "  name TEXT NOT NULL,"
    "  token_hash BLOB NOT NULL,"
    "  removed INTEGER NOT NULL,"
    "  PRIMARY KEY (room, number));"
    "CREATE TABLE records ("
    "  room TEXT NOT NULL REFERENCES rooms(code) ON DELETE CASCADE,"
    "  seq INTEGER NOT NULL,"
    "  type TEXT NOT NULL,"
    "  player INTEGER,"
    "  nonce TEXT,"
    "  answers INTEGER,"
    "  body TEXT NOT NULL,"
    "  chain BLOB NOT NULL,"
    "  luck REAL,"
    "  PRIMARY KEY (room, seq));"
    "CREATE UNIQUE INDEX records_nonce ON records (room, player, nonce) WHERE nonce IS NOT NULL;"
    "CREATE INDEX rooms_epoch ON rooms (closed, epoch_started);"
    "CREATE INDEX rooms_activity ON rooms (last_activity);";

// Version 2: a roll's luck kept with its variance over the roll's pool,
// which a client needs to judge a player's luck over many rolls.
constexpr const char* kVersion2 = "ALTER TABLE records ADD COLUMN luck_variance REAL;";

// Version 3: leases, as a database several servers share has them, so that
// both stores keep one contract.
constexpr const char* kVersion3 =
    "CREATE TABLE leases ("
    "  name TEXT PRIMARY KEY,"
    "  holder TEXT NOT NULL,"
    "  until INTEGER NOT NULL);";

// Turns a blob into an array of fixed size. The length is checked before the copy, so a chain of
// 31 bytes where 32 are expected throws and neither overruns nor leaves a tail of zeros.
template <std::size_t N>
std::array<std::uint8_t, N> bytesOf(const std::vector<unsigned char>& blob) {
    std::array<std::uint8_t, N> bytes{};
    if (blob.size() != N) throw StoreError("a stored value has the wrong length");
    std::copy(blob.begin(), blob.end(), bytes.begin());
    return bytes;
}

// Reads six columns starting at `first`, in the order of kRecordColumns; a query that selects them
// otherwise must keep that order. Text that does not parse, or parses to something that is no
// record, throws, so a damaged row stops the whole read and is not skipped.
StoredRecord readRecord(const Statement& row, int first) {
    const auto json = table_core::parseJson(row.text(first));
    if (!json.ok()) throw StoreError("a stored record is not JSON: " + json.error);
    auto record = table_core::recordFromJson(*json.value);
    if (!record.ok()) throw StoreError("a stored record cannot be read: " + record.error);
    StoredRecord stored{*record.value, bytesOf<32>(row.blob(first + 1)), std::nullopt};
    // SQLite reads a NULL as 0.0, which could also be a real value, so the IS NULL column beside
    // it decides whether there is a luck at all.
    if (row.integer(first + 2) == 0) stored.luck = row.real(first + 3);
    if (row.integer(first + 4) == 0) stored.luckVariance = row.real(first + 5);
    return stored;
}

// What readRecord reads: the text, the chain, whether the luck is missing,
// the luck, whether its variance is missing, the variance.
constexpr const char* kRecordColumns =
    "body, chain, luck IS NULL, luck, luck_variance IS NULL, luck_variance";

// Writes one record with the columns it is looked up by. A parameter left unbound is NULL in
// SQLite, and the branches below rely on that: a record without a nonce stays out of the unique
// index, while a second roll with the same room, player and nonce fails the insert.
void insertRecord(Connection& connection, const std::string& code, const StoredRecord& stored) {
    const table_core::Record& record = stored.record;
    Statement insert(connection,
                     "INSERT INTO records (room, seq, type, player, nonce, answers, body, chain, "
                     "luck, luck_variance) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, code).bind(2, record.seq).bind(3, table_core::recordTypeName(record.body));
    // A roll fills player and nonce, and answers when it was asked for; an ask fills just the
    // player. Other types leave these three columns NULL, and the body still holds their full
    // content.
    if (const auto* roll = std::get_if<table_core::RollRecord>(&record.body)) {
        insert.bind(4, roll->player).bind(5, roll->request.nonce);
        if (roll->request.ask) insert.bind(6, *roll->request.ask);
    } else if (const auto* ask = std::get_if<table_core::AskRecord>(&record.body)) {
        insert.bind(4, ask->player);
    }
    insert.bind(7, table_core::canonicalText(record));
    insert.bindBlob(8, stored.chain.data(), stored.chain.size());
    if (stored.luck) insert.bind(9, *stored.luck);
    if (stored.luckVariance) insert.bind(10, *stored.luckVariance);
    insert.run();
}

// For a new room only: a code already in the table breaks the primary key and fails, which is why
// createRoom looks first. The numbers of the binds follow the column list, where code stands last.
void insertState(Connection& connection, const RoomState& state) {
    Statement insert(connection,
                     "INSERT INTO rooms (name, created, last_activity, locked, closed, epoch, "
                     "seed, epoch_started, last_seq, chain, bytes, code) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, state.name)
        .bind(2, state.created)
        .bind(3, state.lastActivity)
        .bind(4, std::int64_t{state.locked})
        .bind(5, std::int64_t{state.closed})
        .bind(6, state.epoch)
        .bindBlob(7, state.seed.data(), state.seed.size())
        .bind(8, state.epochStarted)
        .bind(9, state.lastSeq)
        .bindBlob(10, state.chain.data(), state.chain.size())
        .bind(11, state.bytes)
        .bind(12, state.code);
    insert.run();
}

// What records change of a room, stamped only where the room still holds
// the seq the change follows. The lock is kept by lockRoom alone: a
// change gathered before a lock and committed after it must not undo it.
bool updateState(Connection& connection, const RoomState& state, std::int64_t seqBefore) {
    // The WHERE clause tests and stamps in one statement. If the change follows seq 7 but the room
    // is already at 8, no row matches, nothing is written and the answer is false. A room that has
    // been deleted gives false in the same way.
    Statement update(connection,
                     "UPDATE rooms SET last_activity = ?, closed = ?, epoch = ?, seed = ?, "
                     "epoch_started = ?, last_seq = ?, chain = ?, bytes = ? "
                     "WHERE code = ? AND last_seq = ?");
    update.bind(1, state.lastActivity)
        .bind(2, std::int64_t{state.closed})
        .bind(3, state.epoch)
        .bindBlob(4, state.seed.data(), state.seed.size())
        .bind(5, state.epochStarted)
        .bind(6, state.lastSeq)
        .bindBlob(7, state.chain.data(), state.chain.size())
        .bind(8, state.bytes)
        .bind(9, state.code)
        .bind(10, seqBefore);
    update.run();
    // The code is the primary key, so the count is 0 or 1.
    return connection.changes() == 1;
}

// Includes removed players, marked as such, so that whoever decides about names and seats sees the
// numbers already used. An unknown room gives an empty list.
std::vector<StoredPlayer> playersOf(Connection& connection, const std::string& code) {
    std::vector<StoredPlayer> players;
    Statement select(connection,
                     "SELECT number, name, token_hash, removed FROM players WHERE room = ? "
                     "ORDER BY number");
    select.bind(1, code);
    while (select.step()) {
        players.push_back({select.integer(0), select.text(1), bytesOf<32>(select.blob(2)),
                           select.integer(3) != 0});
    }
    return players;
}

// The primary key refuses a number already taken in the room, and with foreign keys on, the room's
// row must exist before this runs.
void insertPlayer(Connection& connection, const std::string& code, const StoredPlayer& player) {
    Statement insert(connection,
                     "INSERT INTO players (room, number, name, token_hash, removed) "
                     "VALUES (?, ?, ?, ?, ?)");
    insert.bind(1, code)
        .bind(2, player.number)
        .bind(3, player.name)
        .bindBlob(4, player.tokenHash.data(), player.tokenHash.size())
        .bind(5, std::int64_t{player.removed});
    insert.run();
}

}  // namespace

// The steps build on one another: version 2 adds a column to a table that version 1 creates, so
// their order matters. With the write-ahead log and full synchronisation, SQLite flushes the log
// to disk at each commit, so a commit that has returned survives a loss of power.
storage::DatabaseFormat tableFormat() {
    return {.steps = {{.version = 1, .sql = kVersion1},
                      {.version = 2, .sql = kVersion2},
                      {.version = 3, .sql = kVersion3}},
            .newerVersion = "it was written by a newer version of korvessan-table",
            .autoVacuum = storage::AutoVacuum::Incremental,
            .wal = true,
            .synchronous = storage::Synchronous::Full,
            .lockFile = true,
            // The rooms' logs are what the players hold the server to: a
            // damaged file is left for its operator, never replaced.
            .setAsideDamaged = false};
}

SqliteStore::SqliteStore(const std::string& dataFolder)
    : m_database(base::joinFolder(dataFolder, kTableFileName), tableFormat()) {}

// The lock is held for the whole of the work, so a slow query keeps the other callers waiting.
// Results leave through variables the work captures, and the callers return them only when this
// has not thrown.
void SqliteStore::run(const std::function<void(storage::Connection&)>& work) {
    const std::lock_guard lock(m_mutex);
    std::string problem;
    const bool done = m_database.use([&](Connection& connection) {
        try {
            work(connection);
        } catch (const StoreError& error) {
            // The sentence is noted before the error goes on, so that a StoreError thrown by the
            // work, such as a room being gone, is reported in its own words. For other failures
            // the text is made from the database's path and its failure text.
            problem = error.what();
            throw;
        }
    });
    if (!done) {
        throw StoreError(problem.empty() ? m_database.path() + " " + m_database.failureText()
                                         : problem);
    }
}

void SqliteStore::open() {
    run([](Connection& connection) { connection.execute("PRAGMA foreign_keys = ON"); });
}

// Room, game master and first record are written in one transaction, so a room is never stored
// without the other two. False means that the code is taken and that nothing was changed.
bool SqliteStore::createRoom(const RoomState& state, const StoredPlayer& gameMaster,
                             const StoredRecord& firstRecord) {
    bool created = false;
    run([&](Connection& connection) {
        storage::Transaction transaction(connection);
        Statement exists(connection, "SELECT 1 FROM rooms WHERE code = ?");
        exists.bind(1, state.code);
        if (exists.step()) return;
        // The room goes in first because the rows of players and records refer to it.
        insertState(connection, state);
        insertPlayer(connection, state.code, gameMaster);
        insertRecord(connection, state.code, firstRecord);
        transaction.commit();
        // Set after the commit, so that a commit that throws cannot leave it true.
        created = true;
    });
    return created;
}

// Loads what is needed to go on with a room: its state, its players and the asks still open. The
// rest of the log stays in the store, to be read through records(). No value means there is no
// such room.
std::optional<LoadedRoom> SqliteStore::loadRoom(const std::string& code) {
    std::optional<LoadedRoom> loaded;
    run([&](Connection& connection) {
        loaded.reset();
        Statement room(connection,
                       "SELECT name, created, last_activity, locked, closed, epoch, seed, "
                       "epoch_started, last_seq, chain, bytes FROM rooms WHERE code = ?");
        room.bind(1, code);
        if (!room.step()) return;
        // Filled apart and moved out at the end, so a row that cannot be read never leaves a
        // half-filled room behind.
        LoadedRoom result;
        RoomState& state = result.state;
        state.code = code;
        state.name = room.text(0);
        state.created = room.integer(1);
        state.lastActivity = room.integer(2);
        state.locked = room.integer(3) != 0;
        state.closed = room.integer(4) != 0;
        state.epoch = room.integer(5);
        state.seed = bytesOf<table_core::kSeedBytes>(room.blob(6));
        state.epochStarted = room.integer(7);
        state.lastSeq = room.integer(8);
        state.chain = bytesOf<32>(room.blob(9));
        state.bytes = room.integer(10);
        result.players = playersOf(connection, code);
        // An ask is open while no record of the room names its seq in answers: with asks at 5 and
        // 8 and a roll that answers 5, only 8 is returned. The constants 1, NULL, 1, NULL take the
        // places of the luck columns readRecord expects and tell it that both are missing.
        Statement asks(connection,
                       "SELECT body, chain, 1, NULL, 1, NULL FROM records r WHERE room = ?1 AND "
                       "type = 'ask' AND NOT EXISTS (SELECT 1 FROM records a WHERE a.room = ?1 "
                       "AND a.answers = r.seq) ORDER BY seq");
        asks.bind(1, code);
        while (asks.step()) result.openAsks.push_back(readRecord(asks, 0).record);
        loaded = std::move(result);
    });
    return loaded;
}

// The room's flags and players are read in the same transaction that adds the new player, so the
// decision rests on what is stored and not on a copy held in memory. An outcome other than Seated
// is returned without any write.
SeatOutcome SqliteStore::seatPlayer(const std::string& code, const std::string& name,
                                    const table_core::Digest& tokenHash) {
    SeatOutcome outcome;
    run([&](Connection& connection) {
        storage::Transaction transaction(connection);
        Statement room(connection, "SELECT closed, locked FROM rooms WHERE code = ?");
        room.bind(1, code);
        // A missing room is an error and not an outcome: the StoreError passes through run() to
        // the caller with this text.
        if (!room.step()) throw StoreError("room " + code + " is gone");
        outcome = decideSeat(room.integer(0) != 0, room.integer(1) != 0,
                             playersOf(connection, code), name, tokenHash);
        if (outcome.seating != Seating::Seated) return;
        // When decideSeat answers Seated, the new player is taken from the end of its list, so
        // that order is part of the agreement between the two.
        insertPlayer(connection, code, outcome.players.back());
        transaction.commit();
    });
    return outcome;
}

// The check and the update share a transaction, as in seatPlayer. False means that
// mayNameGameMaster refused the name, and the old one stays.
bool SqliteStore::nameGameMaster(const std::string& code, const std::string& name) {
    bool named = false;
    run([&](Connection& connection) {
        storage::Transaction transaction(connection);
        named = mayNameGameMaster(playersOf(connection, code), name);
        if (!named) return;
        Statement update(connection, "UPDATE players SET name = ? WHERE room = ? AND number = ?");
        update.bind(1, name).bind(2, code).bind(3, table_core::kGameMaster);
        update.run();
        transaction.commit();
    });
    return named;
}

// A single statement is its own transaction in SQLite, so none is opened. Locking a locked room
// changes nothing, and an unknown code matches no row and raises no error.
void SqliteStore::lockRoom(const std::string& code) {
    run([&](Connection& connection) {
        Statement update(connection, "UPDATE rooms SET locked = 1 WHERE code = ?");
        update.bind(1, code);
        update.run();
    });
}

// Commits the changes of many rooms at once, so that they share one flush to disk. The result has
// one entry for each change, in the same order: true where it was written, false where the room
// had moved on and the change must be built again. A failure is different: it throws, and no
// change of the group is kept.
std::vector<bool> SqliteStore::appendMany(const std::vector<RoomChange>& changes) {
    std::vector<std::int64_t> before;
    before.reserve(changes.size());
    for (const RoomChange& change : changes) before.push_back(seqBefore(change));
    std::vector<bool> kept;
    run([&](Connection& connection) {
        // Starts from false for each change, so one that is passed over below needs no further
        // step.
        kept.assign(changes.size(), false);
        storage::Transaction transaction(connection);
        for (std::size_t i = 0; i < changes.size(); ++i) {
            // Changes are applied in the order given, and a later one sees the stamps of those
            // before it. With a room at seq 7, a change from 7 to 9 followed by one from 9 to 10
            // keeps both, whereas a second change from 7 is left out.
            const RoomChange& change = changes[i];
            // The room's stamp comes first: a change that does not follow
            // the stored seq is left out before anything of it is written.
            if (!updateState(connection, change.after, before[i])) continue;
            for (const StoredRecord& record : change.records) {
                insertRecord(connection, change.after.code, record);
            }
            for (const std::int64_t player : change.removedPlayers) {
                // A removed player is marked and not deleted, so the number stays taken and
                // records that name it still have their player.
                Statement remove(connection,
                                 "UPDATE players SET removed = 1 WHERE room = ? AND number = ?");
                remove.bind(1, change.after.code).bind(2, player);
                remove.run();
            }
            // Holds only once the commit below succeeds; if that throws, the list is never
            // returned.
            kept[i] = true;
        }
        transaction.commit();
    });
    return kept;
}

// Finds the roll already recorded for a player's nonce, so that a repeated request can be matched
// to it. The unique index allows at most one such row, hence a single step. No value means that
// the nonce is new for this player in this room.
std::optional<StoredRecord> SqliteStore::findRoll(const std::string& code, std::int64_t player,
                                                  const std::string& nonce) {
    std::optional<StoredRecord> found;
    run([&](Connection& connection) {
        found.reset();
        Statement select(connection, std::string("SELECT ") + kRecordColumns +
                                         " FROM records WHERE room = ? AND player = ? AND "
                                         "nonce = ?");
        select.bind(1, code).bind(2, player).bind(3, nonce);
        if (select.step()) found = readRecord(select, 0);
    });
    return found;
}

// One page of the log in order of seq. `after` itself is not included: after 40 with a limit of 3
// gives 41, 42 and 43, and the next page starts from 43. An empty list means there is nothing
// newer, or no such room.
std::vector<StoredRecord> SqliteStore::records(const std::string& code, std::int64_t after,
                                               std::int64_t limit) {
    std::vector<StoredRecord> result;
    run([&](Connection& connection) {
        result.clear();
        Statement select(connection, std::string("SELECT ") + kRecordColumns +
                                         " FROM records WHERE room = ? AND seq > ? "
                                         "ORDER BY seq LIMIT ?");
        select.bind(1, code).bind(2, after).bind(3, limit);
        while (select.step()) result.push_back(readRecord(select, 0));
    });
    return result;
}

// Codes without a room are left out, so the result can be shorter than the list asked for; each
// seq therefore comes with its code and must not be matched by position.
std::vector<std::pair<std::string, std::int64_t>> SqliteStore::lastSeqs(
    const std::vector<std::string>& codes) {
    std::vector<std::pair<std::string, std::int64_t>> seqs;
    run([&](Connection& connection) {
        seqs.clear();
        Statement select(connection, "SELECT last_seq FROM rooms WHERE code = ?");
        for (const std::string& code : codes) {
            // SQLite refuses new values on a statement that has been stepped and not reset, so
            // this must come before the bind in each round.
            select.reset();
            select.bind(1, code);
            if (select.step()) seqs.emplace_back(code, select.integer(0));
        }
    });
    return seqs;
}

// Finds rooms due for one of two reasons: an open room whose epoch began before `epochBefore`, or
// any room, closed or not, without activity since `idleBefore`. The answer does not say which
// reason applies, and a room that meets both is listed once. Both limits are strict, so a time
// equal to the limit is not yet due.
std::vector<std::string> SqliteStore::dueRooms(std::int64_t epochBefore, std::int64_t idleBefore) {
    std::vector<std::string> codes;
    run([&](Connection& connection) {
        codes.clear();
        Statement select(connection,
                         "SELECT code FROM rooms WHERE (closed = 0 AND epoch_started < ?) "
                         "OR last_activity < ?");
        select.bind(1, epochBefore).bind(2, idleBefore);
        while (select.step()) codes.push_back(select.text(0));
    });
    return codes;
}

void SqliteStore::deleteRoom(const std::string& code) {
    run([&](Connection& connection) {
        storage::Transaction transaction(connection);
        // Records and players go before the room they refer to, so no row is left pointing at a
        // missing room at any step. The transaction makes the three deletions one; an unknown code
        // deletes nothing and is no error.
        for (const char* sql :
             {"DELETE FROM records WHERE room = ?", "DELETE FROM players WHERE room = ?",
              "DELETE FROM rooms WHERE code = ?"}) {
            Statement remove(connection, sql);
            remove.bind(1, code);
            remove.run();
        }
        transaction.commit();
    });
}

// Takes or renews a lease in one statement, so that no other holder can come between the test and
// the write. A new name is inserted; an existing row is overwritten if it is the holder's own or
// has run out.
bool SqliteStore::holdLease(const std::string& name, const std::string& holder, std::int64_t now,
                            std::int64_t until) {
    bool held = false;
    run([&](Connection& connection) {
        // With a lease of another holder until 1000, a call at now 1000 fails because 1000 < 1000
        // is false, and one at 1001 takes it. The numbered parameters let the holder and the new
        // end be used in several places with one bind each.
        Statement take(connection,
                       "INSERT INTO leases (name, holder, until) VALUES (?1, ?2, ?4) "
                       "ON CONFLICT (name) DO UPDATE SET holder = ?2, until = ?4 "
                       "WHERE leases.holder = ?2 OR leases.until < ?3");
        take.bind(1, name).bind(2, holder).bind(3, now).bind(4, until);
        take.run();
        // When the WHERE clause refuses the update, SQLite counts no changed row, and that is how
        // a lease held by another shows.
        held = connection.changes() == 1;
    });
    return held;
}

// The count is not looked at: what matters is that the query runs, and run() throws a StoreError
// when it cannot.
void SqliteStore::check() {
    run([](Connection& connection) {
        Statement select(connection, "SELECT count(*) FROM rooms WHERE code = ''");
        select.step();
    });
}

std::string SqliteStore::where() const { return m_database.path(); }

}  // namespace table
