// The roll log on temporary databases: what goes in comes out, the caps,
// an older file, and every way the file can fail (damaged, locked, full,
// not there to be made) without costing a roll.
#include "history/roll_log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <latch>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "history/log_database.h"
#include "history/pool_store.h"
#include "storage/schema.h"
#include "storage/sqlite.h"
#include "support/opened_log.h"
#include "support/row_name.h"
#include "support/temp_folder.h"

namespace {

using history::RollLogLimits;
using history::RollRecord;
using testing_support::PrintTo;
// The log over a database file of its own.
using RollLog = testing_support::OpenedLog;

RollRecord roll(int dice, double target, std::vector<std::int16_t> totals, int successes,
                const std::string& label = "") {
    RollRecord r;
    r.time = 1'797'000'000 + dice;
    r.label = label;
    r.request = {.diceCount = static_cast<std::int16_t>(dice),
                 .targetNumber = target,
                 .mode = engine::DieMode::D6,
                 .allowSuccess = false,
                 .overNum = 6};
    r.result.totals = std::move(totals);
    r.result.successes = static_cast<std::int16_t>(successes);
    r.result.highest = r.result.totals.empty() ? 0 : r.result.totals.front();
    r.result.allLowest = false;
    r.luck = 0.25;
    r.luckVariance = 0.05;
    return r;
}

// The bytes of the log's main file on disk, once no program has it open:
// closing the last connection writes the WAL into it (a checkpoint).
std::uintmax_t bytesOnDisk(const std::string& path) { return std::filesystem::file_size(path); }

// The files a damaged log was set aside as (journals left out): their
// names and bytes.
std::map<std::string, std::string> setAsideFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("history.sqlite3.damaged-", 0) == 0 && !name.ends_with("-wal") &&
            !name.ends_with("-shm") && !name.ends_with("-journal")) {
            files[name] = testing_support::TempFolder::readFile(entry.path().string());
        }
    }
    return files;
}

class RollLogTest : public testing::Test {
  protected:
    std::string path() const { return folder.file("data/history.sqlite3"); }

    testing_support::TempFolder folder;
};

TEST_F(RollLogTest, WhatIsAppendedComesBackWithItsResultText) {
    RollLog log(path());
    ASSERT_TRUE(log.available()) << log.pausedReason();
    RollRecord first = roll(3, 4, {14, 5, 1}, 2, "Dodge");
    first.synopsis = true;
    RollRecord second = roll(2, 5, {7, 0}, 1);
    second.request.mode = engine::DieMode::D8;
    second.openTest = true;
    second.source = history::Source::Terminal;
    ASSERT_TRUE(log.append(first));
    ASSERT_TRUE(log.append(second));
    EXPECT_GT(second.id, first.id);

    const auto page = log.page(0, 10);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0].id, second.id);  // newest first
    EXPECT_EQ(page[0].source, history::Source::Terminal);
    EXPECT_EQ(page[0].request.mode, engine::DieMode::D8);
    EXPECT_TRUE(page[0].openTest);
    EXPECT_TRUE(page[0].result.totals.empty()) << "a page leaves the totals out";
    EXPECT_EQ(page[1].label, "Dodge");
    EXPECT_EQ(log.page(second.id, 10).size(), 1u);

    const auto found = log.find(first.id);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->result.totals, (std::vector<std::int16_t>{14, 5, 1}));
    EXPECT_EQ(history::resultText(*found), "14 05 01 \r\n#D:3 TN:4 H#:14 S:2");
    EXPECT_EQ(engine::poolText(found->request, found->openTest), "3 D6 vs 4");
    EXPECT_EQ(engine::poolText(page[0].request, page[0].openTest), "2 D8 vs 5 open");
    EXPECT_EQ(found->time, first.time);
    EXPECT_DOUBLE_EQ(found->luck, 0.25);

    const auto latest = log.latest(5);
    ASSERT_EQ(latest.size(), 2u);
    EXPECT_EQ(latest.back().id, second.id);  // newest last
    EXPECT_EQ(log.newestId(), second.id);
}

// Every field of a record goes into its own column and comes back from it,
// each value unlike the defaults and the others.
TEST_F(RollLogTest, EveryFieldComesBackAsItWasAppended) {
    RollLog log(path());
    RollRecord r;
    r.time = 1'797'541'445;
    r.source = history::Source::Terminal;
    r.label = "Soak";
    r.request = {.diceCount = 1234,
                 .targetNumber = 7.5,
                 .mode = engine::DieMode::D8,
                 .allowSuccess = true,
                 .overNum = -12};
    r.openTest = true;
    r.synopsis = false;
    r.result = {.totals = {32767, 9, -32768},
                .successes = 321,
                .highest = 4321,
                .allLowest = true,
                .faces = {7, 7, 2, 8, 3}};
    r.facesKept = true;
    r.luck = 0.875;
    r.luckVariance = 0.0625;
    ASSERT_TRUE(log.append(r)) << log.pausedReason();
    const std::optional<RollRecord> found = log.find(r.id);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, r.id);
    EXPECT_EQ(found->time, r.time);
    EXPECT_EQ(found->source, r.source);
    EXPECT_EQ(found->label, r.label);
    EXPECT_EQ(found->request, r.request);
    EXPECT_EQ(found->openTest, r.openTest);
    EXPECT_EQ(found->synopsis, r.synopsis);
    EXPECT_EQ(found->result.totals, r.result.totals);
    EXPECT_EQ(found->result.successes, r.result.successes);
    EXPECT_EQ(found->result.highest, r.result.highest);
    EXPECT_EQ(found->result.allLowest, r.result.allLowest);
    EXPECT_EQ(found->result.faces, r.result.faces);
    EXPECT_TRUE(found->facesKept);
    EXPECT_EQ(found->luck, r.luck);
    EXPECT_EQ(found->luckVariance, r.luckVariance);
    // A page reads the same columns, the totals left out.
    const RollRecord paged = log.page(0, 1).at(0);
    EXPECT_EQ(paged.request, r.request);
    EXPECT_EQ(paged.luckVariance, r.luckVariance);
    EXPECT_TRUE(paged.result.totals.empty());
    EXPECT_TRUE(paged.result.faces.empty());
    // Asked for whole, a page has them.
    const RollRecord whole = log.latest(1, RollLog::Detail::Whole).at(0);
    EXPECT_EQ(whole.result.totals, r.result.totals);
    EXPECT_EQ(whole.result.faces, r.result.faces);
}

// A roll of 0 dice kept its faces (there are none); a roll logged without
// them did not: the two stay apart.
TEST_F(RollLogTest, NoFacesKeptIsNotZeroDice) {
    RollLog log(path());
    RollRecord none = roll(0, 4, {}, 0);
    none.facesKept = true;
    RollRecord unkept = roll(2, 4, {5, 3}, 1);
    ASSERT_TRUE(log.append(none)) << log.pausedReason();
    ASSERT_TRUE(log.append(unkept));
    EXPECT_TRUE(log.find(none.id)->facesKept);
    EXPECT_FALSE(log.find(unkept.id)->facesKept);
}

// The rolls table a new file is made with is, to the letter, the one every
// version has made: the columns are declared once, the file's schema never
// changes with them.
TEST_F(RollLogTest, ANewFileHasTheRollsTableEveryVersionMade) {
    RollLog log(path());
    ASSERT_TRUE(log.available()) << log.pausedReason();
    storage::Connection c(path(), false);
    storage::Statement table(c, "SELECT sql FROM sqlite_master WHERE name = 'rolls'");
    ASSERT_TRUE(table.step());
    EXPECT_EQ(table.text(0),
              "CREATE TABLE rolls (  id INTEGER PRIMARY KEY AUTOINCREMENT,  time INTEGER NOT NULL,"
              "  source TEXT NOT NULL CHECK (source IN ('window', 'terminal')),"
              "  label TEXT NOT NULL DEFAULT '',  dice INTEGER NOT NULL,  target REAL NOT NULL,"
              "  mode TEXT NOT NULL CHECK (mode IN ('D6', 'D8')),  open_test INTEGER NOT NULL,"
              "  synopsis INTEGER NOT NULL,  allow_success INTEGER NOT NULL,"
              "  over_num INTEGER NOT NULL,  totals BLOB NOT NULL,  successes INTEGER NOT NULL,"
              "  highest INTEGER NOT NULL,  all_lowest INTEGER NOT NULL,  luck REAL NOT NULL,"
              "  luck_variance REAL NOT NULL, faces BLOB, table_room TEXT, table_request TEXT)");
}

TEST_F(RollLogTest, LabelsAreKeptAsTheyAreAndLineBreaksRefused) {
    RollLog log(path());
    RollRecord r = roll(1, 4, {3}, 0);
    ASSERT_TRUE(log.append(r));
    const std::string label = "Robert'); DROP TABLE rolls;-- \xc3\xa9\xe2\x82\xac";
    EXPECT_TRUE(log.setLabel(r.id, label));
    EXPECT_EQ(log.find(r.id)->label, label);
    EXPECT_FALSE(log.setLabel(r.id, "two\nlines"));
    EXPECT_FALSE(log.setLabel(r.id, std::string(201, 'x')));
    EXPECT_TRUE(log.setLabel(r.id, std::string(200, 'x')));
    // 200 characters of two bytes each are still 200 characters.
    std::string accented;
    for (int i = 0; i < 200; ++i) accented += "\xc3\xa9";
    EXPECT_EQ(history::labelRefusal(accented), "");
    EXPECT_NE(history::labelRefusal(accented + "x"), "");
}

TEST_F(RollLogTest, KeepsOnlyTheNewestRollsPastTheCountCap) {
    RollLog log(path(), RollLogLimits{.maxRolls = 5});
    std::vector<std::int64_t> ids;
    for (int i = 1; i <= 8; ++i) {
        RollRecord r = roll(i, 4, {static_cast<std::int16_t>(i)}, 0);
        ASSERT_TRUE(log.append(r));
        ids.push_back(r.id);
    }
    const auto kept = log.latest(100);
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_EQ(kept.front().id, ids[3]);
    EXPECT_EQ(kept.back().id, ids[7]);
}

TEST_F(RollLogTest, KeepsTheFileUnderTheByteCapByDroppingTheOldest) {
    const std::int64_t cap = 600 * 1024;
    {
        RollLog log(path(), RollLogLimits{.maxBytes = cap});
        std::int64_t newest = 0;
        for (int i = 0; i < 40; ++i) {
            // 20,000 totals and their faces: 60 KB a roll, so the cap holds
            // about 10 of them.
            RollRecord r = roll(20000, 4, std::vector<std::int16_t>(20000, 3), 0);
            r.result.faces.assign(20000, 3);
            r.facesKept = true;
            ASSERT_TRUE(log.append(r)) << log.pausedReason();
            newest = r.id;
        }
        const auto kept = log.latest(100);
        EXPECT_LT(kept.size(), 40u);
        EXPECT_GT(kept.size(), 5u);
        EXPECT_EQ(kept.back().id, newest);
    }
    // The space of the dropped rolls is given back, not only marked free.
    EXPECT_LE(bytesOnDisk(path()), static_cast<std::uintmax_t>(cap));
}

// The space of dropped rolls goes back to the disk, not only onto SQLite's
// list of free pages inside the file: when a smaller cap drops many rolls at
// once, and when the log is cleared.
TEST_F(RollLogTest, ASmallerCapAndClearGiveTheSpaceBackToTheDisk) {
    {
        RollLog log(path());
        for (int i = 0; i < 40; ++i) {
            // 20,000 totals: 40 KB a roll.
            RollRecord r = roll(20000, 4, std::vector<std::int16_t>(20000, 3), 0);
            ASSERT_TRUE(log.append(r)) << log.pausedReason();
        }
    }
    EXPECT_GT(bytesOnDisk(path()), 40u * 40'000);
    const std::int64_t cap = 600 * 1024;
    {
        RollLog log(path(), RollLogLimits{.maxBytes = cap});
        RollRecord r = roll(1, 4, {3}, 0);
        ASSERT_TRUE(log.append(r)) << log.pausedReason();
        EXPECT_LT(log.latest(100).size(), 16u);
    }
    EXPECT_LE(bytesOnDisk(path()), static_cast<std::uintmax_t>(cap));
    {
        RollLog log(path());
        ASSERT_TRUE(log.clear());
    }
    EXPECT_LE(bytesOnDisk(path()), 64u * 1024);
}

TEST_F(RollLogTest, ClearEmptiesTheLogAndKeepLogIsRemembered) {
    {
        RollLog log(path());
        RollRecord r = roll(1, 4, {3}, 0);
        ASSERT_TRUE(log.append(r));
        EXPECT_TRUE(log.keepLog());
        ASSERT_TRUE(log.setKeepLog(false));
        ASSERT_TRUE(log.clear());
        EXPECT_TRUE(log.latest(10).empty());
    }
    RollLog again(path());
    EXPECT_FALSE(again.keepLog());
    EXPECT_EQ(again.newestId(), 0);
}

// The window program asks for its language at every start: a player who
// never rolled must not find a log made for that, and a choice outlives the
// program.
TEST_F(RollLogTest, TheLanguageIsRememberedAndAskingForItMakesNoFile) {
    {
        RollLog log(path());
        EXPECT_EQ(log.language(), "");
        EXPECT_FALSE(std::filesystem::exists(path()));
        EXPECT_TRUE(log.pausedReason().empty());
        ASSERT_TRUE(log.setLanguage("pt_BR")) << log.pausedReason();
    }
    RollLog again(path());
    EXPECT_EQ(again.language(), "pt_BR");
    ASSERT_TRUE(again.setLanguage(""));
    EXPECT_EQ(RollLog(path()).language(), "");
}

TEST_F(RollLogTest, LucksAfterASessionStart) {
    RollLog log(path());
    RollRecord before = roll(1, 4, {3}, 0);
    ASSERT_TRUE(log.append(before));
    const std::int64_t sessionStart = log.newestId();
    for (double luck : {0.1, 0.9}) {
        RollRecord r = roll(2, 4, {5, 1}, 1);
        r.luck = luck;
        ASSERT_TRUE(log.append(r));
    }
    const auto lucks = log.lucksAfter(sessionStart);
    ASSERT_EQ(lucks.size(), 2u);
    EXPECT_DOUBLE_EQ(lucks[0].luck, 0.1);
    EXPECT_DOUBLE_EQ(lucks[1].variance, 0.05);
}

// The tables of the first version of the log, as that version made them.
constexpr const char* kFirstVersionTables =
    "CREATE TABLE rolls (id INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER NOT NULL, "
    "source TEXT NOT "
    "NULL, label TEXT NOT NULL DEFAULT '', dice INTEGER NOT NULL, target REAL NOT NULL, "
    "mode TEXT NOT NULL, open_test INTEGER NOT NULL, synopsis INTEGER NOT NULL, "
    "allow_success INTEGER NOT NULL, over_num INTEGER NOT NULL, totals BLOB NOT NULL, "
    "successes INTEGER NOT NULL, highest INTEGER NOT NULL, all_lowest INTEGER NOT NULL, "
    "luck REAL NOT NULL, luck_variance REAL NOT NULL);"
    "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE roll_count (n INTEGER NOT NULL);"
    "INSERT INTO roll_count VALUES (0);"
    "CREATE TRIGGER roll_added AFTER INSERT ON rolls BEGIN UPDATE roll_count SET n = n + "
    "1; "
    "END;"
    "CREATE TRIGGER roll_removed AFTER DELETE ON rolls BEGIN UPDATE roll_count SET n = n - "
    "1; END;";

// What the second version added: the saved pools.
constexpr const char* kSecondVersionTables =
    "CREATE TABLE pools (id INTEGER PRIMARY KEY AUTOINCREMENT, position INTEGER NOT NULL, "
    "name TEXT NOT NULL, name_key TEXT NOT NULL UNIQUE, dice INTEGER NOT NULL, "
    "target INTEGER NOT NULL, mode TEXT NOT NULL CHECK (mode IN ('D6', 'D8')), "
    "open_test INTEGER NOT NULL);";

// A file of the first version of the log, as that version wrote it.
// A log file as an older version left it: `tables` and one roll of two
// dice against 5 (11 and 3) with id `id`, at `version`.
void writeOlderLog(const std::string& path, const std::string& tables, int id, int version) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    storage::Connection old(path, true);
    old.execute(tables + "INSERT INTO rolls VALUES (" + std::to_string(id) +
                ", 1797000000, 'terminal', 'Soak', 2, 5, 'D6', 0, 1, 0, 6, x'0b000300', 1, 11, "
                "0, 0.75, 0.04); PRAGMA user_version = " +
                std::to_string(version) + ";");
}

TEST_F(RollLogTest, OpensAFileOfTheFirstVersion) {
    writeOlderLog(path(), kFirstVersionTables, 7, 1);
    RollLog log(path());
    ASSERT_TRUE(log.available()) << log.pausedReason();
    const auto found = log.find(7);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->label, "Soak");
    EXPECT_EQ(history::resultText(*found), "11 03 \r\n#D:2 TN:5 H#:11 S:1");
    EXPECT_FALSE(found->facesKept);
    RollRecord next = roll(1, 4, {2}, 0);
    EXPECT_TRUE(log.append(next));
    EXPECT_EQ(next.id, 8);
    storage::Connection check(path(), false);
    EXPECT_EQ(storage::schemaVersion(check), history::kSchemaVersion);
    // The upgraded file keeps pools too.
    history::PoolStore pools(log.database());
    history::Pool soak{.name = "Soak", .dice = 9, .target = 5};
    EXPECT_FALSE(pools.add(soak));
    EXPECT_EQ(pools.list().size(), 1u);
}

struct OlderFileCase {
    const char* name;
    int version;
};

class OlderFileTest : public RollLogTest, public testing::WithParamInterface<OlderFileCase> {};

// The earlier versions switched WAL on before asking SQLite to give space
// back, which it then ignored: their files never shrink. Opening one
// converts it, once, keeping every roll; from then on it shrinks.
TEST_P(OlderFileTest, IsConvertedOnceAndThenGivesSpaceBack) {
    std::filesystem::create_directories(folder.file("data"));
    {
        storage::Connection old(path(), true);
        old.execute("PRAGMA journal_mode=WAL; PRAGMA auto_vacuum = INCREMENTAL;");
        old.execute(kFirstVersionTables);
        if (GetParam().version >= 2) old.execute(kSecondVersionTables);
        // 30 rolls of 20,000 dice.
        old.execute(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30) "
            "INSERT INTO rolls (time, source, label, dice, target, mode, open_test, synopsis, "
            "allow_success, over_num, totals, successes, highest, all_lowest, luck, "
            "luck_variance) SELECT 1797000000 + i, 'window', 'old', 20000, 4, 'D6', 0, 1, 0, 6, "
            "zeroblob(40000), 0, 3, 0, 0.5, 0.01 FROM n");
        old.execute("PRAGMA user_version = " + std::to_string(GetParam().version));
        storage::Statement autoVacuum(old, "PRAGMA auto_vacuum");
        ASSERT_TRUE(autoVacuum.step());
        ASSERT_EQ(autoVacuum.integer(0), 0) << "such a file does not give space back";
    }
    {
        RollLog log(path());
        ASSERT_TRUE(log.available()) << log.pausedReason();
        const auto rolls = log.latest(100);
        ASSERT_EQ(rolls.size(), 30u);
        EXPECT_EQ(rolls.back().label, "old");
        EXPECT_EQ(log.find(rolls.back().id)->result.totals.size(), 20000u);
    }
    {
        storage::Connection check(path(), false);
        EXPECT_EQ(storage::schemaVersion(check), history::kSchemaVersion);
        storage::Statement autoVacuum(check, "PRAGMA auto_vacuum");
        ASSERT_TRUE(autoVacuum.step());
        EXPECT_EQ(autoVacuum.integer(0), 2) << "incremental";
    }
    EXPECT_GT(bytesOnDisk(path()), 30u * 40'000);
    {
        RollLog log(path());
        ASSERT_TRUE(log.clear()) << log.pausedReason();
    }
    EXPECT_LE(bytesOnDisk(path()), 64u * 1024);
}

INSTANTIATE_TEST_SUITE_P(Cases, OlderFileTest,
                         testing::Values(OlderFileCase{"FirstVersion", 1},
                                         OlderFileCase{"SecondVersion", 2}),
                         testing_support::RowName());

// The version before faces were kept: its rolls come back saying they kept
// none, and the rolls logged after it keep theirs.
TEST_F(RollLogTest, AFileOfTheThirdVersionGainsFaces) {
    // The third version's files give space back (auto_vacuum before WAL).
    writeOlderLog(path(),
                  std::string("PRAGMA auto_vacuum = INCREMENTAL; PRAGMA journal_mode=WAL;") +
                      kFirstVersionTables + kSecondVersionTables,
                  3, 3);
    RollLog log(path());
    ASSERT_TRUE(log.available()) << log.pausedReason();
    const auto old = log.find(3);
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->facesKept);
    EXPECT_EQ(old->result.totals, (std::vector<std::int16_t>{11, 3}));
    RollRecord next = roll(2, 5, {11, 3}, 1);
    next.result.faces = {6, 5, 3};
    next.facesKept = true;
    ASSERT_TRUE(log.append(next));
    EXPECT_EQ(log.find(next.id)->result.faces, next.result.faces);
    storage::Connection check(path(), false);
    EXPECT_EQ(storage::schemaVersion(check), history::kSchemaVersion);
}

// The version before rolls at a shared table were logged: its rolls come
// back as rolls made here, and a roll at a table keeps its room and
// request, found again by its room's code alone.
TEST_F(RollLogTest, AFileOfTheFourthVersionGainsTableRolls) {
    writeOlderLog(path(),
                  std::string("PRAGMA auto_vacuum = INCREMENTAL; PRAGMA journal_mode=WAL;") +
                      kFirstVersionTables + kSecondVersionTables,
                  3, 4);
    {
        // The fourth version's faces, NULL for the roll before them.
        storage::Connection old(path(), false);
        old.execute("ALTER TABLE rolls ADD COLUMN faces BLOB;");
    }
    RollLog log(path());
    ASSERT_TRUE(log.available()) << log.pausedReason();
    const auto old = log.find(3);
    ASSERT_TRUE(old);
    EXPECT_TRUE(old->tableRoom.empty());
    EXPECT_TRUE(old->tableRequest.empty());
    const std::string room = "http://127.0.0.1:8470/r/ABCDEFGHJK";
    RollRecord atTable = roll(2, 5, {11, 3}, 1);
    atTable.tableRoom = room;
    atTable.tableRequest = R"({"request":{"dice":2},"seq":5})";
    RollRecord elsewhere = atTable;
    elsewhere.tableRoom = "http://127.0.0.1:8470/r/OTHER";
    elsewhere.tableRequest = R"({"request":{"dice":3},"seq":2})";
    RollRecord here = roll(2, 5, {11, 3}, 1);
    ASSERT_TRUE(log.append(atTable));
    ASSERT_TRUE(log.append(elsewhere));
    ASSERT_TRUE(log.append(here));
    EXPECT_EQ(log.find(atTable.id)->tableRoom, room);
    EXPECT_EQ(log.find(atTable.id)->tableRequest, atTable.tableRequest);
    EXPECT_TRUE(log.find(here.id)->tableRequest.empty());
    EXPECT_EQ(log.tableRequests("ABCDEFGHJK"), std::vector<std::string>{atTable.tableRequest});
    EXPECT_TRUE(log.tableRequests("DEFGHJK").empty());
    storage::Connection check(path(), false);
    EXPECT_EQ(storage::schemaVersion(check), history::kSchemaVersion);
    storage::Statement nulls(check, "SELECT count(*) FROM rolls WHERE table_room IS NULL");
    ASSERT_TRUE(nulls.step());
    EXPECT_EQ(nulls.integer(0), 2);
}

TEST_F(RollLogTest, AFileOfANewerVersionIsLeftAlone) {
    std::filesystem::create_directories(folder.file("data"));
    {
        storage::Connection newer(path(), true);
        newer.execute("CREATE TABLE future (x); PRAGMA user_version = 99;");
    }
    RollLog log(path());
    EXPECT_FALSE(log.available());
    using Cause = storage::DatabaseFailure::Cause;
    EXPECT_EQ(log.pause(),
              (history::LogPause{.path = path(),
                                 .failure = {.cause = Cause::NewerVersion, .fileVersion = 99}}));
    EXPECT_EQ(log.pausedReason(), "The roll log is paused: " + path() +
                                      " cannot be opened (it was written by a newer version of "
                                      "Korvessan Dice Roller (file version 99)).");
    RollRecord r = roll(1, 4, {3}, 0);
    EXPECT_FALSE(log.append(r));
    storage::Connection check(path(), false);
    EXPECT_EQ(storage::schemaVersion(check), 99);
}

struct DamageCase {
    const char* name;
    bool headerIntact;  // a database whose pages are damaged, or no database at all
};

class DamagedFileTest : public RollLogTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFileTest, IsSetAsideAndANewLogStarted) {
    std::filesystem::create_directories(folder.file("data"));
    if (GetParam().headerIntact) {
        {
            RollLog log(path());
            for (int i = 0; i < 50; ++i) {
                RollRecord r = roll(400, 4, std::vector<std::int16_t>(400, 5), 0);
                ASSERT_TRUE(log.append(r));
            }
        }
        // Scribble over the pages after the first, as a failing disk would.
        std::string bytes = testing_support::TempFolder::readFile(path());
        ASSERT_GT(bytes.size(), 20000u);
        for (std::size_t i = 8192; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i * 31);
        folder.write("data/history.sqlite3", bytes);
    } else {
        folder.write("data/history.sqlite3", std::string(5000, 'x'));
    }

    RollLog log(path());
    ASSERT_TRUE(log.available()) << log.pausedReason();
    const std::optional<history::LogSetAside> told = log.takeSetAside();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->path, path());
    EXPECT_EQ(told->aside.rfind(path() + ".damaged-", 0), 0u) << told->aside;
    EXPECT_EQ(history::logSetAsideText(*told), "The roll log " + path() +
                                                   " was damaged: it was set aside as " +
                                                   told->aside + " and a new log was started.");
    EXPECT_EQ(log.takeSetAside(), std::nullopt) << "said once";
    EXPECT_EQ(log.takeNotice(), "") << "said once";
    int setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.file("data"))) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("history.sqlite3.damaged-", 0) == 0 &&
            name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos) {
            ++setAside;
            EXPECT_EQ(name.size(), std::string("history.sqlite3.damaged-20261217-210405").size())
                << name;
        }
    }
    EXPECT_EQ(setAside, 1);
    RollRecord r = roll(1, 4, {3}, 0);
    EXPECT_TRUE(log.append(r));
    EXPECT_EQ(log.latest(10).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFileTest,
                         testing::Values(DamageCase{"NotADatabase", false},
                                         DamageCase{"DamagedPages", true}),
                         testing_support::RowName());

// The set-aside name is stamped to the second: a damage within the same
// second takes a name of its own, and no set-aside file is ever replaced.
TEST_F(RollLogTest, DamagesWithinOneSecondAreEachKept) {
    std::filesystem::create_directories(folder.file("data"));
    std::set<std::string> damaged;
    for (char fill : {'x', 'y', 'z'}) {
        const std::string bytes(5000, fill);
        damaged.insert(bytes);
        folder.write("data/history.sqlite3", bytes);
        RollLog log(path());
        ASSERT_TRUE(log.available()) << log.pausedReason();
        // The notice names the file that holds these bytes now.
        const std::string notice = log.takeNotice();
        const auto kept = setAsideFiles(folder.file("data"));
        const auto named = std::find_if(kept.begin(), kept.end(), [&](const auto& file) {
            return notice.find(file.first + " and a new log") != std::string::npos;
        });
        ASSERT_NE(named, kept.end()) << notice;
        EXPECT_TRUE(named->second == bytes) << notice;
    }
    std::set<std::string> kept;
    for (const auto& file : setAsideFiles(folder.file("data"))) kept.insert(file.second);
    EXPECT_TRUE(kept == damaged) << kept.size() << " of the 3 damaged files are kept";
}

// Several logs over one damaged file at once (two windows, a window and
// korvessan-roll): one sets it aside and says so, the others find the new
// log in its place; the damaged bytes are kept and every roll is logged.
TEST_F(RollLogTest, LogsRacingOnADamagedFileSetItAsideOnce) {
    constexpr int kLogs = 3;
    std::mt19937 random(1217);
    for (int trial = 0; trial < 20; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        testing_support::TempFolder where;
        const std::string file = where.file("history.sqlite3");
        std::string damaged(20000, '\0');
        for (char& c : damaged) c = static_cast<char>(random());
        where.write("history.sqlite3", damaged);
        std::latch start(kLogs);
        std::vector<std::string> notices(kLogs);
        std::vector<std::string> failures(kLogs);
        std::vector<std::thread> threads;
        for (int i = 0; i < kLogs; ++i) {
            threads.emplace_back([&, i] {
                start.arrive_and_wait();
                RollLog log(file);
                RollRecord r = roll(i + 1, 4, {3}, 0);
                if (!log.append(r)) failures[i] = log.pausedReason();
                notices[i] = log.takeNotice();
            });
        }
        for (std::thread& thread : threads) thread.join();
        EXPECT_EQ(failures, std::vector<std::string>(kLogs));
        EXPECT_EQ(std::count(notices.begin(), notices.end(), std::string()), kLogs - 1);
        const auto kept = setAsideFiles(where.path());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(kept.begin()->second == damaged) << "the set-aside file holds other bytes";
        RollLog log(file);
        EXPECT_EQ(log.latest(10).size(), static_cast<std::size_t>(kLogs));
    }
}

TEST_F(RollLogTest, AFolderThatCannotBeMadePausesTheLog) {
    folder.write("data", "a file where the folder should be");
    RollLog log(path());
    EXPECT_FALSE(log.available());
    EXPECT_NE(log.pausedReason().find(path()), std::string::npos) << log.pausedReason();
    EXPECT_EQ(log.pausedReason().find('\n'), std::string::npos) << "one line";
    RollRecord r = roll(1, 4, {3}, 0);
    EXPECT_FALSE(log.append(r));
    EXPECT_TRUE(log.latest(10).empty());
    EXPECT_EQ(log.newestId(), 0);
}

TEST_F(RollLogTest, ALockHeldPastTheTimeoutPausesTheLogUntilItIsReleased) {
    RollLog log(path(), {}, {.busyTimeoutMilliseconds = 50});
    RollRecord first = roll(1, 4, {3}, 0);
    ASSERT_TRUE(log.append(first));
    {
        storage::Connection other(path(), false);
        other.execute("BEGIN EXCLUSIVE");
        RollRecord blocked = roll(2, 4, {3, 1}, 0);
        EXPECT_FALSE(log.append(blocked));
        using Stage = storage::DatabaseFailure::Stage;
        using Cause = storage::DatabaseFailure::Cause;
        EXPECT_EQ(log.pause(),
                  (history::LogPause{.path = path(),
                                     .failure = {.stage = Stage::Using, .cause = Cause::Locked}}));
        EXPECT_EQ(log.pausedReason(),
                  "The roll log is paused: " + path() +
                      " cannot be used (another program held it locked for too long).");
        other.execute("ROLLBACK");
    }
    RollRecord later = roll(3, 4, {3, 2, 1}, 0);
    EXPECT_TRUE(log.append(later)) << log.pausedReason();
    EXPECT_TRUE(log.available());
    EXPECT_EQ(log.latest(10).size(), 2u);
}

TEST_F(RollLogTest, AFullDiskPausesTheLogAndKeepsWhatWasWritten) {
    RollLog log(path(), {}, {.maxPageCount = 12});
    RollRecord small = roll(1, 4, {3}, 0);
    ASSERT_TRUE(log.append(small));
    RollRecord large = roll(30000, 4, std::vector<std::int16_t>(30000, 3), 0);
    EXPECT_FALSE(log.append(large));
    EXPECT_NE(log.pausedReason().find("full"), std::string::npos) << log.pausedReason();
    RollLog reader(path());
    const auto kept = reader.latest(10);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].id, small.id);
}

TEST_F(RollLogTest, TwoWritersAtOnceLoseAndDoubleNothing) {
    constexpr int kEach = 150;
    // Both start on a file that is not there yet: the one to make it second
    // waits for the first.
    auto write = [this](int first) {
        RollLog log(path());
        for (int i = 0; i < kEach; ++i) {
            RollRecord r = roll(first + i, 4, {3}, 0);
            ASSERT_TRUE(log.append(r)) << log.pausedReason();
        }
    };
    std::thread a(write, 1000);
    std::thread b(write, 2000);
    a.join();
    b.join();
    RollLog log(path());
    const auto all = log.latest(1000);
    ASSERT_EQ(all.size(), 2u * kEach);
    std::set<int> dice;
    for (const RollRecord& r : all) dice.insert(r.request.diceCount);
    EXPECT_EQ(dice.size(), 2u * kEach);
}

}  // namespace
