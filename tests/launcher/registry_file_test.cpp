/*
 * Checks the registry kept in a text file, from parsing the export format up to reading it through
 * getKeyValue, and then the platform's program starter. RegistryFile has to answer open, query and
 * close with the codes and sizes getKeyValue expects of any Registry. The starter tests are left
 * out on Windows, as they use shell scripts, file modes and environment calls of POSIX. They start
 * real scripts and see that one ran by the marker file it writes.
 */
#include "launcher/registry_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "launcher/platform_launcher.h"
#include "support/temp_folder.h"

namespace {

using namespace launcher;

// Backslashes are escaped twice, once for C++ and once for the export format, so four here are one
// in the value. The hex value runs on after a backslash at the line's end, and the last key is in
// lower case to test the matching of names.
const char* kExport =
    "Windows Registry Editor Version 5.00\r\n"
    "\r\n"
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\r\n"
    "\"PATH\"=\"C:\\\\Program Files\\\\Tool \\\"x\\\".exe\"\r\n"
    "\"Number\"=dword:0000002a\r\n"
    "\"Binary\"=hex:01,02,\\\r\n"
    "  03\r\n"
    "\"Expand\"=hex(2):41,00\r\n"
    "@=\"default\"\r\n"
    "\r\n"
    "[hkey_local_machine\\software\\microsoft\\shared tools location]\r\n"
    "\"MSINFO\"=\"/opt/Shared Tools\"\r\n";

TEST(ParseRegistryText, ReadsEveryKindOfValue) {
    RegistryTree tree = parseRegistryText(kExport);
    // The parser folds key paths and value names to upper case, so lookups in the tree must use
    // it; the data keeps its case.
    const auto& msinfo = tree.at("HKEY_LOCAL_MACHINE\\SOFTWARE\\MICROSOFT\\SHARED TOOLS\\MSINFO");
    std::string path = "C:\\Program Files\\Tool \"x\".exe";
    std::vector<unsigned char> text(path.begin(), path.end());
    // The file's text has no zero byte, so the parser must add it for the data to look like a
    // registry's.
    text.push_back(0);
    EXPECT_EQ(msinfo.at("PATH").type, kRegSz);
    EXPECT_EQ(msinfo.at("PATH").data, text);
    EXPECT_EQ(msinfo.at("NUMBER").type, kRegDword);
    // dword:0000002a is hexadecimal 42, kept as four bytes with the lowest first.
    EXPECT_EQ(msinfo.at("NUMBER").data, (std::vector<unsigned char>{42, 0, 0, 0}));
    // Plain hex is type 3, while a number in brackets, as in hex(2), gives the type itself.
    EXPECT_EQ(msinfo.at("BINARY").type, 3u);
    EXPECT_EQ(msinfo.at("BINARY").data, (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(msinfo.at("EXPAND").type, 2u);
    // The default value, written @, is filed under the empty name.
    EXPECT_EQ(msinfo.at("").type, kRegSz);
    EXPECT_TRUE(tree.count("HKEY_LOCAL_MACHINE\\SOFTWARE\\MICROSOFT\\SHARED TOOLS LOCATION"));
}

// A bad line costs itself alone: "Good" is still read after two of them. A value before the first
// key has nowhere to go, and the one after the [-...] header must not fall into key A, which is
// why A holds a single value.
TEST(ParseRegistryText, SkipsWhatItDoesNotUnderstand) {
    RegistryTree tree = parseRegistryText(
        "\"Orphan\"=\"x\"\n[HKEY_LOCAL_MACHINE\\A]\n\"Bad\"=dword:xyz\n\"Open=\"x\n"
        "\"Good\"=\"y\"\n[-HKEY_LOCAL_MACHINE\\B]\n\"Gone\"=\"z\"\n[unclosed\n");
    ASSERT_EQ(tree.size(), 1u);
    const auto& a = tree.at("HKEY_LOCAL_MACHINE\\A");
    EXPECT_EQ(a.size(), 1u);
    EXPECT_TRUE(a.count("GOOD"));
}

TEST(RegistryFile, OpensQueriesAndClosesLikeTheRegistry) {
    testing_support::TempFolder folder;
    folder.write("reg.reg", kExport);
    RegistryFile registry(folder.file("reg.reg"));

    KeyHandle key = 0;
    ASSERT_EQ(registry.open(kHKeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location",
                            kKeyRead, &key),
              kErrorSuccess);
    unsigned char data[1024] = {};
    std::uint32_t type = 0;
    std::uint32_t size = sizeof data;
    ASSERT_EQ(registry.query(key, "msinfo", &type, data, &size), kErrorSuccess);
    EXPECT_EQ(type, kRegSz);
    // 17 characters and the zero byte.
    EXPECT_EQ(size, 18u);
    EXPECT_STREQ(reinterpret_cast<char*>(data), "/opt/Shared Tools");

    // The size goes in as room and comes out as need: 4 bytes are too few, and 18 comes back so
    // that a caller could try again.
    size = 4;
    EXPECT_EQ(registry.query(key, "MSINFO", &type, data, &size), kErrorMoreData);
    EXPECT_EQ(size, 18u);
    EXPECT_EQ(registry.query(key, "Missing", &type, data, &size), kErrorFileNotFound);
    EXPECT_EQ(registry.close(key), kErrorSuccess);

    // The export has this path under the local machine alone, so the root must be part of the
    // match.
    EXPECT_EQ(registry.open(kHKeyCurrentUser, "SOFTWARE\\Microsoft\\Shared Tools Location",
                            kKeyRead, &key),
              kErrorFileNotFound);
    // A file that is not there acts as an empty registry: constructing it does not fail, and every
    // open reports not found.
    RegistryFile missing(folder.file("none.reg"));
    EXPECT_EQ(missing.open(kHKeyLocalMachine, "SOFTWARE", kKeyRead, &key), kErrorFileNotFound);
}

// The header ends in a blank and a backslash. The first lookup has neither, the second has both
// and another case, and all must lead to the same key.
TEST(RegistryFile, KeyPathsMeetWhateverTheirTrailingBlanks) {
    testing_support::TempFolder folder;
    folder.write("reg.reg", "[HKEY_CURRENT_USER\\Software\\Tools \\]\n\"PATH\"=\"x\"\n");
    RegistryFile registry(folder.file("reg.reg"));
    std::string value;
    EXPECT_TRUE(getKeyValue(registry, kHKeyCurrentUser, "Software\\Tools", "PATH", value));
    EXPECT_TRUE(getKeyValue(registry, kHKeyCurrentUser, "software\\tools \\", "path", value));
    EXPECT_EQ(value, "x");
}

TEST(GetKeyValueOverRegistryFile, ReadsTextAndNumbers) {
    testing_support::TempFolder folder;
    folder.write("reg.reg", kExport);
    RegistryFile registry(folder.file("reg.reg"));
    std::string value;
    // The path goes from kEntry1Key through the file's tree and back as text, so the constant has
    // to name the export's first key.
    ASSERT_TRUE(getKeyValue(registry, kHKeyLocalMachine, kEntry1Key, "Number", value));
    EXPECT_EQ(value, "42");
    ASSERT_TRUE(getKeyValue(registry, kHKeyLocalMachine, kEntry1Key, kEntry1Value, value));
    EXPECT_EQ(value, "C:\\Program Files\\Tool \"x\".exe");
}

#ifndef _WIN32

void WriteScript(const std::string& path, const std::string& marker) {
    {
        // The inner block closes the file before it is made executable and started; unwritten text
        // would be missing, and Linux refuses to run a file still open for writing.
        std::ofstream out(path);
        out << "#!/bin/sh\necho started > '" << marker << "'\n";
    }
    ::chmod(path.c_str(), 0755);
}

TEST(PlatformStarter, StartsAPathWithBlanksDirectlyAndDetached) {
    testing_support::TempFolder folder;
    // A shell would split this path at the blanks and act on the semicolon and $( ), so the script
    // runs only if its path is handed over untouched.
    std::filesystem::create_directories(folder.file("with blanks; and $(semi)"));
    std::string script = folder.file("with blanks; and $(semi)/tool one");
    WriteScript(script, folder.file("marker"));
    auto starter = makePlatformStarter();
    ASSERT_TRUE(starter->start(script));
    // The script runs on its own after start returns, so its marker may come a little later.
    EXPECT_TRUE(testing_support::waitForFile(folder.file("marker")));
}

TEST(PlatformStarter, ReportsWhatCannotStart) {
    testing_support::TempFolder folder;
    folder.write("not-executable", "#!/bin/sh\n");
    auto starter = makePlatformStarter();
    EXPECT_FALSE(starter->start(""));
    EXPECT_FALSE(starter->start(folder.file("missing")));
    // A folder usually has execute bits too, so permission alone does not make a path startable.
    EXPECT_FALSE(starter->start(folder.path()));
    // Left out for root, whose permission checks differ from an ordinary user's.
    if (::geteuid() != 0) {
        EXPECT_FALSE(starter->start(folder.file("not-executable")));
    }
}

TEST(PlatformStarter, FileExistsCountsOnlyPlainVisibleFiles) {
    testing_support::TempFolder folder;
    // An empty file is enough, since fileExists does not look at the content.
    folder.write("MSINFO32.EXE", "");
    folder.write(".hidden", "");
    std::filesystem::create_directories(folder.file("dir"));
    auto starter = makePlatformStarter();
    EXPECT_TRUE(starter->fileExists(folder.file("MSINFO32.EXE")));
    EXPECT_FALSE(starter->fileExists(folder.file(".hidden")));
    EXPECT_FALSE(starter->fileExists(folder.file("dir")));
    EXPECT_FALSE(starter->fileExists(folder.file("missing")));
}

TEST(PlatformStarter, FallbackSearchesThePathUnlessSwitchedOff) {
    testing_support::TempFolder folder;
    WriteScript(folder.file("hardinfo"), folder.file("unused"));
    // PATH belongs to the whole process, so it is copied before the change and put back for later
    // tests. The null check matters because a std::string cannot be made from a null pointer.
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", ("/nonexistent:" + folder.path()).c_str(), 1);
    ::unsetenv(kFallbackEnv);
    auto starter = makePlatformStarter();
    // The search must get past a folder that does not exist and return the full path.
    EXPECT_EQ(starter->fallbackTool(), folder.file("hardinfo"));
    ::setenv(kFallbackEnv, "off", 1);
    // The same starter now answers with nothing, so the switch has to be read at each call and not
    // when the starter is made.
    EXPECT_EQ(starter->fallbackTool(), "");
    ::unsetenv(kFallbackEnv);
    ::setenv("PATH", oldPath.c_str(), 1);
}

#endif

}  // namespace
