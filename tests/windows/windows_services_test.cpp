// The Windows services through the production code, under Wine in CI: the
// profile reader and writer on real files, the registry seam on values
// written with the registry API, and the starter on a path with blanks.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "about_dialog/launcher/platform_launcher.h"
#include "about_dialog/launcher/sysinfo.h"
#include "startup/file_layer.h"
#include "startup/profile_reader.h"
#include "startup/statup.h"
#include "support/profile_cases.h"
#include "support/row_name.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;

// --- Profile reader: the system's and ours agree on every shared case.

class ProfileParityTest : public testing::TestWithParam<testing_support::ProfileCase> {};

std::string ReadWith(bool system, const testing_support::ProfileCase& c, const std::string& path) {
    char buffer[4096];
    std::size_t n =
        system ? statup::PlatformProfileString(c.section, c.key, "", buffer, sizeof buffer, path)
               : statup::PortableProfileString(c.section, c.key, "", buffer, sizeof buffer, path);
    return std::string(buffer, n);
}

TEST_P(ProfileParityTest, SystemReaderAndOursAgree) {
    TempFolder folder;
    folder.Write("case.ini", GetParam().file);
    const std::string path = folder.File("case.ini");  // absolute, as the program passes it
    const std::string system = ReadWith(true, GetParam(), path);
    EXPECT_EQ(system, ReadWith(false, GetParam(), path)) << "the readers differ";
    EXPECT_EQ(system, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ProfileParityTest,
                         testing::ValuesIn(testing_support::ProfileCases()),
                         testing_support::RowName());

class SettingsFileTest : public testing::Test {
  protected:
    void SetUp() override {
        statup::SetStartupContext({"", folder.Path(), folder.Path()});
        statup::AllowSuccess = false;
        statup::OverNum = 0;
    }
    void TearDown() override { statup::SetStartupContext({}); }
    TempFolder folder;
};

TEST_F(SettingsFileTest, WriterOutputReadsBackThroughTheSystemReader) {
    for (auto [state, text, overNum] :
         {std::tuple{1, "6", 6}, std::tuple{0, "-3", -3}, std::tuple{1, "2.5", 2}}) {
        ASSERT_EQ(statup::SaveSettings(state, text), std::nullopt);
        EXPECT_EQ(folder.Read("velk.ini"), std::string("[Settings]\r\nAllowSuccess= ") +
                                               (state ? "1" : "0") + " \r\nOverNum=" + text +
                                               "\r\n");
        statup::AllowSuccess = !state;
        statup::OverNum = 0;
        statup::LoadSettings();
        EXPECT_EQ(statup::AllowSuccess, state == 1);
        EXPECT_EQ(statup::OverNum, overNum);
    }
}

TEST_F(SettingsFileTest, MissingFileGivesTheDefaults) {
    statup::LoadSettings();
    EXPECT_FALSE(statup::AllowSuccess);
    EXPECT_EQ(statup::OverNum, 6);
}

TEST_F(SettingsFileTest, ReadOnlyFileIsNotReplaced) {
    const std::string old = "[Settings]\r\nOverNum=9\r\n";
    folder.Write("velk.ini", old);
    const std::string path = folder.File("velk.ini");
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    auto error = statup::SaveSettings(1, "4");
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("read-only"), std::string::npos) << *error;
    EXPECT_EQ(folder.Read("velk.ini"), old);
}

// --- Registry: values written with the registry API, read by the seam.

class RegistryTest : public testing::Test {
  protected:
    void SetUp() override {
        subKey = "Software\\KorvessanDiceTest\\" + std::to_string(GetCurrentProcessId());
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, subKey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, &key, nullptr),
                  ERROR_SUCCESS);
    }
    void TearDown() override {
        RegCloseKey(key);
        RegDeleteTreeA(HKEY_CURRENT_USER, subKey.c_str());
        RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\KorvessanDiceTest");
    }
    void Set(const char* name, DWORD type, const void* data, DWORD size) {
        ASSERT_EQ(RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size),
                  ERROR_SUCCESS);
    }
    bool Get(const char* name, std::string& value) {
        auto registry = sysinfo::MakePlatformRegistry();
        return sysinfo::GetKeyValue(*registry, sysinfo::kHKeyCurrentUser, subKey, name, value);
    }

    std::string subKey;
    HKEY key = nullptr;
};

TEST_F(RegistryTest, ReadsEachKindOfValue) {
    Set("Text", REG_SZ, "C:\\Tools\\tool.exe", 18);
    Set("NoZero", REG_SZ, "abc", 3);
    DWORD number = 0xFFFFFFFF;
    Set("Number", REG_DWORD, &number, sizeof number);
    const BYTE binary[] = {1, 2, 3};
    Set("Binary", REG_BINARY, binary, sizeof binary);
    std::string big(2000, 'x');
    Set("Big", REG_SZ, big.c_str(), static_cast<DWORD>(big.size() + 1));
    Set("Empty", REG_SZ, "", 0);

    std::string value = "before";
    EXPECT_TRUE(Get("Text", value));
    EXPECT_EQ(value, "C:\\Tools\\tool.exe");
    EXPECT_TRUE(Get("NoZero", value));
    EXPECT_EQ(value, "abc");
    EXPECT_TRUE(Get("Number", value));
    EXPECT_EQ(value, "4294967295");
    value = "kept";
    EXPECT_TRUE(Get("Binary", value));
    EXPECT_EQ(value, "kept");
    EXPECT_FALSE(Get("Big", value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(Get("Missing", value));
    EXPECT_THROW(Get("Empty", value), sysinfo::LauncherError);

    auto registry = sysinfo::MakePlatformRegistry();
    EXPECT_FALSE(sysinfo::GetKeyValue(*registry, sysinfo::kHKeyCurrentUser, subKey + "\\NoSuchKey",
                                      "Text", value));
}

// --- Starter: a program found through a registry value, in a folder whose
// name has blanks; a decoy where an unquoted command line would lead.

std::string OwnFolder() {
    char path[MAX_PATH * 4];
    DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    return std::filesystem::path(std::string(path, n)).parent_path().string();
}

TEST_F(RegistryTest, StarterStartsThePathTheRegistryNames) {
    TempFolder folder;
    const std::string tool = OwnFolder() + "\\marker_tool.exe";
    std::filesystem::create_directories(folder.File("Program Files (test)"));
    const std::string target = folder.File("Program Files (test)\\sys info.exe");
    const std::string decoy = folder.File("Program.exe");
    std::filesystem::copy_file(tool, target);
    std::filesystem::copy_file(tool, decoy);
    Set("PATH", REG_SZ, target.c_str(), static_cast<DWORD>(target.size() + 1));

    std::string path;
    ASSERT_TRUE(Get("PATH", path));
    auto starter = sysinfo::MakePlatformStarter();
    EXPECT_TRUE(starter->FileExists(target));
    EXPECT_FALSE(starter->FileExists(folder.Path()));
    ASSERT_TRUE(starter->Start(path));
    EXPECT_TRUE(testing_support::WaitForFile(target + ".started"));
    EXPECT_FALSE(std::filesystem::exists(decoy + ".started"));
    EXPECT_FALSE(starter->Start(folder.File("missing.exe")));
    EXPECT_EQ(starter->FallbackTool(), "");
}

// The whole launcher over the machine's own entries, where this user may
// write them (Wine's prefix allows it; a real Windows needs administrator).
class RecordingMessages final : public sysinfo::MessageSink {
  public:
    int shown = 0;
    void Show(const std::string&, const std::string&) override { ++shown; }
};

TEST(StartSysInfo, StartsTheToolNamedUnderTheLocalMachine) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, sysinfo::kEntry1Key, 0, nullptr, 0, KEY_ALL_ACCESS,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
        GTEST_SKIP() << "no right to write HKEY_LOCAL_MACHINE here";
    }
    TempFolder folder;
    const std::string target = folder.File("msinfo 32.exe");
    std::filesystem::copy_file(OwnFolder() + "\\marker_tool.exe", target);
    RegSetValueExA(key, "PATH", 0, REG_SZ, reinterpret_cast<const BYTE*>(target.c_str()),
                   static_cast<DWORD>(target.size() + 1));
    RegCloseKey(key);

    auto registry = sysinfo::MakePlatformRegistry();
    auto starter = sysinfo::MakePlatformStarter();
    RecordingMessages messages;
    sysinfo::StartSysInfo(*registry, *starter, messages);
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, sysinfo::kEntry1Key);

    EXPECT_EQ(messages.shown, 0);
    EXPECT_TRUE(testing_support::WaitForFile(target + ".started"));

    sysinfo::StartSysInfo(*registry, *starter, messages);  // the entry is gone now
    EXPECT_EQ(messages.shown, 1);
}

}  // namespace
