// The Windows services through the production code, under Wine in CI: the
// profile reader and writer on real files, the registry seam on values
// written with the registry API, and the starter on a path with blanks.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which these need.
#include <shellapi.h>
#include <winver.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "launcher/launcher.h"
#include "launcher/platform_launcher.h"
#include "startup/file_layer.h"
#include "startup/profile_reader.h"
#include "startup/settings_store.h"
#include "support/profile_cases.h"
#include "support/row_name.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;

// --- Profile reader: the system's and ours agree on every shared case.

class ProfileParityTest : public testing::TestWithParam<testing_support::ProfileCase> {};

// The default is empty, so a missing key and a key with an empty value give the same answer here.
std::string readWith(bool system, const testing_support::ProfileCase& c, const std::string& path) {
    char buffer[4096];
    std::size_t n =
        system ? startup::platformProfileString(c.section, c.key, "", buffer, sizeof buffer, path)
               : startup::portableProfileString(c.section, c.key, "", buffer, sizeof buffer, path);
    return std::string(buffer, n);
}

// Two checks tie three answers together: ours must equal the system's, and the system's must equal
// the table's expected value. Both are EXPECTs, so a failing case reports on both.
TEST_P(ProfileParityTest, SystemReaderAndOursAgree) {
    TempFolder folder;
    folder.write("case.ini", GetParam().file);
    const std::string path = folder.file("case.ini");  // absolute, as the program passes it
    const std::string system = readWith(true, GetParam(), path);
    EXPECT_EQ(system, readWith(false, GetParam(), path)) << "the readers differ";
    EXPECT_EQ(system, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ProfileParityTest,
                         testing::ValuesIn(testing_support::profileCases()),
                         testing_support::RowName());

// The writer and the loader over the system reader are the startup tests'
// own, which run under Wine too; only the read-only attribute is Windows's.
TEST(SettingsFile, ReadOnlyFileIsNotReplaced) {
    TempFolder folder;
    auto files = startup::makePlatformFileLayer();
    startup::SettingsStore store({"", folder.path(), folder.path()}, *files);
    const std::string old = "[Settings]\r\nOverNum=9\r\n";
    folder.write("velk.ini", old);
    const std::string path = folder.file("velk.ini");
    // Fatal on failure: with the attribute not set, the save would no longer be tested against a
    // read-only file.
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    auto error = store.save(true, "4");
    // Cleared before the assertions, since ASSERT_TRUE leaves the test on failure and Windows
    // refuses to delete a file that is still read-only.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind, startup::SettingsSaveError::Kind::NotWritten);
    EXPECT_NE(error->reason.find("read-only"), std::string::npos) << error->reason;
    // The refused save must leave the old content as it was, with no partial write.
    EXPECT_EQ(folder.read("velk.ini"), old);
}

// --- Registry: values written with the registry API, read by the seam.

class RegistryTest : public testing::Test {
  protected:
    // The process id in the key's name keeps test runs that overlap from sharing values.
    void SetUp() override {
        subKey = "Software\\KorvessanDiceTest\\" + std::to_string(GetCurrentProcessId());
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, subKey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, &key, nullptr),
                  ERROR_SUCCESS);
    }
    // RegDeleteKeyA refuses a key that still has subkeys, so the common parent disappears only
    // when no other running test process has its own key below it.
    void TearDown() override {
        RegCloseKey(key);
        RegDeleteTreeA(HKEY_CURRENT_USER, subKey.c_str());
        RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\KorvessanDiceTest");
    }
    // The size is in bytes and comes from the caller, who decides whether a text's closing zero is
    // counted. A failing ASSERT leaves only this helper; the calling test goes on.
    void setValue(const char* name, DWORD type, const void* data, DWORD size) {
        ASSERT_EQ(RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size),
                  ERROR_SUCCESS);
    }
    // Reads by root, key path and name instead of through the open handle, so the seam's own
    // opening of the key is exercised too. The value goes in as well as out: what it held before
    // the call can survive it.
    bool getValue(const char* name, std::string& value) {
        auto registry = launcher::makePlatformRegistry();
        return launcher::getKeyValue(*registry, launcher::kHKeyCurrentUser, subKey, name, value);
    }

    std::string subKey;
    // Open from SetUp to TearDown; setValue writes through it.
    HKEY key = nullptr;
};

// One variable is passed through all the reads, so each check also depends on what the read before
// it left there.
TEST_F(RegistryTest, ReadsEachKindOfValue) {
    // 18 bytes are the 17 characters of the path and the closing zero. The next value counts 3
    // bytes for "abc", without the zero, and must still read back as "abc".
    setValue("Text", REG_SZ, "C:\\Tools\\tool.exe", 18);
    setValue("NoZero", REG_SZ, "abc", 3);
    // The largest DWORD tells unsigned from signed formatting: it must read as 4294967295, where a
    // signed reading would give -1.
    DWORD number = 0xFFFFFFFF;
    setValue("Number", REG_DWORD, &number, sizeof number);
    const BYTE binary[] = {1, 2, 3};
    setValue("Binary", REG_BINARY, binary, sizeof binary);
    // With its closing zero this takes 2001 bytes, which the read must refuse.
    std::string big(2000, 'x');
    setValue("Big", REG_SZ, big.c_str(), static_cast<DWORD>(big.size() + 1));
    // A text value of zero bytes has not even a closing zero; reading it must throw instead of
    // returning false.
    setValue("Empty", REG_SZ, "", 0);

    std::string value = "before";
    EXPECT_TRUE(getValue("Text", value));
    EXPECT_EQ(value, "C:\\Tools\\tool.exe");
    EXPECT_TRUE(getValue("NoZero", value));
    EXPECT_EQ(value, "abc");
    EXPECT_TRUE(getValue("Number", value));
    EXPECT_EQ(value, "4294967295");
    // A binary value counts as read but must leave the variable alone. The known text put in first
    // makes that visible.
    value = "kept";
    EXPECT_TRUE(getValue("Binary", value));
    EXPECT_EQ(value, "kept");
    // Unlike the binary case, a refused long value clears the variable: "kept" from the lines
    // above must be gone.
    EXPECT_FALSE(getValue("Big", value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(getValue("Missing", value));
    EXPECT_THROW(getValue("Empty", value), launcher::LauncherError);

    auto registry = launcher::makePlatformRegistry();
    // A key that does not exist must give the same false as a missing value in an existing key.
    EXPECT_FALSE(launcher::getKeyValue(*registry, launcher::kHKeyCurrentUser,
                                       subKey + "\\NoSuchKey", "Text", value));
}

// --- Starter: a program found through a registry value, in a folder whose
// name has blanks; a decoy where an unquoted command line would lead.

std::string ownFolder() {
    // The call returns the length without the closing zero, so the string is built from exactly n
    // characters. The marker tool is looked for in the folder found here, so both programs must be
    // built into the same one.
    char path[MAX_PATH * 4];
    DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    return std::filesystem::path(std::string(path, n)).parent_path().string();
}

// Given an unquoted command line, Windows tries the text up to each blank as a program. A path
// through "Program Files (test)" would therefore try Program.exe first, which is where the decoy
// lies.
TEST_F(RegistryTest, StarterStartsThePathTheRegistryNames) {
    TempFolder folder;
    const std::string tool = ownFolder() + "\\marker_tool.exe";
    std::filesystem::create_directories(folder.file("Program Files (test)"));
    const std::string target = folder.file("Program Files (test)\\sys info.exe");
    const std::string decoy = folder.file("Program.exe");
    // Both files are copies of the marker tool, which names its marker after its own path, so the
    // marker that appears tells which copy ran.
    std::filesystem::copy_file(tool, target);
    std::filesystem::copy_file(tool, decoy);
    setValue("PATH", REG_SZ, target.c_str(), static_cast<DWORD>(target.size() + 1));

    std::string path;
    ASSERT_TRUE(getValue("PATH", path));
    auto starter = launcher::makePlatformStarter();
    EXPECT_TRUE(starter->fileExists(target));
    // A folder must not pass for a file, although the path exists.
    EXPECT_FALSE(starter->fileExists(folder.path()));
    ASSERT_TRUE(starter->start(path));
    // The started program runs on its own, so its marker may come late and has to be waited for.
    // The decoy is checked after that, when a start has been seen.
    EXPECT_TRUE(testing_support::waitForFile(target + ".started"));
    EXPECT_FALSE(std::filesystem::exists(decoy + ".started"));
    EXPECT_FALSE(starter->start(folder.file("missing.exe")));
    EXPECT_EQ(starter->fallbackTool(), "");
}

// The whole launcher over the machine's own entries, where this user may
// write them (Wine's prefix allows it; a real Windows needs administrator).
class RecordingMessages final : public launcher::MessageSink {
  public:
    // Counts the messages and drops their texts; the count runs on over several launches.
    int shown = 0;
    void show(const std::string&, const std::string&) override { ++shown; }
};

// Runs the lookup and the start together, once with an entry in place and once without. It is
// skipped where the key cannot be opened for writing.
TEST(StartSysInfo, StartsTheToolNamedUnderTheLocalMachine) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, launcher::kEntry1Key, 0, nullptr, 0, KEY_ALL_ACCESS,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
        GTEST_SKIP() << "no right to write HKEY_LOCAL_MACHINE here";
    }
    TempFolder folder;
    const std::string target = folder.file("msinfo 32.exe");
    std::filesystem::copy_file(ownFolder() + "\\marker_tool.exe", target);
    RegSetValueExA(key, "PATH", 0, REG_SZ, reinterpret_cast<const BYTE*>(target.c_str()),
                   static_cast<DWORD>(target.size() + 1));
    RegCloseKey(key);

    auto registry = launcher::makePlatformRegistry();
    auto starter = launcher::makePlatformStarter();
    RecordingMessages messages;
    launcher::startSysInfo(*registry, *starter, messages);
    // Removed as soon as the first launch returns, because the second launch below needs the entry
    // to be absent.
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, launcher::kEntry1Key);

    EXPECT_EQ(messages.shown, 0);
    EXPECT_TRUE(testing_support::waitForFile(target + ".started"));

    launcher::startSysInfo(*registry, *starter, messages);  // the entry is gone now
    // A running total: the first launch added nothing, the second exactly one message.
    EXPECT_EQ(messages.shown, 1);
}

// --- File resources: the roller carries the die icon and its version,
// read back the way Explorer reads them.

std::string versionString(const std::vector<char>& block, const char* name) {
    // VerQueryValueA makes this point into the block, so the text is copied into a string before
    // returning. Only the 040904b0 table is searched; a name it lacks gives "(none)".
    char* text = nullptr;
    UINT length = 0;
    const std::string query = std::string("\\StringFileInfo\\040904b0\\") + name;
    if (!VerQueryValueA(block.data(), query.c_str(), reinterpret_cast<void**>(&text), &length)) {
        return "(none)";
    }
    return std::string(text, length > 0 ? length - 1 : 0);
}

struct ResourceCase {
    const char* name;
    const char* file;
    const char* description;
};

class FileResourcesTest : public testing::TestWithParam<ResourceCase> {};

TEST_P(FileResourcesTest, CarryTheVersionAndTheDieIcon) {
    const ResourceCase& c = GetParam();
    // The programs are expected two folders above the one that holds this test.
    const std::string exe = ownFolder() + "\\..\\..\\" + c.file;
    if (GetFileAttributesA(exe.c_str()) == INVALID_FILE_ATTRIBUTES) {
        // The window program is built only with a Qt for Windows.
        GTEST_SKIP() << exe << " is not built";
    }
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(exe.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version information in " << exe;
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoA(exe.c_str(), 0, size, block.data()));

    // Points into the block after the query, so the block must outlive its use.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), 2);
    EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), 0);
    EXPECT_EQ(HIWORD(fixed->dwFileVersionLS), 0);
    EXPECT_EQ(LOWORD(fixed->dwFileVersionLS), 3);
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
    EXPECT_EQ(versionString(block, "ProductName"), "Korvessan Dice Roller");
    EXPECT_EQ(versionString(block, "FileVersion"), "2.0.0.3");
    EXPECT_EQ(versionString(block, "ProductVersion"), "2.0.0.3");
    EXPECT_EQ(versionString(block, "FileDescription"), c.description);

    // With index -1 and no handles to fill, the call returns the number of icons in the file, so
    // this demands exactly one.
    EXPECT_EQ(ExtractIconExA(exe.c_str(), -1, nullptr, nullptr, 0), 1u);
    HICON large = nullptr;
    ASSERT_EQ(ExtractIconExA(exe.c_str(), 0, &large, nullptr, 1), 1u);
    ICONINFO icon{};
    // GetIconInfo makes new bitmaps for the colours and the mask, which the caller must delete
    // apart from the icon itself.
    ASSERT_TRUE(GetIconInfo(large, &icon));
    BITMAP bitmap{};
    GetObjectA(icon.hbmColor, sizeof bitmap, &bitmap);
    EXPECT_EQ(bitmap.bmWidth, 32);
    DeleteObject(icon.hbmColor);
    DeleteObject(icon.hbmMask);
    DestroyIcon(large);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, FileResourcesTest,
    testing::Values(ResourceCase{.name = "CommandLineRoller",
                                 .file = "korvessan-roll.exe",
                                 .description = "Korvessan Dice Roller for the command line"},
                    ResourceCase{.name = "WindowProgram",
                                 .file = "korvessan-dice.exe",
                                 .description = "Korvessan Dice Roller"}),
    testing_support::RowName());

}  // namespace
