#include "startup/profile_reader.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/row_name.h"

#include <filesystem>

#include "startup/statup.h"
#include "support/temp_folder.h"

namespace {

std::string Read(const std::string& path, const std::string& section, const std::string& key) {
    char buffer[4096];
    std::size_t n = statup::PortableProfileString(section, key, "", buffer, sizeof buffer, path);
    return std::string(buffer, n);
}

struct ReaderCase {
    const char* name;
    friend void PrintTo(const ReaderCase& row, std::ostream* os) { *os << row.name; }
    std::string file;
    const char* section;
    const char* key;
    std::string expected;
};

class PortableReaderTest : public testing::TestWithParam<ReaderCase> {};

TEST_P(PortableReaderTest, ReadsLikeTheSystemReader) {
    testing_support::TempFolder folder;
    folder.Write("case.ini", GetParam().file);
    EXPECT_EQ(Read(folder.File("case.ini"), GetParam().section, GetParam().key), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PortableReaderTest,
    testing::Values(
        ReaderCase{"WriterOutput", "[Settings]\r\nAllowSuccess= 1 \r\nOverNum=6\r\n", "Settings",
                   "AllowSuccess", "1"},
        ReaderCase{"SectionCaseIgnored", "[SETTINGS]\nOverNum=6\n", "settings", "OverNum", "6"},
        ReaderCase{"KeyCaseIgnored", "[Settings]\noverNUM=7\n", "Settings", "OverNum", "7"},
        ReaderCase{"AskedNamesTrimmed", "[Settings]\nOverNum=7\n", " Settings ", "\tOverNum ", "7"},
        ReaderCase{"BlanksAndTabsAroundEverything", "  [ Settings ]  \n \t OverNum \t= \t 8 \t\n",
                   "Settings", "OverNum", "8"},
        ReaderCase{"SectionUpToLastBracket", "[Set]tings] junk\nOverNum=3\n", "Set]tings",
                   "OverNum", "3"},
        ReaderCase{"SectionWithoutBracket", "[Settings\nOverNum=3\n", "Settings", "OverNum", "3"},
        ReaderCase{"OnlyFirstSectionOfAName", "[Settings]\nA=1\n[Settings]\nOverNum=9\n",
                   "Settings", "OverNum", ""},
        ReaderCase{"FirstKeyLineWins", "[Settings]\nOverNum=1\nOverNum=2\n", "Settings", "OverNum",
                   "1"},
        ReaderCase{"LineWithoutEqualsIsEmptyKey", "[Settings]\nOverNum\nOverNum=2\n", "Settings",
                   "OverNum", ""},
        ReaderCase{"SemicolonIsNoComment", "[Settings]\n;OverNum=4\n", "Settings", ";OverNum", "4"},
        ReaderCase{"HashIsNoComment", "[Settings]\n#x=1\nOverNum=5 ; not a comment\n", "Settings",
                   "OverNum", "5 ; not a comment"},
        ReaderCase{"DoubleQuotesRemoved", "[Settings]\nOverNum=\" 12 \"\n", "Settings", "OverNum",
                   " 12 "},
        ReaderCase{"SingleQuotesRemoved", "[Settings]\nOverNum='12'\n", "Settings", "OverNum", "12"},
        ReaderCase{"MismatchedQuotesKept", "[Settings]\nOverNum=\"12'\n", "Settings", "OverNum",
                   "\"12'"},
        ReaderCase{"OnlyOnePairRemoved", "[Settings]\nOverNum=\"\"12\"\"\n", "Settings", "OverNum",
                   "\"12\""},
        ReaderCase{"ValueUpToLineEndAfterFirstEquals", "[Settings]\nOverNum=a=b\n", "Settings",
                   "OverNum", "a=b"},
        ReaderCase{"LfLineEnds", "[Settings]\nAllowSuccess=1\nOverNum=4", "Settings", "OverNum", "4"},
        ReaderCase{"CrLineEnds", "[Settings]\rAllowSuccess=1\rOverNum=4\r", "Settings", "OverNum",
                   "4"},
        ReaderCase{"MixedLineEnds", "[Settings]\r\nAllowSuccess=1\rOverNum=4\n", "Settings",
                   "OverNum", "4"},
        ReaderCase{"NoFinalLineEnd", "[Settings]\r\nOverNum=4", "Settings", "OverNum", "4"},
        ReaderCase{"NulEndsTheLine", std::string("[Settings]\nOverNum=4\0" "5\nX=1\n", 26),
                   "Settings", "OverNum", "4"},
        ReaderCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBF[Settings]\nOverNum=4\n", "Settings",
                   "OverNum", "4"},
        ReaderCase{"KeysBeforeAnySectionIgnored", "OverNum=1\n[Settings]\n", "Settings", "OverNum",
                   ""},
        ReaderCase{"KeyOfOtherSectionIgnored", "[Other]\nOverNum=1\n[Settings]\nX=1\n", "Settings",
                   "OverNum", ""},
        ReaderCase{"EmptyFile", "", "Settings", "OverNum", ""},
        ReaderCase{"BinaryJunk", std::string("\x00\xff\xfe[\x01\x02\n=\r\r\n\x7f", 12), "Settings",
                   "OverNum", ""}),
    testing_support::RowName());

TEST(PortableReader, MissingFileAndFolderGiveTheDefault) {
    testing_support::TempFolder folder;
    char buffer[16];
    EXPECT_EQ(statup::PortableProfileString("S", "K", "dflt", buffer, sizeof buffer,
                                            folder.File("missing.ini")),
              4u);
    EXPECT_STREQ(buffer, "dflt");
    EXPECT_EQ(Read(folder.Path(), "Settings", "OverNum"), "");
}

TEST(PortableReader, EndlessDevicesAreNotRead) {
    // /dev/zero has no end and no line break: reading it would never finish.
    EXPECT_EQ(Read("/dev/zero", "Settings", "OverNum"), "");
    EXPECT_EQ(Read("/dev/null", "Settings", "OverNum"), "");
    testing_support::TempFolder folder;
    ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0600), 0);
    EXPECT_EQ(Read(folder.File("pipe"), "Settings", "OverNum"), "");  // opening it would block
}

TEST(PortableReader, CutsToOneLessThanTheBuffer) {
    testing_support::TempFolder folder;
    folder.Write("long.ini", "[Settings]\nOverNum=" + std::string(5000, '7') + "\n");
    EXPECT_EQ(Read(folder.File("long.ini"), "Settings", "OverNum"), std::string(4095, '7'));
    char small[4];
    EXPECT_EQ(statup::PortableProfileString("Settings", "OverNum", "", small, sizeof small,
                                            folder.File("long.ini")),
              3u);
    EXPECT_STREQ(small, "777");
}

TEST(PortableReader, StopsReadingOnceTheAnswerIsKnown) {
    // A terabyte of (sparse) zero bytes follows the answer: a reader that
    // reads on past the key, or past the end of its section, never returns.
    testing_support::TempFolder folder;
    folder.Write("big.ini", "[Settings]\nOverNum=4\n[Other]\n");
    std::filesystem::resize_file(folder.File("big.ini"), std::uintmax_t{1} << 40);
    EXPECT_EQ(Read(folder.File("big.ini"), "Settings", "OverNum"), "4");
    EXPECT_EQ(Read(folder.File("big.ini"), "Settings", "Missing"), "");
}

TEST(ReadIniValue, GivesTheFirst4095Characters) {
    testing_support::TempFolder folder;
    folder.Write("velk.ini", "[Settings]\r\nOverNum=" + std::string(5000, '1') + "\r\n");
    statup::SetStartupContext({"", folder.Path(), folder.Path()});
    EXPECT_EQ(statup::ReadIniValue("velk.ini", "Settings", "OverNum"), std::string(4095, '1'));
    statup::SetStartupContext({});
}

}  // namespace
