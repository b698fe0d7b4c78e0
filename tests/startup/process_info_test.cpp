/*
 * Checks how the program works out the text of its command line, the folder it runs from, and the
 * folders its settings and data belong in. The functions that choose a folder get the
 * environment's values as arguments, and where it matters whether the program folder is writable,
 * so tables of plain strings can test them without touching the real environment. That also lets
 * the Windows rules run on the other platforms. Only programFolder() and folderIsWritable() are
 * tried on the real file system.
 */
#include "startup/process_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/row_name.h"

namespace {

using testing_support::PrintTo;

#ifndef _WIN32
// The program's own name is left out, so a lone name gives empty text. Joining loses the borders
// between arguments: "/tmp/my" and "settings.ini" become one path with a blank in it, which is how
// an unquoted file name with a single blank survives.
TEST(CommandLineText, JoinsTheArgumentsWithSingleBlanks) {
    const char* none[] = {"korvessan-dice"};
    EXPECT_EQ(startup::commandLineText(1, none), "");
    const char* several[] = {"korvessan-dice", "/tmp/my", "settings.ini"};
    EXPECT_EQ(startup::commandLineText(3, several), "/tmp/my settings.ini");
    // These quotes are part of the argument itself and have to stay in the text.
    const char* quoted[] = {"korvessan-dice", "\"a b\""};
    EXPECT_EQ(startup::commandLineText(2, quoted), "\"a b\"");
}
#endif

// The folder is not known beforehand, so the test looks for its own executable there. Renaming the
// test program means changing the names below.
TEST(ProgramFolder, IsTheFolderOfThisExecutable) {
    std::string folder = startup::programFolder();
    ASSERT_FALSE(folder.empty());
#ifdef _WIN32
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / "startup_tests.exe"));
#else
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / "startup_tests"));
#endif
}

struct FolderCase {
    const char* name;
    bool writable;
    const char* xdg;
    const char* home;
    const char* expected;
};

#ifndef _WIN32
class ChooseSettingsFolderTest : public testing::TestWithParam<FolderCase> {};

// A writable program folder wins over everything else. If it is not writable, an absolute xdg
// folder comes first, then .config under the home folder. The relative "conf" is passed over, so
// that row ends in /home/u/.config/korvessan-dice. With nothing known, the program folder is
// returned even though it cannot be written.
TEST_P(ChooseSettingsFolderTest, RedirectsOnlyInstalledCopies) {
    const auto& c = GetParam();
    // The path is only text here; c.writable stands in for a real check of the folder.
    EXPECT_EQ(startup::chooseSettingsFolder("/usr/bin", c.writable, c.xdg, c.home), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ChooseSettingsFolderTest,
                         testing::Values(FolderCase{"WritableKeepsProgramFolder", true, "/x",
                                                    "/home/u", "/usr/bin"},
                                         FolderCase{"XdgConfigHome", false, "/x/conf", "/home/u",
                                                    "/x/conf/korvessan-dice"},
                                         FolderCase{"HomeConfig", false, "", "/home/u",
                                                    "/home/u/.config/korvessan-dice"},
                                         FolderCase{"RelativeXdgIgnored", false, "conf", "/home/u",
                                                    "/home/u/.config/korvessan-dice"},
                                         FolderCase{"NothingKnown", false, "", "", "/usr/bin"}),
                         testing_support::RowName());
#endif

struct WindowsFolderCase {
    const char* name;
    bool writable;
    const char* appData;
    const char* expected;
};

class ChooseWindowsSettingsFolderTest : public testing::TestWithParam<WindowsFolderCase> {};

TEST_P(ChooseWindowsSettingsFolderTest, RedirectsOnlyInstalledCopies) {
    const auto& c = GetParam();
    EXPECT_EQ(startup::chooseWindowsSettingsFolder(R"(C:\Program Files\Korvessan Dice Roller)",
                                                   c.writable, c.appData),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChooseWindowsSettingsFolderTest,
    testing::Values(WindowsFolderCase{.name = "WritableKeepsProgramFolder",
                                      .writable = true,
                                      .appData = R"(C:\Users\u\AppData\Roaming)",
                                      .expected = R"(C:\Program Files\Korvessan Dice Roller)"},
                    WindowsFolderCase{
                        .name = "InstalledUsesAppData",
                        .writable = false,
                        .appData = R"(C:\Users\u\AppData\Roaming)",
                        .expected = R"(C:\Users\u\AppData\Roaming\Korvessan Dice Roller)"},
                    WindowsFolderCase{.name = "AppDataWithTrailingBackslash",
                                      .writable = false,
                                      .appData = R"(D:\)",
                                      .expected = R"(D:\Korvessan Dice Roller)"},
                    WindowsFolderCase{.name = "NoAppDataKeepsProgramFolder",
                                      .writable = false,
                                      .appData = "",
                                      .expected = R"(C:\Program Files\Korvessan Dice Roller)"}),
    testing_support::RowName());

TEST(FolderIsWritable, TellsAFolderThatTakesFilesFromOneThatDoesNotAndLeavesNothing) {
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("korvessan-writable-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(startup::folderIsWritable(folder.string()));
    // The check may not leave a trial file behind, since it is meant for folders that belong to
    // the user or the system.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    // A folder that does not exist counts as not writable; the question is answered with false and
    // not with an exception.
    EXPECT_FALSE(startup::folderIsWritable((folder / "no such folder").string()));
    std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

// One row feeds two functions: xdgDataHome and home lead to expected, localAppData alone to
// expectedOnWindows.
struct DataFolderCase {
    const char* name;
    const char* xdgDataHome;
    const char* home;
    const char* localAppData;
    const char* expected;
    const char* expectedOnWindows;
};

class ChooseDataFolderTest : public testing::TestWithParam<DataFolderCase> {};

TEST_P(ChooseDataFolderTest, FollowsThePlatformsRule) {
    const DataFolderCase& c = GetParam();
    EXPECT_EQ(startup::chooseDataFolder(c.xdgDataHome, c.home), c.expected);
    EXPECT_EQ(startup::chooseWindowsDataFolder(c.localAppData), c.expectedOnWindows);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChooseDataFolderTest,
    testing::Values(DataFolderCase{"XdgDataHome", "/data", "/home/a",
                                   "C:\\Users\\a\\AppData\\Local", "/data/korvessan-dice",
                                   "C:\\Users\\a\\AppData\\Local\\Korvessan Dice Roller"},
                    DataFolderCase{"RelativeXdgIsIgnored", "data", "/home/a", "C:\\Local\\",
                                   "/home/a/.local/share/korvessan-dice",
                                   "C:\\Local\\Korvessan Dice Roller"},
                    DataFolderCase{"NothingToGoBy", "", "", "", "", ""}),
    testing_support::RowName());

}  // namespace
