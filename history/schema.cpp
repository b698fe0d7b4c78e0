#include "history/schema.h"

#include <cstdint>
#include <string>

#include "history/sqlite.h"

namespace history {

namespace {

// Version 1: one row a roll (the totals as 16-bit little-endian numbers;
// ids never used twice, even after the log is cleared, so that a session
// that starts after an id stays right), the log's own settings, and the
// number of rolls.
constexpr const char* kVersion1 =
    "CREATE TABLE rolls ("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
    "  time INTEGER NOT NULL,"
    "  source TEXT NOT NULL CHECK (source IN ('window', 'terminal')),"
    "  label TEXT NOT NULL DEFAULT '',"
    "  dice INTEGER NOT NULL,"
    "  target REAL NOT NULL,"
    "  mode TEXT NOT NULL CHECK (mode IN ('D6', 'D8')),"
    "  open_test INTEGER NOT NULL,"
    "  synopsis INTEGER NOT NULL,"
    "  allow_success INTEGER NOT NULL,"
    "  over_num INTEGER NOT NULL,"
    "  totals BLOB NOT NULL,"
    "  successes INTEGER NOT NULL,"
    "  highest INTEGER NOT NULL,"
    "  all_lowest INTEGER NOT NULL,"
    "  luck REAL NOT NULL,"
    "  luck_variance REAL NOT NULL);"
    "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    // The number of rolls, kept by the file itself: counting 100,000 rows
    // at every roll would make the cap cost more than the roll.
    "CREATE TABLE roll_count (n INTEGER NOT NULL);"
    "INSERT INTO roll_count VALUES (0);"
    "CREATE TRIGGER roll_added AFTER INSERT ON rolls BEGIN UPDATE roll_count SET n = n + 1; END;"
    "CREATE TRIGGER roll_removed AFTER DELETE ON rolls BEGIN UPDATE roll_count SET n = n - 1; END;";

// Version 2: the saved pools, in their order, each name once whatever its
// case (name_key holds the name folded to lower case).
constexpr const char* kVersion2 =
    "CREATE TABLE pools ("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
    "  position INTEGER NOT NULL,"
    "  name TEXT NOT NULL,"
    "  name_key TEXT NOT NULL UNIQUE,"
    "  dice INTEGER NOT NULL,"
    "  target INTEGER NOT NULL,"
    "  mode TEXT NOT NULL CHECK (mode IN ('D6', 'D8')),"
    "  open_test INTEGER NOT NULL);";

// 0: the file never gives space back; 1: at every commit; 2: when asked.
std::int64_t autoVacuum(Connection& connection) {
    Statement query(connection, "PRAGMA auto_vacuum");
    query.step();
    return query.integer(0);
}

}  // namespace

int schemaVersion(Connection& connection) {
    Statement query(connection, "PRAGMA user_version");
    query.step();
    return static_cast<int>(query.integer(0));
}

bool quickCheck(Connection& connection) {
    Statement check(connection, "PRAGMA quick_check");
    return check.step() && check.text(0) == "ok";
}

void upgradeSchema(Connection& connection, int version) {
    if (version > kSchemaVersion) {
        throw SqliteError(1,
                          "it was written by a newer version of Korvessan Dice Roller (file "
                          "version " +
                              std::to_string(version) + ")");
    }
    if (version == kSchemaVersion) return;
    // Versions 1 and 2 switched WAL on before asking for auto_vacuum, which
    // SQLite then ignored: their files never give space back. Only a VACUUM
    // can switch it on now, and not inside a transaction. It comes before
    // the version that says it is done; should two programs upgrade at once,
    // the second VACUUM finds nothing to change.
    if (version > 0 && autoVacuum(connection) == 0) {
        connection.execute("PRAGMA auto_vacuum = INCREMENTAL; VACUUM");
    }
    Transaction transaction(connection);
    // Another program may have upgraded the file meanwhile.
    const int current = schemaVersion(connection);
    if (current < 1) connection.execute(kVersion1);
    if (current < 2) connection.execute(kVersion2);
    if (current < kSchemaVersion) {
        connection.execute("PRAGMA user_version = " + std::to_string(kSchemaVersion));
    }
    transaction.commit();
}

}  // namespace history
