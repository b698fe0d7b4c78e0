// korvessan-roll itself, started as processes of their own: several at once
// on one damaged log, and reading a log in a folder it may not write to.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <random>
#include <set>

#include "support/child_process.h"
#include "support/opened_log.h"
#include "support/row_name.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ChildProcess;
using testing_support::ChildSetup;
using testing_support::PrintTo;
using testing_support::StartGate;
using testing_support::TempFolder;

// The user's data folder, with characters that mean something in a URI
// (SQLite opens a file it only reads through one).
constexpr const char* kDataHome = "data ?#%\xc3\xa9";
constexpr const char* kLogFolder = "data ?#%\xc3\xa9/korvessan-dice";

// The folders of a user whose home is `home`.
std::vector<std::string> userOf(const TempFolder& home) {
    return {"XDG_DATA_HOME=" + home.file(kDataHome), "HOME=" + home.path()};
}

std::unique_ptr<ChildProcess> start(const TempFolder& home, std::vector<std::string> args,
                                    const std::string& name, bool boundByPermissions = false,
                                    const StartGate* gate = nullptr) {
    return std::make_unique<ChildProcess>(ChildSetup{.program = KORVESSAN_ROLL,
                                                     .args = std::move(args),
                                                     .environment = userOf(home),
                                                     .outputs = home.file(name),
                                                     .boundByPermissions = boundByPermissions,
                                                     .gate = gate});
}

// The bytes of every file a damaged log was set aside as (journals left out).
std::vector<std::string> setAsideFiles(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("history.sqlite3.damaged-", 0) == 0 && !name.ends_with("-wal") &&
            !name.ends_with("-shm") && !name.ends_with("-journal")) {
            files.push_back(TempFolder::readFile(entry.path().string()));
        }
    }
    return files;
}

struct RaceCase {
    const char* name;
    int programs;
};

class DamagedLogRaceTest : public testing::TestWithParam<RaceCase> {};

// Each program either sets the damaged file aside itself, and says so, or
// finds the new log another has already made in its place; no program makes
// a log while another is setting the old one aside.
TEST_P(DamagedLogRaceTest, ProgramsStartedAtOnceSetTheFileAsideOnceAndKeepItsBytes) {
    const int programs = GetParam().programs;
    std::mt19937 bytes(20261217);
    for (int trial = 0; trial < 25; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        TempFolder home;
        std::filesystem::create_directories(home.file(kLogFolder));
        std::string damaged(20000, '\0');
        for (char& c : damaged) c = static_cast<char>(bytes());
        home.write(std::string(kLogFolder) + "/history.sqlite3", damaged);

        StartGate gate;
        std::vector<std::unique_ptr<ChildProcess>> running;
        for (int i = 0; i < programs; ++i) {
            running.push_back(start(home,
                                    {"--log", "--label", "program " + std::to_string(i), "3", "4"},
                                    "program" + std::to_string(i), false, &gate));
        }
        gate.open();
        int notices = 0;
        for (const auto& program : running) {
            ASSERT_EQ(program->wait(), 0) << program->err();
            EXPECT_NE(program->out().find("#D:3 TN:4"), std::string::npos) << program->out();
            const std::string err = program->err();
            if (err.empty()) continue;
            ++notices;
            EXPECT_EQ(err.rfind("korvessan-roll: The roll log ", 0), 0u) << err;
            EXPECT_NE(err.find("was damaged"), std::string::npos) << err;
            EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
        }
        EXPECT_EQ(notices, 1);
        const std::vector<std::string> kept = setAsideFiles(home.file(kLogFolder));
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(kept[0] == damaged) << "the set-aside file holds other bytes";
        testing_support::OpenedLog log(home.file(std::string(kLogFolder) + "/history.sqlite3"));
        EXPECT_EQ(log.latest(10).size(), static_cast<std::size_t>(programs));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedLogRaceTest,
                         testing::Values(RaceCase{"TwoPrograms", 2}, RaceCase{"ThreePrograms", 3}),
                         testing_support::RowName());

struct ReadingCase {
    const char* name;
    std::vector<std::string> args;
    const char* shows;
};

class ReadOnlyFolderTest : public testing::TestWithParam<ReadingCase> {};

// A log that can be read but not written (its folder is read-only, so the
// files SQLite keeps beside a log it writes cannot be made there) is still
// read, and nothing is made or changed in its folder.
TEST_P(ReadOnlyFolderTest, ReadingWorksWhereWritingCannot) {
    TempFolder home;
    for (std::vector<std::string> args :
         {std::vector<std::string>{"--log", "--label", "Sneak", "3", "4"},
          std::vector<std::string>{"--save-pool", "Soak", "9", "5"}}) {
        auto writing = start(home, args, "writing");
        ASSERT_EQ(writing->wait(), 0) << writing->err();
    }
    const std::string folder = home.file(kLogFolder);
    std::set<std::string> before;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        before.insert(entry.path().filename().string());
    }
    ::chmod(folder.c_str(), 0555);
    // Whether the folder is read-only to a program started as korvessan-roll
    // is started below; where it is not (root who cannot give up his rights
    // over files), there is nothing to test.
    ChildProcess probe(ChildSetup{.program = "/bin/sh",
                                  .args = {"-c", ": > \"$1\"", "sh", folder + "/probe"},
                                  .environment = {},
                                  .outputs = home.file("probe"),
                                  .boundByPermissions = true});
    if (probe.wait() == 0) {
        ::chmod(folder.c_str(), 0755);
        GTEST_SKIP() << "the folder cannot be made read-only here";
    }

    auto reading = start(home, GetParam().args, "reading", true);
    const int status = reading->wait();
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(status, 0) << reading->err();
    EXPECT_EQ(reading->err(), "");
    EXPECT_NE(reading->out().find(GetParam().shows), std::string::npos) << reading->out();
    std::set<std::string> after;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        after.insert(entry.path().filename().string());
    }
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadOnlyFolderTest,
    testing::Values(ReadingCase{"History", {"--history"}, "\tSneak\t3 D6 vs 4\t"},
                    ReadingCase{"HistoryCsv", {"--history", "--csv"}, ",Sneak,3,4,"},
                    ReadingCase{"Pools", {"--pools"}, "Soak\t9\t5\tD6\t0\n"},
                    ReadingCase{"PoolsJson", {"--pools", "--json"}, "\"Soak\""},
                    ReadingCase{"RollASavedPool", {"--pool", "Soak"}, "#D:9 TN:5"}),
    testing_support::RowName());

}  // namespace
