/*
 * Checks that a save either writes the whole settings file and tells the subscribers, or changes
 * nothing and says why. The tests call save(), where an empty optional means success, and then
 * compare the bytes on disk, the store's current values and what the subscribers heard. Failures
 * come from two sides: text that is refused before a write, and FaultyFiles, a file layer that
 * fails at one chosen step. The tests that need real permissions or symbolic links are left out on
 * Windows.
 */
#ifndef _WIN32
#include <unistd.h>
#endif

#include <filesystem>

#include "settings_fixture.h"
#include "startup/file_layer.h"
#include "support/faulty_files.h"
#include "support/row_name.h"

namespace {

using testing_support::FaultyFiles;
using testing_support::PrintTo;

struct BytesCase {
    const char* name;
    int state;
    const char* text;
    std::string expected;
};

class WriterBytesTest : public SettingsTest, public testing::WithParamInterface<BytesCase> {};

// The text goes into the file as typed, while the store takes the number a load would make of it:
// "2.5" is written as OverNum=2.5 and counts as 2. The blanks around the AllowSuccess digit belong
// to the format and are compared too.
TEST_P(WriterBytesTest, WritesExactlyThreeLinesAndReadsBack) {
    const auto& c = GetParam();
    ASSERT_EQ(store->save(c.state, c.text), std::nullopt);
    EXPECT_EQ(folder.read("velk.ini"), c.expected);

    // Kept before the load below, to show that the values set by the save and those read at the
    // next start are the same.
    const startup::Settings saved = store->current();
    EXPECT_EQ(saved.allowSuccess, c.state == 1);
    useCommandLine("");  // the next start
    EXPECT_EQ(loaded(), saved);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WriterBytesTest,
    testing::Values(
        BytesCase{"TickedSix", 1, "6", "[Settings]\r\nAllowSuccess= 1 \r\nOverNum=6\r\n"},
        BytesCase{"ClearSix", 0, "6", "[Settings]\r\nAllowSuccess= 0 \r\nOverNum=6\r\n"},
        BytesCase{"Twelve", 1, "12", "[Settings]\r\nAllowSuccess= 1 \r\nOverNum=12\r\n"},
        BytesCase{"Negative", 0, "-3", "[Settings]\r\nAllowSuccess= 0 \r\nOverNum=-3\r\n"},
        BytesCase{"Fraction", 1, "2.5", "[Settings]\r\nAllowSuccess= 1 \r\nOverNum=2.5\r\n"}),
    testing_support::RowName());

TEST_F(SettingsTest, TickedSixIsFortyOneBytes) {
    ASSERT_EQ(store->save(true, "6"), std::nullopt);
    // The three lines take 12, 18 and 11 bytes, each with its two-byte line end; a line end
    // written as one byte would give 38.
    EXPECT_EQ(folder.read("velk.ini").size(), 41u);
}

TEST_F(SettingsTest, SavedFractionSetsTheRoundedValueAtOnce) {
    ASSERT_EQ(store->save(true, "2.5"), std::nullopt);
    // No load comes between, so the rounding of 2.5 to the even 2 has to happen in the save
    // itself.
    EXPECT_EQ(store->current(), (startup::Settings{.allowSuccess = true, .overNum = 2}));
}

TEST_F(SettingsTest, ALongerFileIsReplacedWhole) {
    // This file is longer than the new one, so writing over it without cutting it would leave a
    // tail. Nothing is merged either: the comment, the extra key and the other section go.
    writeSettings("; mine\r\n[Settings]\r\nAllowSuccess=1\r\nExtra=2\r\n[More]\r\nX=1\r\n");
    ASSERT_EQ(store->save(false, "7"), std::nullopt);
    EXPECT_EQ(folder.read("velk.ini"), "[Settings]\r\nAllowSuccess= 0 \r\nOverNum=7\r\n");
}

// The command line decides only what is read. A save goes to velk.ini in the settings folder and
// leaves the named file alone, so the next start with the same command line still reads 9.
TEST_F(SettingsTest, SaveGoesBesideTheProgramWhateverTheCommandLine) {
    folder.write("named.ini", "[Settings]\r\nOverNum=9\r\n");
    useCommandLine(folder.file("named.ini"));
    ASSERT_EQ(store->save(true, "4"), std::nullopt);
    EXPECT_EQ(folder.read("named.ini"), "[Settings]\r\nOverNum=9\r\n");
    EXPECT_EQ(folder.read("velk.ini"), "[Settings]\r\nAllowSuccess= 1 \r\nOverNum=4\r\n");
}

TEST_F(SettingsTest, SaveCreatesThePerUserFolderOfAnInstalledCopy) {
    std::string perUser = folder.file("config/korvessan-dice");
    // The second field is the program's folder and the third the one that settings are saved in.
    // Neither level of config/korvessan-dice exists yet, so the save has to make both.
    useContext({"", folder.path(), perUser});
    ASSERT_EQ(store->save(true, "5"), std::nullopt);
    EXPECT_EQ(testing_support::TempFolder::readFile(perUser + "/velk.ini"),
              "[Settings]\r\nAllowSuccess= 1 \r\nOverNum=5\r\n");
    useContext({"", folder.path(), perUser});
    EXPECT_EQ(loaded().overNum, 5);
    // Nothing may appear beside the program, where an installed copy usually cannot write.
    EXPECT_FALSE(std::filesystem::exists(folder.file("velk.ini")));
}

TEST_F(SettingsTest, EverySubscriberHearsASavedValueOnce) {
    std::vector<startup::Settings> first, second;
    // The subscription lasts as long as the returned object, so it has to be kept in a variable;
    // dropping it would end it at once.
    auto one = store->subscribe([&](const startup::Settings& s) { first.push_back(s); });
    {
        // The inner block ends this subscription before the second save, which is why second hears
        // 3 but not -4.
        auto two = store->subscribe([&](const startup::Settings& s) { second.push_back(s); });
        ASSERT_EQ(store->save(true, "3"), std::nullopt);
    }
    ASSERT_EQ(store->save(false, "-4"), std::nullopt);  // the second subscription has ended
    const startup::Settings three{.allowSuccess = true, .overNum = 3};
    const startup::Settings minusFour{.allowSuccess = false, .overNum = -4};
    EXPECT_EQ(first, (std::vector<startup::Settings>{three, minusFour}));
    EXPECT_EQ(second, std::vector<startup::Settings>{three});
    // 40000 does not fit, so the save is refused, and subscribers hear only of values that were
    // really saved.
    EXPECT_TRUE(store->save(true, "40000").has_value());
    EXPECT_EQ(first.size(), 2u) << "a refused save told a subscriber";
}

// The set of subscribers changes while the store is going through it. The store has to look again
// before each call: the second callback has ended by its turn, and calling it would make told 2.
TEST_F(SettingsTest, ASubscriberMayLeaveWhileItIsTold) {
    int told = 0;
    // Declared ahead of the first callback, which refers to it, and filled only after that
    // callback is subscribed.
    startup::SettingsStore::Subscription later;
    auto first = store->subscribe([&](const startup::Settings&) {
        ++told;
        later = {};  // ends the subscription below before it is told
    });
    later = store->subscribe([&](const startup::Settings&) { ++told; });
    ASSERT_EQ(store->save(true, "6"), std::nullopt);
    EXPECT_EQ(told, 1);
}

struct RefusedCase {
    const char* name;
    const char* text;
};

class RefusedTextTest : public SettingsTest, public testing::WithParamInterface<RefusedCase> {};

// Every kind but NotWritten will do, since that one is for a write that was tried and failed. The
// file holds the defaults, 0 and 6, so after the load the current values equal Settings{}, and a
// save that took the tick before refusing the number would show.
TEST_P(RefusedTextTest, IsRefusedBeforeAnythingIsWritten) {
    const std::string old = "[Settings]\r\nAllowSuccess= 0 \r\nOverNum=6\r\n";
    writeSettings(old);
    store->load();
    auto error = store->save(true, GetParam().text);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->kind, startup::SettingsSaveError::Kind::NotWritten);
    EXPECT_FALSE(startup::settingsSaveErrorText(*error).empty());
    EXPECT_EQ(folder.read("velk.ini"), old);
    EXPECT_EQ(store->current(), startup::Settings{});
}

// Values that a load would quietly replace with the default are refused here, so the user learns
// of them: 32767.5 rounds to 32768, one past the largest. The text is written as typed, so a line
// break in it would put further lines into the file.
INSTANTIATE_TEST_SUITE_P(Table, RefusedTextTest,
                         testing::Values(RefusedCase{"FortyThousand", "40000"},
                                         RefusedCase{"HalfPastMax", "32767.5"},
                                         RefusedCase{"BelowMin", "-32769"},
                                         RefusedCase{"LineBreak", "6\r\n[Evil]"}),
                         testing_support::RowName());

struct FaultCase {
    const char* name;
    FaultyFiles::Step step;
    const char* reason;
};

class FailedSaveTest : public SettingsTest, public testing::WithParamInterface<FaultCase> {};

// The new text goes to a temporary file that takes the old one's place only in the last step, the
// rename. A failure at an earlier step therefore leaves the old bytes untouched. The file holds 9
// and not the default 6, so keeping the loaded values can be told from falling back to the
// defaults.
TEST_P(FailedSaveTest, LeavesTheOldFileAndTheSettingsAsTheyWere) {
    const std::string old = "[Settings]\r\nAllowSuccess= 0 \r\nOverNum=9\r\n";
    writeSettings(old);
    // Has to outlive the store below, which works through it.
    FaultyFiles faulty(GetParam().step);
    // Only this row uses a settings folder that does not exist, because otherwise there would be
    // no folder to make and nothing to fail.
    const bool perUser = GetParam().step == FaultyFiles::Step::Folders;
    startup::SettingsStore faultyStore(
        {"", folder.path(), perUser ? folder.file("per-user") : folder.path()}, faulty);
    // The file is named outright because in the per-user row the settings folder holds none, and
    // the load would give the defaults instead of 9.
    faultyStore.load(folder.file("velk.ini"));
    int told = 0;
    auto subscription = faultyStore.subscribe([&](const startup::Settings&) { ++told; });

    auto error = faultyStore.save(true, "4");

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind, startup::SettingsSaveError::Kind::NotWritten);
    // Joined as the system joins a folder and a name (a backslash on Windows).
    const std::filesystem::path expected =
        perUser ? std::filesystem::path(folder.file("per-user")) / "velk.ini"
                : std::filesystem::path(folder.file("velk.ini"));
    EXPECT_EQ(error->path, expected.string());
    EXPECT_NE(error->reason.find(GetParam().reason), std::string::npos) << error->reason;
    EXPECT_EQ(startup::settingsSaveErrorText(*error), "The settings could not be saved to " +
                                                          error->path + ": " + error->reason +
                                                          ". Nothing was changed.");
    EXPECT_EQ(folder.read("velk.ini"), old);
    EXPECT_EQ(faultyStore.current(), (startup::Settings{.allowSuccess = false, .overNum = 9}));
    EXPECT_EQ(told, 0) << "a failed save told a subscriber";
    // Counting the entries finds a leftover whatever its name: velk.ini alone may remain. In the
    // per-user row this also shows that no folder was made.
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 1u) << "the temporary file is left behind";
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, FailedSaveTest,
    testing::Values(FaultCase{"ReadOnlyFile", FaultyFiles::Step::Check, "Permission denied"},
                    FaultCase{"PerUserFolder", FaultyFiles::Step::Folders, "Permission denied"},
                    FaultCase{"ReadOnlyFolder", FaultyFiles::Step::Create, "Permission denied"},
                    FaultCase{"DiskFull", FaultyFiles::Step::Write, "No space left"},
                    FaultCase{"Sync", FaultyFiles::Step::Sync, "Input/output error"},
                    FaultCase{"Close", FaultyFiles::Step::Close, "Input/output error"},
                    FaultCase{"Rename", FaultyFiles::Step::Rename, "busy"}),
    testing_support::RowName());

#ifndef _WIN32
// Whoever runs the program, root included (as CI does): a file nobody may
// write is refused like any file this user may not write.
TEST_F(SettingsTest, RealReadOnlyFileIsNotReplaced) {
    const std::string old = "[Settings]\r\nOverNum=9\r\n";
    writeSettings(old);
    // Replacing a file by a rename asks only for rights on the folder, so the system would allow
    // it here. The refusal has to come from a check of the file's own permissions.
    std::filesystem::permissions(folder.file("velk.ini"), std::filesystem::perms::owner_read);
    auto error = store->save(true, "4");
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(startup::settingsSaveErrorText(*error).find("velk.ini: Permission denied"),
              std::string::npos)
        << startup::settingsSaveErrorText(*error);
    EXPECT_EQ(folder.read("velk.ini"), old);
    EXPECT_EQ(store->current(), startup::Settings{});
}

TEST_F(SettingsTest, SaveThroughASymbolicLinkWritesTheLinkedFile) {
    std::filesystem::create_directories(folder.file("dotfiles"));
    folder.write("dotfiles/velk.ini", "old");
    // The target is relative to the folder of the link, not to the working folder, and the save
    // has to resolve it that way. Renaming a new file onto velk.ini itself would replace the link
    // and leave dotfiles/velk.ini with its old text.
    std::filesystem::create_symlink("dotfiles/velk.ini", folder.file("velk.ini"));

    ASSERT_EQ(store->save(true, "5"), std::nullopt);

    EXPECT_TRUE(std::filesystem::is_symlink(folder.file("velk.ini")));
    EXPECT_EQ(folder.read("dotfiles/velk.ini"), "[Settings]\r\nAllowSuccess= 1 \r\nOverNum=5\r\n");
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        (void)entry;
        ++entries;
    }
    // The three are the dotfiles folder, the file in it and the link.
    EXPECT_EQ(entries, 3u) << "a temporary file is left behind";
}

TEST_F(SettingsTest, DanglingSymbolicLinkIsRefused) {
    std::filesystem::create_symlink(folder.file("gone/velk.ini"), folder.file("velk.ini"));
    auto error = store->save(true, "5");
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(startup::settingsSaveErrorText(*error).find(
                  folder.file("velk.ini") + ": it is a symbolic link to " +
                  folder.file("gone/velk.ini") + ", which does not exist"),
              std::string::npos)
        << startup::settingsSaveErrorText(*error);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file("velk.ini")));
    // The save may not make the missing folder in order to give the link a target.
    EXPECT_FALSE(std::filesystem::exists(folder.file("gone")));
    EXPECT_EQ(store->current(), startup::Settings{});
}

TEST_F(SettingsTest, SavedFileKeepsItsPermissions) {
    writeSettings("old");
    // The save puts a new file in place of the old one, and a new file gets its own default mode,
    // so 0640 survives only if it is carried over. Otherwise a file closed to other users could
    // become readable to them.
    std::filesystem::permissions(folder.file("velk.ini"), std::filesystem::perms(0640));
    ASSERT_EQ(store->save(true, "6"), std::nullopt);
    EXPECT_EQ(std::filesystem::status(folder.file("velk.ini")).permissions(),
              std::filesystem::perms(0640));
}
#endif

}  // namespace
