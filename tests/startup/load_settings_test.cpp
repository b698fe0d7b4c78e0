/*
 * Checks how the settings store turns the text of an ini file into allowSuccess and overNum, and
 * which file it takes that text from. The tests build on the SettingsTest fixture: a test writes
 * the file, may replace the command line or the folders the store works with, and then compares
 * what loaded() gives with a whole Settings value, so a wrong second field shows too. Two tables
 * go through the spellings of the keys, and the single tests cover missing files and sections,
 * named files and the joining of paths.
 */
#include <filesystem>

#include "settings_fixture.h"
#include "support/row_name.h"

namespace {

using testing_support::PrintTo;

struct AllowCase {
    const char* name;
    const char* line;  // the AllowSuccess line, or empty for none
    bool expected;
};

class AllowSuccessTest : public SettingsTest, public testing::WithParamInterface<AllowCase> {};

// The text is compared, not its number: "00" and "-1" are on, and so are "false" and "no". Blanks
// around the value do not count, so " 0 ", the form a save writes, is off.
TEST_P(AllowSuccessTest, OnlyTheTextZeroMeansOff) {
    writeSettings(std::string("[Settings]\r\n") + GetParam().line + "\r\nOverNum=6\r\n");
    EXPECT_EQ(loaded(), (startup::Settings{.allowSuccess = GetParam().expected, .overNum = 6}));
}

INSTANTIATE_TEST_SUITE_P(Table, AllowSuccessTest,
                         testing::Values(AllowCase{"KeyMissing", "", false},
                                         AllowCase{"EmptyValue", "AllowSuccess=", false},
                                         AllowCase{"Zero", "AllowSuccess=0", false},
                                         AllowCase{"ZeroWithBlanksAsWritten", "AllowSuccess= 0 ",
                                                   false},
                                         AllowCase{"One", "AllowSuccess=1", true},
                                         AllowCase{"DoubleZero", "AllowSuccess=00", true},
                                         AllowCase{"MinusOne", "AllowSuccess=-1", true},
                                         AllowCase{"False", "AllowSuccess=false", true},
                                         AllowCase{"No", "AllowSuccess=no", true}),
                         testing_support::RowName());

struct OverNumCase {
    const char* name;
    const char* line;
    int expected;
};

class OverNumTest : public SettingsTest, public testing::WithParamInterface<OverNumCase> {};

// A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range applies to the
// rounded number: 32767.4 still fits as 32767, while 32767.5 would become 32768 and gives the
// default 6. Text that starts with no number is 0, not the default.
TEST_P(OverNumTest, IsTheRoundedLeadingNumber) {
    // AllowSuccess is on in each row, unlike its default, so a row expecting 6 shows that only
    // OverNum fell back and not the whole file.
    writeSettings(std::string("[Settings]\r\nAllowSuccess= 1 \r\n") + GetParam().line + "\r\n");
    EXPECT_EQ(loaded(),
              (startup::Settings{.allowSuccess = true,
                                 .overNum = static_cast<std::int16_t>(GetParam().expected)}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, OverNumTest,
    testing::Values(OverNumCase{"KeyMissing", "", 6}, OverNumCase{"EmptyValue", "OverNum=", 6},
                    OverNumCase{"Twelve", "OverNum=12", 12},
                    OverNumCase{"Negative", "OverNum=-4", -4}, OverNumCase{"Zero", "OverNum=0", 0},
                    OverNumCase{"Letters", "OverNum=abc", 0},
                    OverNumCase{"TrailingLetter", "OverNum=7x", 7},
                    OverNumCase{"HalfToEvenDown", "OverNum=2.5", 2},
                    OverNumCase{"HalfToEvenUp", "OverNum=3.5", 4},
                    OverNumCase{"JustUnderMax", "OverNum=32767.4", 32767},
                    OverNumCase{"MinHalf", "OverNum=-32768.5", -32768},
                    OverNumCase{"OutOfRangeHalfGivesDefault", "OverNum=32767.5", 6},
                    OverNumCase{"OutOfRangeGivesDefault", "OverNum=40000", 6},
                    OverNumCase{"BeyondDoubleGivesDefault", "OverNum=1e999", 6}),
    testing_support::RowName());

// The store starts from other values than the defaults (a save took them),
// so that only a load that really reads can give the defaults back.
TEST_F(SettingsTest, NoFileGivesTheDefaults) {
    ASSERT_EQ(store->save(true, "3"), std::nullopt);
    std::filesystem::remove(folder.file("velk.ini"));
    EXPECT_EQ(loaded(), startup::Settings{});
}

TEST_F(SettingsTest, FileWithoutTheSectionGivesTheDefaults) {
    ASSERT_EQ(store->save(true, "3"), std::nullopt);
    // Both keys stand under the wrong section with usable values, so a reader that overlooked
    // section headers would give 12.
    writeSettings("[Other]\r\nAllowSuccess=1\r\nOverNum=12\r\n");
    EXPECT_EQ(loaded(), startup::Settings{});
}

TEST_F(SettingsTest, CommandLineNamesTheFileToRead) {
    folder.write("other file.ini", "[Settings]\nAllowSuccess=1\nOverNum=9\n");
    writeSettings("[Settings]\nAllowSuccess=0\nOverNum=3\n");
    // The name holds a blank and is not quoted, so the whole command line has to be taken as one
    // path.
    useCommandLine(folder.file("other file.ini"));
    EXPECT_EQ(loaded(), (startup::Settings{.allowSuccess = true, .overNum = 9}));
}

TEST_F(SettingsTest, QuotedCommandLineIsPartOfThePath) {
    writeSettings("[Settings]\nAllowSuccess=1\nOverNum=9\n");
    // The quotes are not stripped, so this names a file that does not exist, and the 9 in velk.ini
    // must not appear.
    useCommandLine("\"" + folder.file("velk.ini") + "\"");
    EXPECT_EQ(loaded(), startup::Settings{});
}

TEST_F(SettingsTest, IniFilePathJoinsTheFolderOnce) {
#ifdef _WIN32
    const std::string root = "C:\\", dice = "C:\\Dice", joined = "C:\\Dice\\velk.ini";
#else
    const std::string root = "/", dice = "/opt/dice", joined = "/opt/dice/velk.ini";
#endif
    // A root already ends in its separator and must not get a second one, while the folder below
    // lacks one and needs it.
    useContext({"", root, root});
    EXPECT_EQ(startup::iniFilePath(store->context(), "velk.ini"), root + "velk.ini");
    useContext({"", dice, dice});
    EXPECT_EQ(startup::iniFilePath(store->context(), "velk.ini"), joined);
    // A command line wins over both folders and comes back unchanged, with its inner blanks kept.
    useContext({"my file.ini  x", "/opt/dice", "/opt/dice"});
    EXPECT_EQ(startup::iniFilePath(store->context(), "velk.ini"), "my file.ini  x");
}

TEST_F(SettingsTest, ReadIniValueTakesAPathWithAFolderAsItIs) {
    folder.write("elsewhere.ini", "[Settings]\nOverNum=5\n");
    useCommandLine(folder.file("velk.ini"));
    EXPECT_EQ(startup::readIniValue(store->context(), folder.file("elsewhere.ini"), "Settings",
                                    "OverNum"),
              "5");
}

}  // namespace
