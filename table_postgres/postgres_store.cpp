/*
 * Keeps rooms, seats, records, epochs and leases in PostgreSQL, with several servers able to work
 * on the same rooms. Each method borrows a connection from the pool and runs statements prepared
 * on it by name; work of several statements goes inside a Transaction that rolls back unless
 * committed. Servers are kept apart by the database itself: row locks, a stamp that matches only
 * the expected last seq, and inserts that yield to an existing row. The pool may run a piece of
 * work twice, so results are set afresh inside it. open() must come first, since the statements
 * need the tables.
 */
#include "table_postgres/postgres_store.h"

#include <algorithm>
#include <array>
#include <variant>

#include "table_core/canonical_json.h"
#include "table_postgres/postgres_schema.h"

namespace table_postgres {

using table::LoadedRoom;
using table::RoomChange;
using table::RoomState;
using table::StoredPlayer;
using table::StoredRecord;
using table::StoreError;

namespace {

// One statement and the name run() calls it by. A name changed here must change at its callers
// too, as nothing checks the match at compile time.
struct Prepared {
    const char* name;
    const char* sql;
};

// What readRecord reads: the text, the chain, the luck.
#define KORVESSAN_RECORD_COLUMNS "body, chain, luck, luck_variance"

// Every statement the store runs, prepared once on each connection.
constexpr std::array kStatements{
    Prepared{"insert_room",
             "INSERT INTO rooms (code, name, created, last_activity, locked, closed, epoch, seed, "
             "epoch_started, last_seq, chain, bytes) "
             "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12) "
             "ON CONFLICT (code) DO NOTHING"},
    Prepared{"insert_player",
             "INSERT INTO players (room, number, name, token_hash, removed) "
             "VALUES ($1, $2, $3, $4, $5)"},
    Prepared{"insert_record",
             "INSERT INTO records (room, seq, type, player, nonce, answers, body, chain, luck, "
             "luck_variance) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)"},
    // Two servers cannot begin one epoch twice: the second finds it there.
    Prepared{"insert_epoch",
             "INSERT INTO epochs (room, epoch, seed, started) VALUES ($1, $2, $3, $4) "
             "ON CONFLICT (room, epoch) DO NOTHING"},
    Prepared{"epoch_seed", "SELECT seed FROM epochs WHERE room = $1 AND epoch = $2"},
    // The records' part of a room, stamped only where the room still holds
    // the seq the change follows; the row stays locked to the commit, so a
    // second server's change waits and then finds the seq moved on.
    Prepared{"stamp_room",
             "UPDATE rooms SET last_activity = $2, closed = $3, epoch = $4, seed = $5, "
             "epoch_started = $6, last_seq = $7, chain = $8, bytes = $9 "
             "WHERE code = $1 AND last_seq = $10"},
    Prepared{"remove_player", "UPDATE players SET removed = true WHERE room = $1 AND number = $2"},
    Prepared{"name_game_master",
             "UPDATE players SET name = $2 WHERE room = $1 AND number = 0 AND name = ''"},
    // The room held while a seat is decided: two servers seating players
    // at once take turns, so that no number or name is given twice.
    Prepared{"hold_room", "SELECT closed, locked FROM rooms WHERE code = $1 FOR UPDATE"},
    Prepared{"last_seqs", "SELECT code, last_seq FROM rooms WHERE code = ANY ($1::text[])"},
    Prepared{"hold_lease",
             "INSERT INTO leases (name, holder, until) VALUES ($1, $2, $4) "
             "ON CONFLICT (name) DO UPDATE SET holder = $2, until = $4 "
             "WHERE leases.holder = $2 OR leases.until < $3"},
    Prepared{"lock_room", "UPDATE rooms SET locked = true WHERE code = $1"},
    Prepared{"load_room",
             "SELECT name, created, last_activity, locked, closed, epoch, seed, epoch_started, "
             "last_seq, chain, bytes FROM rooms WHERE code = $1"},
    Prepared{"load_players",
             "SELECT number, name, token_hash, removed FROM players WHERE room = $1 "
             "ORDER BY number"},
    Prepared{"open_asks",
             "SELECT " KORVESSAN_RECORD_COLUMNS " FROM records r WHERE room = $1 AND type = 'ask' "
             "AND NOT EXISTS (SELECT 1 FROM records a WHERE a.room = $1 AND a.answers = r.seq) "
             "ORDER BY seq"},
    Prepared{"find_roll", "SELECT " KORVESSAN_RECORD_COLUMNS
                          " FROM records WHERE room = $1 AND player = $2 AND nonce = $3"},
    Prepared{"records", "SELECT " KORVESSAN_RECORD_COLUMNS
                        " FROM records WHERE room = $1 AND seq > $2 ORDER BY seq LIMIT $3"},
    Prepared{"due_rooms",
             "SELECT code FROM rooms WHERE (NOT closed AND epoch_started < $1) "
             "OR last_activity < $2 ORDER BY code"},
    // The room's players, records and epochs go with it (ON DELETE CASCADE).
    Prepared{"delete_room", "DELETE FROM rooms WHERE code = $1"},
    Prepared{"check", "SELECT 1"},
};

#undef KORVESSAN_RECORD_COLUMNS

// Given to the pool to ready each new connection. Preparing fails where a table or column is
// missing, so the schema must be up to date before the pool opens its first connection.
void prepareAll(Connection& connection) {
    for (const Prepared& statement : kStatements) connection.prepare(statement.name, statement.sql);
}

// BEGIN ... COMMIT, rolled back when left any other way.
class Transaction {
  public:
    // `begin` lets a caller choose the isolation, as loadRoom does for its snapshot.
    explicit Transaction(Connection& connection, const char* begin = "BEGIN")
        : m_connection(connection) {
        m_connection.execute(begin);
    }
    // An early return or an exception in the work ends up here, which is how the methods below
    // give up without writing. A failure must not leave a destructor, least of all while another
    // exception is passing through, so it is swallowed.
    ~Transaction() {
        if (m_done || m_connection.broken()) return;
        try {
            m_connection.execute("ROLLBACK");
        } catch (...) {  // NOLINT(bugprone-empty-catch): the pool drops it
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit() {
        m_connection.execute("COMMIT");
        // Set only after COMMIT has succeeded: if it throws, the destructor still tries to roll
        // back.
        m_done = true;
    }

  private:
    Connection& m_connection;
    bool m_done = false;
};

// Turns a stored blob into a fixed-size array. The length must match exactly: a chain of 31 bytes
// throws instead of being filled up with a zero, which would pass for a real value.
template <std::size_t N>
std::array<std::uint8_t, N> bytesOf(const std::vector<std::uint8_t>& blob) {
    std::array<std::uint8_t, N> bytes{};
    if (blob.size() != N) throw StoreError("a stored value has the wrong length");
    std::copy(blob.begin(), blob.end(), bytes.begin());
    return bytes;
}

// Returns the same Params, so that a chain of parameters can go on after the bytes.
template <std::size_t N>
Params& addBytes(Params& params, const std::array<std::uint8_t, N>& bytes) {
    return params.bytes(bytes.data(), bytes.size());
}

// Reads the columns by place: body 0, chain 1, luck 2, luck_variance 3, as the shared column list
// in the statements has them. The text goes through the strict record reader again, so a damaged
// row throws StoreError.
StoredRecord readRecord(const Result& rows, int row) {
    const auto json = table_core::parseJson(rows.text(row, 0));
    if (!json.ok()) throw StoreError("a stored record is not JSON: " + json.error);
    auto record = table_core::recordFromJson(*json.value);
    if (!record.ok()) throw StoreError("a stored record cannot be read: " + record.error);
    StoredRecord stored{*record.value, bytesOf<32>(rows.bytes(row, 1)), std::nullopt};
    // NULL stays empty and does not become 0, which would be a real luck, the lowest there is.
    if (!rows.isNull(row, 2)) stored.luck = rows.real(row, 2);
    if (!rows.isNull(row, 3)) stored.luckVariance = rows.real(row, 3);
    return stored;
}

// Keeps the order of the rows, which the statements set by seq. One record that cannot be read
// fails the whole call.
std::vector<StoredRecord> readRecords(const Result& rows) {
    std::vector<StoredRecord> records;
    records.reserve(static_cast<std::size_t>(rows.rows()));
    for (int row = 0; row < rows.rows(); ++row) records.push_back(readRecord(rows, row));
    return records;
}

// Expects the columns of load_players in order: number, name, token_hash, removed.
std::vector<StoredPlayer> readPlayers(const Result& rows) {
    std::vector<StoredPlayer> players;
    players.reserve(static_cast<std::size_t>(rows.rows()));
    for (int row = 0; row < rows.rows(); ++row) {
        players.push_back({rows.integer(row, 0), rows.text(row, 1), bytesOf<32>(rows.bytes(row, 2)),
                           rows.boolean(row, 3)});
    }
    return players;
}

// Fills the ten parameters of insert_record in order. Each branch on the record's type must add
// exactly three, for player, nonce and answers, or all that follow would land in the wrong
// columns.
void insertRecord(Connection& connection, const std::string& code, const StoredRecord& stored) {
    const table_core::Record& record = stored.record;
    Params params;
    params.text(code).integer(record.seq).text(table_core::recordTypeName(record.body));
    if (const auto* roll = std::get_if<table_core::RollRecord>(&record.body)) {
        // The nonce of a roll falls under the unique index on room, player and nonce, so the
        // database refuses the same player's nonce a second time. Other records leave it NULL,
        // which the index skips.
        params.integer(roll->player).text(roll->request.nonce);
        if (roll->request.ask) {
            // Stored in `answers`, by which open_asks later finds that the ask has been answered.
            params.integer(*roll->request.ask);
        } else {
            params.null();
        }
    } else if (const auto* ask = std::get_if<table_core::AskRecord>(&record.body)) {
        params.integer(ask->player).null().null();
    } else {
        params.null().null().null();
    }
    params.text(table_core::canonicalText(record));
    addBytes(params, stored.chain);
    // In the order of the columns, $9 then $10; each is NULL where the record has none.
    for (const auto& value : {stored.luck, stored.luckVariance}) {
        if (value) {
            params.real(*value);
        } else {
            params.null();
        }
    }
    connection.run("insert_record", params);
}

// The room's row must exist already, as players.room refers to it. Only the hash of the token is
// written.
void insertPlayer(Connection& connection, const std::string& code, const StoredPlayer& player) {
    Params params;
    params.text(code).integer(player.number).text(player.name);
    addBytes(params, player.tokenHash).boolean(player.removed);
    connection.run("insert_player", params);
}

// Keeps the room's current epoch and its seed, where every server finds
// them; an epoch another server began already must be this same one.
void insertEpoch(Connection& connection, const RoomState& state) {
    Params params;
    params.text(state.code).integer(state.epoch);
    addBytes(params, state.seed).integer(state.epochStarted);
    // One row affected means the epoch is new and kept. None means the row was there already, and
    // its seed has to be compared.
    if (connection.run("insert_epoch", params).affected() == 1) return;
    const Result kept =
        connection.run("epoch_seed", Params().text(state.code).integer(state.epoch));
    // Say two servers begin epoch 3 with different seeds: the second inserts nothing, reads the
    // first one's seed and throws, which undoes its whole transaction. With the same seed it
    // carries on.
    if (kept.rows() != 1 || bytesOf<table_core::kSeedBytes>(kept.bytes(0, 0)) != state.seed) {
        throw StoreError("epoch " + std::to_string(state.epoch) + " of room " + state.code +
                         " was begun already with another seed");
    }
}

// Whether the change holds the epoch record of the very epoch the room is in afterwards. Only then
// is there a seed to keep; a change of rolls alone leaves the epochs table as it is.
bool beginsEpoch(const RoomChange& change) {
    return std::any_of(change.records.begin(), change.records.end(), [&](const StoredRecord& r) {
        const auto* epoch = std::get_if<table_core::EpochRecord>(&r.record.body);
        return epoch != nullptr && epoch->epoch == change.after.epoch;
    });
}

}  // namespace

// `conninfo` is moved from in the first step, so the later ones read m_conninfo instead.
PostgresStore::PostgresStore(std::string conninfo, int connections)
    : m_conninfo(std::move(conninfo)),
      m_where(describeDatabase(m_conninfo)),
      m_pool(m_conninfo, connections, prepareAll) {}

void PostgresStore::open() {
    {
        // The statements are prepared against the tables: made first, on
        // a connection of its own.
        Connection connection(m_conninfo);
        upgradeSchema(connection);
    }
    // Goes through the pool, unlike the upgrade, so that a failure to connect or to prepare the
    // statements shows at the start and not at the first request.
    check();
}

std::string PostgresStore::where() const {
    return m_where.empty() ? std::string("a PostgreSQL database") : m_where;
}

// Takes or renews a lease in a single statement, so two servers asking at once cannot both get it.
// With a lease of A's until 100, B asking at 100 changes no row and gets false, since 100 < 100
// does not hold; at 101 B takes it over. A itself may renew at any time.
bool PostgresStore::holdLease(const std::string& name, const std::string& holder, std::int64_t now,
                              std::int64_t until) {
    bool held = false;
    m_pool.use([&](Connection& connection) {
        held = connection
                   .run("hold_lease", Params().text(name).text(holder).integer(now).integer(until))
                   .affected() == 1;
    });
    return held;
}

void PostgresStore::check() {
    m_pool.use([](Connection& connection) { connection.run("check"); });
}

// Writes the room with its first player, record and epoch, all or nothing. False means the code is
// taken already, and nothing was written.
bool PostgresStore::createRoom(const RoomState& state, const StoredPlayer& gameMaster,
                               const StoredRecord& firstRecord) {
    bool created = false;
    m_pool.use([&](Connection& connection) {
        // Reset because the pool may run this work again on a new connection; the methods below do
        // the same with their results.
        created = false;
        Transaction transaction(connection);
        Params room;
        room.text(state.code)
            .text(state.name)
            .integer(state.created)
            .integer(state.lastActivity)
            .boolean(state.locked)
            .boolean(state.closed)
            .integer(state.epoch);
        addBytes(room, state.seed).integer(state.epochStarted).integer(state.lastSeq);
        addBytes(room, state.chain).integer(state.bytes);
        // The room goes in first, since the other three tables refer to it. On a conflict the
        // return rolls back.
        if (connection.run("insert_room", room).affected() == 0) return;
        insertPlayer(connection, state.code, gameMaster);
        insertRecord(connection, state.code, firstRecord);
        insertEpoch(connection, state);
        transaction.commit();
        // Set after the commit, so a failed commit cannot leave it true.
        created = true;
    });
    return created;
}

// Empty when there is no such room. The state is gathered in a local result and handed out only
// after the commit, so a failure midway leaves no half-filled room behind.
std::optional<LoadedRoom> PostgresStore::loadRoom(const std::string& code) {
    std::optional<LoadedRoom> loaded;
    m_pool.use([&](Connection& connection) {
        loaded.reset();
        // One snapshot for the room, its seats and its asks.
        Transaction transaction(connection, "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
        const Params byCode = Params().text(code);
        const Result room = connection.run("load_room", byCode);
        if (room.rows() == 0) return;
        LoadedRoom result;
        RoomState& state = result.state;
        state.code = code;
        // The column numbers follow the SELECT of load_room; a column added there in the middle
        // shifts all the later ones here.
        state.name = room.text(0, 0);
        state.created = room.integer(0, 1);
        state.lastActivity = room.integer(0, 2);
        state.locked = room.boolean(0, 3);
        state.closed = room.boolean(0, 4);
        state.epoch = room.integer(0, 5);
        state.seed = bytesOf<table_core::kSeedBytes>(room.bytes(0, 6));
        state.epochStarted = room.integer(0, 7);
        state.lastSeq = room.integer(0, 8);
        state.chain = bytesOf<32>(room.bytes(0, 9));
        state.bytes = room.integer(0, 10);
        const Result players = connection.run("load_players", byCode);
        for (int row = 0; row < players.rows(); ++row) {
            result.players.push_back({players.integer(row, 0), players.text(row, 1),
                                      bytesOf<32>(players.bytes(row, 2)), players.boolean(row, 3)});
        }
        // Only asks that no record answers are selected. Just the record is kept; its chain is not
        // needed here.
        for (StoredRecord& ask : readRecords(connection.run("open_asks", byCode))) {
            result.openAsks.push_back(std::move(ask.record));
        }
        transaction.commit();
        loaded = std::move(result);
    });
    return loaded;
}

// Locks the room's row before reading the seats, so the decision still holds when the new player
// is written. Throws StoreError if the room is gone.
table::SeatOutcome PostgresStore::seatPlayer(const std::string& code, const std::string& name,
                                             const table_core::Digest& tokenHash) {
    table::SeatOutcome outcome;
    m_pool.use([&](Connection& connection) {
        Transaction transaction(connection);
        const Params byCode = Params().text(code);
        const Result room = connection.run("hold_room", byCode);
        if (room.rows() != 1) throw StoreError("room " + code + " is gone");
        outcome =
            table::decideSeat(room.boolean(0, 0), room.boolean(0, 1),
                              readPlayers(connection.run("load_players", byCode)), name, tokenHash);
        // Every other outcome writes nothing, and leaving here rolls back and frees the room's
        // row.
        if (outcome.seating != table::Seating::Seated) return;
        // Relies on decideSeat having put the new player at the end of the list.
        insertPlayer(connection, code, outcome.players.back());
        transaction.commit();
    });
    return outcome;
}

// Takes the same row lock as seatPlayer, so no player can be seated under the name between the
// check and the update. False when the room is gone, the name may not be given, or the game master
// has one already.
bool PostgresStore::nameGameMaster(const std::string& code, const std::string& name) {
    bool named = false;
    m_pool.use([&](Connection& connection) {
        named = false;
        Transaction transaction(connection);
        const Params byCode = Params().text(code);
        if (connection.run("hold_room", byCode).rows() != 1) return;
        if (!table::mayNameGameMaster(readPlayers(connection.run("load_players", byCode)), name)) {
            return;
        }
        // The statement itself matches only seat 0 with an empty name, so a second naming changes
        // no row.
        named = connection.run("name_game_master", Params().text(code).text(name)).affected() == 1;
        transaction.commit();
    });
    return named;
}

// One statement that commits by itself. Locking a locked room changes nothing, and a code that
// matches no room is not reported.
void PostgresStore::lockRoom(const std::string& code) {
    m_pool.use([&](Connection& connection) { connection.run("lock_room", Params().text(code)); });
}

// Writes the changes of many rooms in one transaction, to pay for one commit. Entry i of the
// result tells whether changes[i] was kept; false means the room had moved on. An exception at any
// change undoes them all, including those already marked as kept.
std::vector<bool> PostgresStore::appendMany(const std::vector<RoomChange>& changes) {
    std::vector<std::int64_t> before;
    before.reserve(changes.size());
    for (const RoomChange& change : changes) before.push_back(table::seqBefore(change));
    std::vector<bool> kept;
    m_pool.use([&](Connection& connection) {
        kept.assign(changes.size(), false);
        Transaction transaction(connection);
        for (std::size_t i = 0; i < changes.size(); ++i) {
            const RoomState& state = changes[i].after;
            Params stamp;
            stamp.text(state.code)
                .integer(state.lastActivity)
                .boolean(state.closed)
                .integer(state.epoch);
            addBytes(stamp, state.seed).integer(state.epochStarted).integer(state.lastSeq);
            // The last parameter, $10, is the seq the room must still hold. If the change follows
            // seq 7 but another server has brought the room to 9, no row matches and this change
            // alone is left out. Two changes of one room can both be kept when the second follows
            // the first, as the transaction sees its own stamp.
            addBytes(stamp, state.chain).integer(state.bytes).integer(before[i]);
            // The stamp first: a room another server has moved on is left
            // out before anything of its change is written. Once the stamp
            // holds the room's row, nothing else can write its seqs.
            if (connection.run("stamp_room", stamp).affected() != 1) continue;
            for (const StoredRecord& record : changes[i].records) {
                insertRecord(connection, state.code, record);
            }
            // A clash of seeds throws here and so ends the whole batch, not just this room.
            if (beginsEpoch(changes[i])) insertEpoch(connection, state);
            // Marks the seat as removed and keeps its row, so its number stays taken.
            for (const std::int64_t player : changes[i].removedPlayers) {
                connection.run("remove_player", Params().text(state.code).integer(player));
            }
            kept[i] = true;
        }
        transaction.commit();
    });
    return kept;
}

// The unique index allows at most one such roll, so the first row is the whole answer. Lets a
// caller find a roll already recorded under this nonce.
std::optional<StoredRecord> PostgresStore::findRoll(const std::string& code, std::int64_t player,
                                                    const std::string& nonce) {
    std::optional<StoredRecord> found;
    m_pool.use([&](Connection& connection) {
        const Result rows =
            connection.run("find_roll", Params().text(code).integer(player).text(nonce));
        found.reset();
        if (rows.rows() > 0) found = readRecord(rows, 0);
    });
    return found;
}

// Records with a seq above `after`, lowest first, at most `limit` of them: after 5 with limit 2
// gives 6 and 7 in a log without gaps. To read on, pass the last seq received.
std::vector<StoredRecord> PostgresStore::records(const std::string& code, std::int64_t after,
                                                 std::int64_t limit) {
    std::vector<StoredRecord> result;
    m_pool.use([&](Connection& connection) {
        result = readRecords(
            connection.run("records", Params().text(code).integer(after).integer(limit)));
    });
    return result;
}

// Asks for many rooms in one statement. Codes without a room are missing from the answer, and the
// rows come in no set order, so match them by code and not by place.
std::vector<std::pair<std::string, std::int64_t>> PostgresStore::lastSeqs(
    const std::vector<std::string>& codes) {
    // An array literal of the codes: each quoted, with the array syntax's
    // own characters escaped, though room codes have none of them.
    std::string array = "{";
    for (const std::string& code : codes) {
        // Longer than the opening brace means an element came before. AB and CD give {"AB","CD"};
        // no codes at all give {}, which matches no room.
        if (array.size() > 1) array += ',';
        array += '"';
        for (const char c : code) {
            if (c == '"' || c == '\\') array += '\\';
            array += c;
        }
        array += '"';
    }
    array += '}';
    std::vector<std::pair<std::string, std::int64_t>> seqs;
    m_pool.use([&](Connection& connection) {
        const Result rows = connection.run("last_seqs", Params().text(array));
        seqs.clear();
        for (int row = 0; row < rows.rows(); ++row) {
            seqs.emplace_back(rows.text(row, 0), rows.integer(row, 1));
        }
    });
    return seqs;
}

// Rooms that need attention: open ones whose epoch started before `epochBefore`, and any, open or
// closed, last active before `idleBefore`. Both limits are exclusive: with `epochBefore` 100, an
// epoch started at 99 is due and one started at 100 is not. A room due for both reasons is listed
// once, and the caller has to tell which applies.
std::vector<std::string> PostgresStore::dueRooms(std::int64_t epochBefore,
                                                 std::int64_t idleBefore) {
    std::vector<std::string> codes;
    m_pool.use([&](Connection& connection) {
        const Result rows =
            connection.run("due_rooms", Params().integer(epochBefore).integer(idleBefore));
        codes.clear();
        for (int row = 0; row < rows.rows(); ++row) codes.push_back(rows.text(row, 0));
    });
    return codes;
}

// One statement that commits by itself, so a room never goes without its players and records.
// Deleting a code that is not there does nothing.
void PostgresStore::deleteRoom(const std::string& code) {
    m_pool.use([&](Connection& connection) { connection.run("delete_room", Params().text(code)); });
}

}  // namespace table_postgres
