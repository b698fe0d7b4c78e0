#include "history/log_database.h"

#include <utility>

#include "base/paths.h"
#include "history/roll_columns.h"
#include "storage/database.h"

namespace history {

namespace {

// Version 1: one row a roll (roll_columns.h; ids never used twice, even
// after the log is cleared, so that a session that starts after an id stays
// right), the log's own settings, and the number of rolls.
std::string version1() {
    return createRollsTable() +
           "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
           // The number of rolls, kept by the file itself: counting 100,000
           // rows at every roll would make the cap cost more than the roll.
           "CREATE TABLE roll_count (n INTEGER NOT NULL);"
           "INSERT INTO roll_count VALUES (0);"
           "CREATE TRIGGER roll_added AFTER INSERT ON rolls BEGIN UPDATE roll_count SET n = n + 1; "
           "END;"
           "CREATE TRIGGER roll_removed AFTER DELETE ON rolls BEGIN UPDATE roll_count SET n = n - "
           "1; END;";
}

// Version 2: the saved pools, in their order, each name once whatever its
// case (name_key holds the name case-folded, pool_store.cpp).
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

constexpr const char* kNewerVersion = "it was written by a newer version of Korvessan Dice Roller";

}  // namespace

std::string logFilePath(const std::string& dataFolder) {
    if (dataFolder.empty()) return {};
    return base::joinFolder(dataFolder, kLogFileName);
}

storage::DatabaseFormat logFormat() {
    return {.steps = {{.version = 1, .sql = version1()},
                      {.version = 2, .sql = kVersion2},
                      // Only the space given back, which the upgrade sees to.
                      {.version = 3},
                      {.version = 4, .sql = addedRollColumns(4)},
                      {.version = 5, .sql = addedRollColumns(5)}},
            .newerVersion = kNewerVersion,
            .autoVacuum = storage::AutoVacuum::Incremental,
            .wal = true,
            .synchronous = storage::Synchronous::Normal,
            .lockFile = true,
            .setAsideDamaged = true};
}

std::optional<LogPause> logPause(const storage::Database& database) {
    if (!database.failure()) return std::nullopt;
    return LogPause{.path = database.path(), .failure = *database.failure()};
}

std::string logPausedText(const LogPause& pause) {
    if (pause.path.empty()) {
        return "The roll log is paused: there is no per-user data folder to keep it in.";
    }
    return "The roll log is paused: " + pause.path + " " +
           storage::failureText(pause.failure, kNewerVersion) + ".";
}

std::string logPausedReason(const storage::Database& database) {
    const std::optional<LogPause> pause = logPause(database);
    return pause ? logPausedText(*pause) : std::string();
}

std::optional<LogSetAside> takeLogSetAside(storage::Database& database) {
    std::string aside = database.takeSetAside();
    if (aside.empty()) return std::nullopt;
    return LogSetAside{.path = database.path(), .aside = std::move(aside)};
}

std::string logSetAsideText(const LogSetAside& setAside) {
    return "The roll log " + setAside.path + " was damaged: it was set aside as " + setAside.aside +
           " and a new log was started.";
}

std::string takeLogNotice(storage::Database& database) {
    const std::optional<LogSetAside> setAside = takeLogSetAside(database);
    return setAside ? logSetAsideText(*setAside) : std::string();
}

}  // namespace history
