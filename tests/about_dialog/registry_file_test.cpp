/*
 * Checks how a registry export in text form is read and how a system tool is found and started.
 * The text is parsed into a tree of keys and values; RegistryFile answers open, query and close
 * calls from such a file, and GetKeyValue reads single values as text through it. The starter
 * tests, left out on Windows, run real scripts and look at real files in a temporary folder. One
 * of them changes the environment of the whole process and has to put it back.
 */
#include "about_dialog/launcher/registry_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "about_dialog/launcher/platform_launcher.h"
#include "support/temp_folder.h"

namespace {

using namespace sysinfo;

// One sample for several tests, with the cases a reader can trip over: escaped quotes and
// backslashes, a hex value continued on the next line, a default value and a key written in lower
// case. Changing a value here changes the expected sizes and texts below.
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
    RegistryTree tree = ParseRegistryText(kExport);
    // Key paths and value names are folded to upper case on reading, so lookups in the tree must
    // use upper case whatever the file has.
    const auto& msinfo = tree.at("HKEY_LOCAL_MACHINE\\SOFTWARE\\MICROSOFT\\SHARED TOOLS\\MSINFO");
    std::string path = "C:\\Program Files\\Tool \"x\".exe";
    std::vector<unsigned char> text(path.begin(), path.end());
    // String data is stored as the registry would hold it, with its closing zero byte counted in.
    text.push_back(0);
    EXPECT_EQ(msinfo.at("PATH").type, kRegSz);
    EXPECT_EQ(msinfo.at("PATH").data, text);
    EXPECT_EQ(msinfo.at("NUMBER").type, kRegDword);
    // dword:0000002a is 42, kept as four bytes with the lowest first.
    EXPECT_EQ(msinfo.at("NUMBER").data, (std::vector<unsigned char>{42, 0, 0, 0}));
    // Plain hex: means type 3, and a number in brackets names the type itself, so hex(2): gives 2.
    EXPECT_EQ(msinfo.at("BINARY").type, 3u);
    EXPECT_EQ(msinfo.at("BINARY").data, (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(msinfo.at("EXPAND").type, 2u);
    // The default value, written as @ in the file, is stored under the empty name.
    EXPECT_EQ(msinfo.at("").type, kRegSz);
    EXPECT_TRUE(tree.count("HKEY_LOCAL_MACHINE\\SOFTWARE\\MICROSOFT\\SHARED TOOLS LOCATION"));
}

TEST(ParseRegistryText, SkipsWhatItDoesNotUnderstand) {
    // Only "Good" survives. "Orphan" comes before any key, xyz is not a hex number, the "Open="
    // line has no equals sign after its closing quote, the key with a minus is not added and takes
    // "Gone" with it, and the last header is never closed. A bad line is skipped without losing
    // the good ones after it.
    RegistryTree tree = ParseRegistryText(
        "\"Orphan\"=\"x\"\n[HKEY_LOCAL_MACHINE\\A]\n\"Bad\"=dword:xyz\n\"Open=\"x\n"
        "\"Good\"=\"y\"\n[-HKEY_LOCAL_MACHINE\\B]\n\"Gone\"=\"z\"\n[unclosed\n");
    ASSERT_EQ(tree.size(), 1u);
    const auto& a = tree.at("HKEY_LOCAL_MACHINE\\A");
    EXPECT_EQ(a.size(), 1u);
    EXPECT_TRUE(a.count("GOOD"));
}

TEST(RegistryFile, OpensQueriesAndClosesLikeTheRegistry) {
    testing_support::TempFolder folder;
    folder.Write("reg.reg", kExport);
    RegistryFile registry(folder.File("reg.reg"));

    KeyHandle key = 0;
    ASSERT_EQ(registry.Open(kHKeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location",
                            kKeyRead, &key),
              kErrorSuccess);
    unsigned char data[1024] = {};
    std::uint32_t type = 0;
    std::uint32_t size = sizeof data;
    ASSERT_EQ(registry.Query(key, "msinfo", &type, data, &size), kErrorSuccess);
    EXPECT_EQ(type, kRegSz);
    // The 17 characters of the path plus the closing zero.
    EXPECT_EQ(size, 18u);
    EXPECT_STREQ(reinterpret_cast<char*>(data), "/opt/Shared Tools");

    // The size goes in as the room in the buffer and comes out as the bytes needed, so it must be
    // set again before each query. With room for 4 the call fails but still reports 18, which lets
    // a caller retry with enough.
    size = 4;
    EXPECT_EQ(registry.Query(key, "MSINFO", &type, data, &size), kErrorMoreData);
    EXPECT_EQ(size, 18u);
    EXPECT_EQ(registry.Query(key, "Missing", &type, data, &size), kErrorFileNotFound);
    EXPECT_EQ(registry.Close(key), kErrorSuccess);

    EXPECT_EQ(registry.Open(kHKeyCurrentUser, "SOFTWARE\\Microsoft\\Shared Tools Location",
                            kKeyRead, &key),
              kErrorFileNotFound);
    // A file that does not exist behaves like an empty registry: construction succeeds and every
    // key is simply not found.
    RegistryFile missing(folder.File("none.reg"));
    EXPECT_EQ(missing.Open(kHKeyLocalMachine, "SOFTWARE", kKeyRead, &key), kErrorFileNotFound);
}

TEST(RegistryFile, KeyPathsMeetWhateverTheirTrailingBlanks) {
    testing_support::TempFolder folder;
    // The header ends in a blank and a backslash. Both are ignored at the end of a path, in the
    // file and in the request alike, so either spelling finds the key.
    folder.Write("reg.reg", "[HKEY_CURRENT_USER\\Software\\Tools \\]\n\"PATH\"=\"x\"\n");
    RegistryFile registry(folder.File("reg.reg"));
    std::string value;
    EXPECT_TRUE(GetKeyValue(registry, kHKeyCurrentUser, "Software\\Tools", "PATH", value));
    EXPECT_TRUE(GetKeyValue(registry, kHKeyCurrentUser, "software\\tools \\", "path", value));
    EXPECT_EQ(value, "x");
}

TEST(GetKeyValueOverRegistryFile, ReadsTextAndNumbers) {
    testing_support::TempFolder folder;
    folder.Write("reg.reg", kExport);
    RegistryFile registry(folder.File("reg.reg"));
    std::string value;
    ASSERT_TRUE(GetKeyValue(registry, kHKeyLocalMachine, kEntry1Key, "Number", value));
    // A number is handed over as decimal text, so the stored 2a reads "42".
    EXPECT_EQ(value, "42");
    ASSERT_TRUE(GetKeyValue(registry, kHKeyLocalMachine, kEntry1Key, kEntry1Value, value));
    EXPECT_EQ(value, "C:\\Program Files\\Tool \"x\".exe");
}

#ifndef _WIN32

void WriteScript(const std::string& path, const std::string& marker) {
    {
        // The inner block closes the file before it is made executable and run; a script still
        // open for writing may be incomplete or refused by the system. The marker path stands in
        // single quotes, so it must not contain one itself.
        std::ofstream out(path);
        out << "#!/bin/sh\necho started > '" << marker << "'\n";
    }
    ::chmod(path.c_str(), 0755);
}

TEST(PlatformStarter, StartsAPathWithBlanksDirectlyAndDetached) {
    testing_support::TempFolder folder;
    // A shell would split this name at the blanks and the semicolon and expand the $( ) part. The
    // script can only run if its path is passed on as a single argument.
    std::filesystem::create_directories(folder.File("with blanks; and $(semi)"));
    std::string script = folder.File("with blanks; and $(semi)/tool one");
    WriteScript(script, folder.File("marker"));
    auto starter = MakePlatformStarter();
    ASSERT_TRUE(starter->Start(script));
    // The started script runs on its own, so its marker may appear some time after Start() has
    // returned.
    EXPECT_TRUE(testing_support::WaitForFile(folder.File("marker")));
}

TEST(PlatformStarter, ReportsWhatCannotStart) {
    testing_support::TempFolder folder;
    folder.Write("not-executable", "#!/bin/sh\n");
    auto starter = MakePlatformStarter();
    EXPECT_FALSE(starter->Start(""));
    EXPECT_FALSE(starter->Start(folder.File("missing")));
    EXPECT_FALSE(starter->Start(folder.Path()));
    // Permission checks treat root differently, so this case is left out when the tests run as
    // root.
    if (::geteuid() != 0) {
        EXPECT_FALSE(starter->Start(folder.File("not-executable")));
    }
}

TEST(PlatformStarter, FileExistsCountsOnlyPlainVisibleFiles) {
    testing_support::TempFolder folder;
    // An empty file is enough, as only its kind and name count: names starting with a dot are
    // hidden, and folders are not files.
    folder.Write("MSINFO32.EXE", "");
    folder.Write(".hidden", "");
    std::filesystem::create_directories(folder.File("dir"));
    auto starter = MakePlatformStarter();
    EXPECT_TRUE(starter->FileExists(folder.File("MSINFO32.EXE")));
    EXPECT_FALSE(starter->FileExists(folder.File(".hidden")));
    EXPECT_FALSE(starter->FileExists(folder.File("dir")));
    EXPECT_FALSE(starter->FileExists(folder.File("missing")));
}

TEST(PlatformStarter, FallbackSearchesThePathUnlessSwitchedOff) {
    testing_support::TempFolder folder;
    WriteScript(folder.File("hardinfo"), folder.File("unused"));
    // The search path is global to the process and is restored at the end. The checks in between
    // are EXPECT and not ASSERT, so a failure cannot skip that step.
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", ("/nonexistent:" + folder.Path()).c_str(), 1);
    ::unsetenv(kFallbackEnv);
    auto starter = MakePlatformStarter();
    // The first folder in the search path does not exist, and the search must go on to the next.
    EXPECT_EQ(starter->FallbackTool(), folder.File("hardinfo"));
    ::setenv(kFallbackEnv, "off", 1);
    // The same starter object now answers differently, so the switch is read on each call and not
    // when the starter is made.
    EXPECT_EQ(starter->FallbackTool(), "");
    ::unsetenv(kFallbackEnv);
    ::setenv("PATH", oldPath.c_str(), 1);
}

#endif

}  // namespace
