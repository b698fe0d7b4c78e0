#include "storage/schema.h"

#include <cstdint>
#include <string>

#include "storage/database_format.h"
#include "storage/sqlite.h"

namespace storage {

namespace {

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

void upgradeSchema(Connection& connection, int version, const DatabaseFormat& format) {
    const int latest = format.version();
    if (version > latest) {
        throw NewerVersionError(
            version, format.newerVersion + " (file version " + std::to_string(version) + ")");
    }
    if (version == latest) return;
    // SQLite takes auto_vacuum only before anything is written to a file, or
    // with a VACUUM, which no transaction may hold: a file made without it
    // (before its format asked for it, or by a program that switched WAL on
    // first, after which SQLite ignores it) is rebuilt before the version
    // that says it is done. Should two programs upgrade at once, the second
    // VACUUM finds nothing to change.
    if (version > 0 && format.autoVacuum != AutoVacuum::None && autoVacuum(connection) == 0) {
        connection.execute(format.autoVacuum == AutoVacuum::Full
                               ? "PRAGMA auto_vacuum = FULL; VACUUM"
                               : "PRAGMA auto_vacuum = INCREMENTAL; VACUUM");
    }
    Transaction transaction(connection);
    // Another program may have upgraded the file meanwhile.
    const int current = schemaVersion(connection);
    for (const SchemaStep& step : format.steps) {
        if (step.version <= current) continue;
        if (!step.sql.empty()) connection.execute(step.sql);
        if (step.upgrade) step.upgrade(connection);
    }
    if (current < latest) connection.execute("PRAGMA user_version = " + std::to_string(latest));
    transaction.commit();
}

}  // namespace storage
