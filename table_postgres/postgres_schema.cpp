#include "table_postgres/postgres_schema.h"

#include <array>
#include <string>

#include "table/store.h"

namespace table_postgres {

namespace {

// The same rooms, seats and records as the SQLite file keeps (a record
// as its canonical text, the bytes its entry hash is taken over; a token
// only as its SHA-256), and each epoch's seed in a table of its own,
// where every server of a room finds it and two cannot begin the same
// epoch twice.
constexpr const char* kVersion1 =
    "CREATE TABLE rooms ("
    "  code text PRIMARY KEY,"
    "  name text NOT NULL,"
    "  created bigint NOT NULL,"
    "  last_activity bigint NOT NULL,"
    "  locked boolean NOT NULL,"
    "  closed boolean NOT NULL,"
    "  epoch bigint NOT NULL,"
    "  seed bytea NOT NULL,"
    "  epoch_started bigint NOT NULL,"
    "  last_seq bigint NOT NULL,"
    "  chain bytea NOT NULL,"
    "  bytes bigint NOT NULL);"
    "CREATE TABLE players ("
    "  room text NOT NULL REFERENCES rooms(code) ON DELETE CASCADE,"
    "  number bigint NOT NULL,"
    "  name text NOT NULL,"
    "  token_hash bytea NOT NULL,"
    "  removed boolean NOT NULL,"
    "  PRIMARY KEY (room, number));"
    "CREATE TABLE records ("
    "  room text NOT NULL REFERENCES rooms(code) ON DELETE CASCADE,"
    "  seq bigint NOT NULL,"
    "  type text NOT NULL,"
    "  player bigint,"
    "  nonce text,"
    "  answers bigint,"
    "  body text NOT NULL,"
    "  chain bytea NOT NULL,"
    "  luck double precision,"
    "  PRIMARY KEY (room, seq));"
    "CREATE UNIQUE INDEX records_nonce ON records (room, player, nonce) WHERE nonce IS NOT NULL;"
    "CREATE INDEX records_answers ON records (room, answers) WHERE answers IS NOT NULL;"
    "CREATE TABLE epochs ("
    "  room text NOT NULL REFERENCES rooms(code) ON DELETE CASCADE,"
    "  epoch bigint NOT NULL,"
    "  seed bytea NOT NULL,"
    "  started bigint NOT NULL,"
    "  PRIMARY KEY (room, epoch));"
    "CREATE INDEX rooms_epoch ON rooms (closed, epoch_started);"
    "CREATE INDEX rooms_activity ON rooms (last_activity);";

// A roll's luck kept with its variance over the roll's pool, which a
// client needs to judge a player's luck over many rolls.
constexpr const char* kVersion2 = "ALTER TABLE records ADD COLUMN luck_variance double precision;";

// Leases: the work one server of many does at a time (the rooms'
// maintenance), held until a time and taken over once it runs out.
constexpr const char* kVersion3 =
    "CREATE TABLE leases ("
    "  name text PRIMARY KEY,"
    "  holder text NOT NULL,"
    "  until bigint NOT NULL);";

constexpr std::array<const char*, kSchemaVersion> kSteps{kVersion1, kVersion2, kVersion3};

// Held by the transaction that upgrades: a second server starting at the
// same moment waits, then finds the work done.
constexpr std::int64_t kUpgradeLock = 0x4b6f7276'54626c65;  // "KorvTble"

}  // namespace

void upgradeSchema(Connection& connection) {
    connection.execute("BEGIN");
    try {
        connection.runOnce("SELECT pg_advisory_xact_lock($1)", Params().integer(kUpgradeLock));
        connection.execute("CREATE TABLE IF NOT EXISTS schema_version (version integer NOT NULL)");
        const Result found = connection.runOnce("SELECT version FROM schema_version");
        const std::int64_t version = found.rows() == 0 ? 0 : found.integer(0, 0);
        if (version > kSchemaVersion) {
            throw table::StoreError(
                "the database was upgraded by a newer version of korvessan-table (schema " +
                std::to_string(version) + ", this one knows " + std::to_string(kSchemaVersion) +
                ")");
        }
        for (std::int64_t step = version; step < kSchemaVersion; ++step) {
            connection.execute(kSteps.at(static_cast<std::size_t>(step)));
        }
        if (found.rows() == 0) {
            connection.runOnce("INSERT INTO schema_version (version) VALUES ($1)",
                               Params().integer(kSchemaVersion));
        } else if (version < kSchemaVersion) {
            connection.runOnce("UPDATE schema_version SET version = $1",
                               Params().integer(kSchemaVersion));
        }
        connection.execute("COMMIT");
    } catch (...) {
        if (!connection.broken()) {
            try {
                connection.execute("ROLLBACK");
            } catch (const table::StoreError&) {
                // The connection is dropped as unusable anyway.
            }
        }
        throw;
    }
}

}  // namespace table_postgres
