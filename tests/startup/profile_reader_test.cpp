/*
 * Checks the lookup of one key in one section of an ini file, both through
 * portableProfileString(), which fills a caller's buffer, and through readIniValue(), which
 * returns a string. A shared table covers the format itself. The single tests cover the limits:
 * files that are missing, endless or huge, and values longer than the buffer.
 */
#include "startup/profile_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "startup/file_layer.h"
#include "startup/settings_store.h"
#include "support/profile_cases.h"
#include "support/row_name.h"
#include "support/temp_folder.h"

namespace {

// The default is empty, so a missing key and an empty value look the same to the callers. The
// returned count sets the length of the string, at most 4095 with this buffer.
std::string read(const std::string& path, const std::string& section, const std::string& key) {
    char buffer[4096];
    std::size_t n = startup::portableProfileString(section, key, "", buffer, sizeof buffer, path);
    return std::string(buffer, n);
}

class PortableReaderTest : public testing::TestWithParam<testing_support::ProfileCase> {};

TEST_P(PortableReaderTest, ReadsLikeTheSystemReader) {
    testing_support::TempFolder folder;
    folder.write("case.ini", GetParam().file);
    EXPECT_EQ(read(folder.file("case.ini"), GetParam().section, GetParam().key),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, PortableReaderTest,
                         testing::ValuesIn(testing_support::profileCases()),
                         testing_support::RowName());

TEST(PortableReader, MissingFileAndFolderGiveTheDefault) {
    testing_support::TempFolder folder;
    char buffer[16];
    // The count leaves out the closing zero: "dflt" takes five bytes and gives 4.
    EXPECT_EQ(startup::portableProfileString("S", "K", "dflt", buffer, sizeof buffer,
                                             folder.file("missing.ini")),
              4u);
    EXPECT_STREQ(buffer, "dflt");
    // A folder in place of the file is treated like a missing file.
    EXPECT_EQ(read(folder.path(), "Settings", "OverNum"), "");
}

#ifndef _WIN32
TEST(PortableReader, EndlessDevicesAreNotRead) {
    // /dev/zero has no end and no line break: reading it would never finish.
    EXPECT_EQ(read("/dev/zero", "Settings", "OverNum"), "");
    EXPECT_EQ(read("/dev/null", "Settings", "OverNum"), "");
    testing_support::TempFolder folder;
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
    EXPECT_EQ(read(folder.file("pipe"), "Settings", "OverNum"), "");  // opening it would block
}
#endif

// One byte is kept for the closing zero, so 4096 bytes hold 4095 digits of the 5000 and four bytes
// hold "777". The count is what was copied, not the full length.
TEST(PortableReader, CutsToOneLessThanTheBuffer) {
    testing_support::TempFolder folder;
    folder.write("long.ini", "[Settings]\nOverNum=" + std::string(5000, '7') + "\n");
    EXPECT_EQ(read(folder.file("long.ini"), "Settings", "OverNum"), std::string(4095, '7'));
    char small[4];
    EXPECT_EQ(startup::portableProfileString("Settings", "OverNum", "", small, sizeof small,
                                             folder.file("long.ini")),
              3u);
    EXPECT_STREQ(small, "777");
}

#ifndef _WIN32  // Wine cannot make a sparse file this large
TEST(PortableReader, StopsReadingOnceTheAnswerIsKnown) {
    // A terabyte of (sparse) zero bytes follows the answer: a reader that
    // reads on past the key, or past the end of its section, never returns.
    testing_support::TempFolder folder;
    folder.write("big.ini", "[Settings]\nOverNum=4\n[Other]\n");
    std::filesystem::resize_file(folder.file("big.ini"), std::uintmax_t{1} << 40);
    EXPECT_EQ(read(folder.file("big.ini"), "Settings", "OverNum"), "4");
    // Here the line [Other] has to end the search, as no key line ever does.
    EXPECT_EQ(read(folder.file("big.ini"), "Settings", "Missing"), "");
}
#endif

TEST(ReadIniValue, GivesTheFirst4095Characters) {
    testing_support::TempFolder folder;
    folder.write("velk.ini", "[Settings]\r\nOverNum=" + std::string(5000, '1') + "\r\n");
    // Declared before the store, which is given the layer itself, so that it is destroyed after
    // it.
    auto files = startup::makePlatformFileLayer();
    startup::SettingsStore store({"", folder.path(), folder.path()}, *files);
    EXPECT_EQ(startup::readIniValue(store.context(), "velk.ini", "Settings", "OverNum"),
              std::string(4095, '1'));
}

}  // namespace
