// A database file's life under formats of other owners than the roll log's
// (whose own is tested with the log, tests/history): the steps of its
// versions, the choices of its format, a newer or damaged file, a failing
// piece of work.
#include "storage/database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "storage/schema.h"
#include "storage/sqlite.h"
#include "support/row_name.h"
#include "support/temp_folder.h"

namespace {

using storage::Connection;
using storage::Database;
using storage::DatabaseFormat;
using Cause = storage::DatabaseFailure::Cause;
using Stage = storage::DatabaseFailure::Stage;
using storage::Statement;
using testing_support::PrintTo;

// A table server's rooms: version 1 made them, version 2 gave each a number
// of seats, by SQL and, for the rooms already there, by a function.
DatabaseFormat roomsFormat(int* upgrades = nullptr) {
    // Within a step the SQL runs before the function, which needs the seats column that the SQL
    // adds: the rooms of a version 1 file all get 4, then big gets 6. The lambda keeps the bare
    // pointer, so the counter must outlive the database using this format.
    return {.steps = {{.version = 1, .sql = "CREATE TABLE rooms (name TEXT NOT NULL);"},
                      {.version = 2,
                       .sql = "ALTER TABLE rooms ADD COLUMN seats INTEGER NOT NULL DEFAULT 4;",
                       .upgrade =
                           [upgrades](Connection& c) {
                               if (upgrades) ++*upgrades;
                               c.execute("UPDATE rooms SET seats = 6 WHERE name = 'big'");
                           }}},
            .newerVersion = "it was written by a newer table server",
            .autoVacuum = storage::AutoVacuum::None,
            .wal = true,
            .synchronous = storage::Synchronous::Full};
}

std::int64_t number(Connection& c, const std::string& sql) {
    Statement query(c, sql);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a query without a row is
    // reported here and the read still follows.
    EXPECT_TRUE(query.step()) << sql;
    return query.integer(0);
}

std::string text(Connection& c, const std::string& sql) {
    Statement query(c, sql);
    EXPECT_TRUE(query.step()) << sql;
    return query.text(0);
}

class DatabaseTest : public testing::Test {
  protected:
    testing_support::TempFolder folder;
    // Built from folder, so it must be declared after it. The rooms folder does not exist yet:
    // tests that write the file themselves make it first, the others leave that to Database.
    std::string path = folder.file("rooms/table.sqlite3");
};

struct FormatCase {
    const char* name;
    bool wal;
    storage::Synchronous synchronous;
    storage::AutoVacuum autoVacuum;
    const char* journalMode;
    int synchronousValue;  // SQLite's: 1 NORMAL, 2 FULL
    int autoVacuumValue;   // SQLite's: 0 none, 1 full, 2 incremental
};

class FormatChoicesTest : public DatabaseTest, public testing::WithParamInterface<FormatCase> {};

TEST_P(FormatChoicesTest, ANewFileTakesEveryStepAndTheChoicesOfItsFormat) {
    DatabaseFormat format = roomsFormat();
    format.wal = GetParam().wal;
    format.synchronous = GetParam().synchronous;
    format.autoVacuum = GetParam().autoVacuum;
    Database database(path, format);
    // The checks below live inside the work, so without this flag a use that answered true and
    // never ran it would pass.
    bool used = false;
    EXPECT_TRUE(database.use([&](Connection& c) {
        used = true;
        EXPECT_EQ(storage::schemaVersion(c), 2);
        EXPECT_EQ(text(c, "PRAGMA journal_mode"), GetParam().journalMode);
        // SQLite keeps this setting per connection and not in the file, so it must be asked on the
        // connection the database hands out.
        EXPECT_EQ(number(c, "PRAGMA synchronous"), GetParam().synchronousValue);
        // SQLite lets a file leave mode none only before its first table exists, or by a VACUUM,
        // so the order of this choice and the steps matters.
        EXPECT_EQ(number(c, "PRAGMA auto_vacuum"), GetParam().autoVacuumValue);
        c.execute("INSERT INTO rooms (name) VALUES ('hall')");
        // The insert names no seats, so 4 is the column's default from step 2.
        EXPECT_EQ(number(c, "SELECT seats FROM rooms"), 4);
    })) << database.failureText();
    EXPECT_TRUE(used);
    EXPECT_EQ(database.failure(), std::nullopt);
    EXPECT_EQ(database.takeSetAside(), "");
}

INSTANTIATE_TEST_SUITE_P(Table, FormatChoicesTest,
                         testing::Values(FormatCase{"TableServer", true, storage::Synchronous::Full,
                                                    storage::AutoVacuum::None, "wal", 2, 0},
                                         FormatCase{"RollLog", true, storage::Synchronous::Normal,
                                                    storage::AutoVacuum::Incremental, "wal", 1, 2},
                                         FormatCase{"NoWal", false, storage::Synchronous::Full,
                                                    storage::AutoVacuum::Full, "delete", 2, 1}),
                         testing_support::RowName());

TEST_F(DatabaseTest, AnOlderFileTakesTheStepsPastItsVersionOnce) {
    std::filesystem::create_directories(folder.file("rooms"));
    {
        Connection old(path, true);
        // The file as step 1 leaves it, plus two rooms. user_version is the number schemaVersion
        // reads, so it must be set for step 1 to be passed over.
        old.execute(
            "CREATE TABLE rooms (name TEXT NOT NULL);"
            "INSERT INTO rooms VALUES ('big'), ('small');"
            "PRAGMA user_version = 1;");
    }
    int upgrades = 0;
    // The first opening goes from version 1 to 2 and calls the function once; the second finds 2
    // and takes no step. Running step 2 again would fail, as the seats column is already there.
    for (int opening = 0; opening < 2; ++opening) {
        Database database(path, roomsFormat(&upgrades));
        EXPECT_TRUE(database.use([](Connection& c) {
            EXPECT_EQ(storage::schemaVersion(c), 2);
            EXPECT_EQ(number(c, "SELECT seats FROM rooms WHERE name = 'big'"), 6);
            EXPECT_EQ(number(c, "SELECT seats FROM rooms WHERE name = 'small'"), 4);
        })) << database.failureText();
    }
    EXPECT_EQ(upgrades, 1);
}

TEST_F(DatabaseTest, AFileOfANewerVersionIsRefusedInItsOwnersWordsAndLeftAlone) {
    std::filesystem::create_directories(folder.file("rooms"));
    {
        Connection newer(path, true);
        newer.execute("CREATE TABLE future (x); PRAGMA user_version = 9;");
    }
    Database database(path, roomsFormat());
    EXPECT_FALSE(database.available());
    EXPECT_EQ(database.failure(),
              (storage::DatabaseFailure{.cause = Cause::NewerVersion, .fileVersion = 9}));
    EXPECT_EQ(database.failureText(),
              "cannot be opened (it was written by a newer table server (file version 9))");
    // The work must not be called at all; the false answer alone would not show that.
    EXPECT_FALSE(database.use([](Connection&) { FAIL() << "work ran on a refused file"; }));
    Connection check(path, false);
    EXPECT_EQ(storage::schemaVersion(check), 9);
}

struct DamageCase {
    const char* name;
    bool setAside;
};

class DamagedDatabaseTest : public DatabaseTest, public testing::WithParamInterface<DamageCase> {};

// A damaged file is set aside and a new one begun, or, where the format says
// so, left where it is and the database paused.
TEST_P(DamagedDatabaseTest, IsSetAsideOrLeftAsItsFormatSays) {
    std::filesystem::create_directories(folder.file("rooms"));
    // These bytes lack the header SQLite expects at the start of a database, so the file cannot be
    // read as one.
    const std::string damaged(5000, 'x');
    folder.write("rooms/table.sqlite3", damaged);
    DatabaseFormat format = roomsFormat();
    format.setAsideDamaged = GetParam().setAside;
    Database database(path, format);
    EXPECT_EQ(database.available(), GetParam().setAside) << database.failureText();
    const std::string aside = database.takeSetAside();
    if (GetParam().setAside) {
        // rfind from position 0 can match only at the very start, so this tests a prefix and
        // leaves the rest of the name open.
        EXPECT_EQ(aside.rfind(path + ".damaged-", 0), 0u) << aside;
        // Compared inside EXPECT_TRUE, which keeps 5000 bytes out of a failure's message.
        EXPECT_TRUE(testing_support::TempFolder::readFile(aside) == damaged);
        EXPECT_EQ(database.takeSetAside(), "") << "told once";
        // Two values fit only a table with the seats column, so the new file has gone through both
        // steps.
        EXPECT_TRUE(
            database.use([](Connection& c) { c.execute("INSERT INTO rooms VALUES ('a', 1)"); }));
    } else {
        EXPECT_EQ(aside, "");
        // ASSERT_TRUE ends the test here if there is no failure, before the next line reads
        // through it.
        ASSERT_TRUE(database.failure());
        EXPECT_EQ(database.failure()->stage, Stage::Opening);
        EXPECT_EQ(database.failureText().rfind("cannot be opened (", 0), 0u)
            << database.failureText();
        EXPECT_TRUE(folder.read("rooms/table.sqlite3") == damaged) << "the file was changed";
        for (const auto& entry : std::filesystem::directory_iterator(folder.file("rooms"))) {
            EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedDatabaseTest,
                         testing::Values(DamageCase{"SetAside", true},
                                         DamageCase{"LeftAlone", false}),
                         testing_support::RowName());

TEST_F(DatabaseTest, TheLockFileIsMadeOnlyWhereTheFormatAsksForIt) {
    // The round without a lock file has to come first: both share one path, so a file left by the
    // other round would spoil the check that none is there.
    for (const bool lockFile : {false, true}) {
        DatabaseFormat format = roomsFormat();
        format.lockFile = lockFile;
        Database database(path, format);
        ASSERT_TRUE(database.available()) << database.failureText();
        EXPECT_EQ(std::filesystem::exists(path + ".lock"), lockFile);
    }
}

// Work that fails pauses the database with the reason; the next piece of
// work tries again.
TEST_F(DatabaseTest, FailedWorkPausesItUntilTheNextWorks) {
    Database database(path, roomsFormat());
    // use catches what the work throws, answers false and keeps the message as the detail.
    EXPECT_FALSE(database.use([](Connection&) { throw std::runtime_error("no seat left"); }));
    EXPECT_EQ(database.failure(),
              (storage::DatabaseFailure{.stage = Stage::Using, .detail = "no seat left"}));
    EXPECT_EQ(database.failureText(), "cannot be used (no seat left)");
    // The paused database still runs this work: the new reason is the one SQLite gives for it, in
    // place of the seat message.
    EXPECT_FALSE(database.use([](Connection& c) { c.execute("SELECT * FROM nowhere"); }));
    EXPECT_EQ(database.failureText(), "cannot be used (no such table: nowhere)");
    // Asking does not lift the pause; the next work that succeeds does, and it clears the failure.
    EXPECT_FALSE(database.available());
    EXPECT_TRUE(database.use([](Connection& c) { c.execute("SELECT * FROM rooms"); }));
    EXPECT_EQ(database.failure(), std::nullopt);
    EXPECT_TRUE(database.available());
}

TEST_F(DatabaseTest, WithoutAPathItCannotBeUsed) {
    Database database("", roomsFormat());
    EXPECT_EQ(database.failure(), std::nullopt) << "nothing said before it is used";
    // Creating the database without a path records no failure; the first use does, and refuses
    // without calling the work.
    EXPECT_FALSE(database.use([](Connection&) { FAIL() << "work ran without a file"; }));
    EXPECT_EQ(database.failure(), storage::DatabaseFailure{.cause = Cause::NoPath});
    EXPECT_EQ(database.failureText(), "cannot be opened (it has no path)");
}

}  // namespace
