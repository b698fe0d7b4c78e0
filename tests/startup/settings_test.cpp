/*
 * Checks how an ini file becomes the two start-up values AllowSuccess and OverNum, and which file
 * they are read from. The loading tests write a file, may name another on the command line, call
 * LoadSettings and only then compare the values, since the load is what fills them. Two tables
 * cover the forms a value can take; the single tests cover a missing file or section, the command
 * line and the joining of paths.
 */
#include "settings_fixture.h"
#include "support/row_name.h"

namespace {

struct AllowCase {
    const char* name;
    friend void PrintTo(const AllowCase& row, std::ostream* os) { *os << row.name; }
    const char* line;  // the AllowSuccess line, or empty for none
    bool expected;
};

class AllowSuccessTest : public SettingsTest, public testing::WithParamInterface<AllowCase> {};

TEST_P(AllowSuccessTest, OnlyTheTextZeroMeansOff) {
    WriteSettings(std::string("[Settings]\r\n") + GetParam().line + "\r\nOverNum=6\r\n");
    statup::LoadSettings();
    EXPECT_EQ(statup::AllowSuccess, GetParam().expected);
    EXPECT_EQ(statup::OverNum, 6);
}

// The value is compared as text, not as a number: blanks around it are dropped, so a 0 between
// blanks is off, yet 00 differs from 0 and is on. A missing or empty value is off too, while false
// and no turn it on.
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
    friend void PrintTo(const OverNumCase& row, std::ostream* os) { *os << row.name; }
    const char* line;
    int expected;
};

class OverNumTest : public SettingsTest, public testing::WithParamInterface<OverNumCase> {};

TEST_P(OverNumTest, IsTheRoundedLeadingNumber) {
    WriteSettings(std::string("[Settings]\r\nAllowSuccess= 1 \r\n") + GetParam().line + "\r\n");
    statup::LoadSettings();
    EXPECT_EQ(statup::OverNum, GetParam().expected);
    // An OverNum that falls back to its default does so alone and leaves this setting as read.
    EXPECT_TRUE(statup::AllowSuccess);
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

TEST_F(SettingsTest, NoFileGivesTheDefaults) {
    statup::LoadSettings();
    EXPECT_FALSE(statup::AllowSuccess);
    EXPECT_EQ(statup::OverNum, 6);
}

TEST_F(SettingsTest, FileWithoutTheSectionGivesTheDefaults) {
    WriteSettings("[Other]\r\nAllowSuccess=1\r\nOverNum=12\r\n");
    statup::LoadSettings();
    EXPECT_FALSE(statup::AllowSuccess);
    EXPECT_EQ(statup::OverNum, 6);
}

TEST_F(SettingsTest, CommandLineNamesTheFileToRead) {
    folder.Write("other file.ini", "[Settings]\nAllowSuccess=1\nOverNum=9\n");
    WriteSettings("[Settings]\nAllowSuccess=0\nOverNum=3\n");
    // The path goes in whole, its blank unquoted; 9 rather than 3 tells that this file won over
    // velk.ini.
    UseCommandLine(folder.File("other file.ini"));
    statup::LoadSettings();
    EXPECT_TRUE(statup::AllowSuccess);
    EXPECT_EQ(statup::OverNum, 9);
}

TEST_F(SettingsTest, QuotedCommandLineIsPartOfThePath) {
    WriteSettings("[Settings]\nAllowSuccess=1\nOverNum=9\n");
    // The file exists under the unquoted path and holds other values than the defaults, so getting
    // the defaults shows that the quotes were kept.
    UseCommandLine("\"" + folder.File("velk.ini") + "\"");
    statup::LoadSettings();
    EXPECT_FALSE(statup::AllowSuccess);
    EXPECT_EQ(statup::OverNum, 6);
}

TEST_F(SettingsTest, IniFilePathJoinsTheFolderOnce) {
#ifdef _WIN32
    const std::string root = "C:\\", dice = "C:\\Dice", joined = "C:\\Dice\\velk.ini";
#else
    const std::string root = "/", dice = "/opt/dice", joined = "/opt/dice/velk.ini";
#endif
    // A root already ends in its separator and must not get a second one; the other folder needs
    // one added.
    statup::SetStartupContext({"", root, root});
    EXPECT_EQ(statup::IniFilePath("velk.ini"), root + "velk.ini");
    statup::SetStartupContext({"", dice, dice});
    EXPECT_EQ(statup::IniFilePath("velk.ini"), joined);
    // A command line wins over the folder and comes back unchanged, double blank included.
    statup::SetStartupContext({"my file.ini  x", "/opt/dice", "/opt/dice"});
    EXPECT_EQ(statup::IniFilePath("velk.ini"), "my file.ini  x");
}

TEST_F(SettingsTest, ReadIniValueTakesAPathWithAFolderAsItIs) {
    folder.Write("elsewhere.ini", "[Settings]\nOverNum=5\n");
    // velk.ini is named here but not written, so the 5 must come from the path passed in.
    UseCommandLine(folder.File("velk.ini"));
    EXPECT_EQ(statup::ReadIniValue(folder.File("elsewhere.ini"), "Settings", "OverNum"), "5");
}

}  // namespace
