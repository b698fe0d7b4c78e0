#ifndef _WIN32
#include <unistd.h>
#endif

#include <filesystem>

#include "settings_fixture.h"
#include "startup/file_layer.h"
#include "support/row_name.h"

namespace {

struct BytesCase {
    const char* name;
    friend void PrintTo(const BytesCase& row, std::ostream* os) { *os << row.name; }
    int state;
    const char* text;
    std::string expected;
};

class WriterBytesTest : public SettingsTest, public testing::WithParamInterface<BytesCase> {};

TEST_P(WriterBytesTest, WritesExactlyThreeLinesAndReadsBack) {
    const auto& c = GetParam();
    ASSERT_EQ(statup::SaveSettings(c.state, c.text), std::nullopt);
    EXPECT_EQ(folder.Read("velk.ini"), c.expected);

    bool savedAllow = statup::AllowSuccess;
    std::int16_t savedOverNum = statup::OverNum;
    EXPECT_EQ(savedAllow, c.state == 1);
    statup::AllowSuccess = !savedAllow;
    statup::OverNum = 0;
    statup::LoadSettings();
    EXPECT_EQ(statup::AllowSuccess, savedAllow);
    EXPECT_EQ(statup::OverNum, savedOverNum);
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
    ASSERT_EQ(statup::SaveSettings(1, "6"), std::nullopt);
    EXPECT_EQ(folder.Read("velk.ini").size(), 41u);
}

TEST_F(SettingsTest, SavedFractionSetsTheRoundedValueAtOnce) {
    ASSERT_EQ(statup::SaveSettings(1, "2.5"), std::nullopt);
    EXPECT_EQ(statup::OverNum, 2);
    EXPECT_TRUE(statup::AllowSuccess);
}

TEST_F(SettingsTest, ALongerFileIsReplacedWhole) {
    WriteSettings("; mine\r\n[Settings]\r\nAllowSuccess=1\r\nExtra=2\r\n[More]\r\nX=1\r\n");
    ASSERT_EQ(statup::SaveSettings(0, "7"), std::nullopt);
    EXPECT_EQ(folder.Read("velk.ini"), "[Settings]\r\nAllowSuccess= 0 \r\nOverNum=7\r\n");
}

TEST_F(SettingsTest, SaveGoesBesideTheProgramWhateverTheCommandLine) {
    folder.Write("named.ini", "[Settings]\r\nOverNum=9\r\n");
    UseCommandLine(folder.File("named.ini"));
    ASSERT_EQ(statup::SaveSettings(1, "4"), std::nullopt);
    EXPECT_EQ(folder.Read("named.ini"), "[Settings]\r\nOverNum=9\r\n");
    EXPECT_EQ(folder.Read("velk.ini"), "[Settings]\r\nAllowSuccess= 1 \r\nOverNum=4\r\n");
}

TEST_F(SettingsTest, SaveCreatesThePerUserFolderOfAnInstalledCopy) {
    std::string perUser = folder.File("config/korvessan-dice");
    statup::SetStartupContext({"", folder.Path(), perUser});
    ASSERT_EQ(statup::SaveSettings(1, "5"), std::nullopt);
    EXPECT_EQ(testing_support::TempFolder::ReadFile(perUser + "/velk.ini"),
              "[Settings]\r\nAllowSuccess= 1 \r\nOverNum=5\r\n");
    statup::OverNum = 0;
    statup::LoadSettings();
    EXPECT_EQ(statup::OverNum, 5);
    EXPECT_FALSE(std::filesystem::exists(folder.File("velk.ini")));
}

struct RefusedCase {
    const char* name;
    friend void PrintTo(const RefusedCase& row, std::ostream* os) { *os << row.name; }
    const char* text;
};

class RefusedTextTest : public SettingsTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedTextTest, IsRefusedBeforeAnythingIsWritten) {
    const std::string old = "[Settings]\r\nAllowSuccess= 0 \r\nOverNum=6\r\n";
    WriteSettings(old);
    statup::AllowSuccess = false;
    statup::OverNum = 6;
    auto error = statup::SaveSettings(1, GetParam().text);
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->empty());
    EXPECT_EQ(folder.Read("velk.ini"), old);
    EXPECT_FALSE(statup::AllowSuccess);
    EXPECT_EQ(statup::OverNum, 6);
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedTextTest,
                         testing::Values(RefusedCase{"FortyThousand", "40000"},
                                         RefusedCase{"HalfPastMax", "32767.5"},
                                         RefusedCase{"BelowMin", "-32769"},
                                         RefusedCase{"LineBreak", "6\r\n[Evil]"}),
                         testing_support::RowName());

// Wraps the real files and fails one chosen step, as a read-only folder or
// file, a full disk or a failing rename would.
class FaultyFiles final : public statup::FileLayer {
  public:
    enum class Step { None, Check, Folders, Create, Write, Sync, Close, Rename };
    explicit FaultyFiles(Step failAt) : failAt_(failAt) {}

    std::string CheckReplaceable(const std::string& path) override {
        return failAt_ == Step::Check ? "Permission denied" : real_.CheckReplaceable(path);
    }
    std::string MakeFolders(const std::string& f) override {
        return failAt_ == Step::Folders ? "Permission denied" : real_.MakeFolders(f);
    }
    std::string CreateTemp(const std::string& finalPath, std::string& tempPath,
                           Handle& handle) override {
        if (failAt_ == Step::Create) return "Permission denied";
        std::string error = real_.CreateTemp(finalPath, tempPath, handle);
        createdTemp = tempPath;
        return error;
    }
    std::string Write(Handle h, std::string_view bytes) override {
        if (failAt_ == Step::Write) {
            (void)real_.Write(h, bytes.substr(0, 5));  // a write that stops midway
            return "No space left on device";
        }
        return real_.Write(h, bytes);
    }
    std::string Sync(Handle h) override {
        return failAt_ == Step::Sync ? "Input/output error" : real_.Sync(h);
    }
    std::string Close(Handle h) override {
        std::string error = real_.Close(h);
        return failAt_ == Step::Close ? "Input/output error" : error;
    }
    std::string Rename(const std::string& from, const std::string& to) override {
        return failAt_ == Step::Rename ? "Device or resource busy" : real_.Rename(from, to);
    }
    void Remove(const std::string& path) override { real_.Remove(path); }

    std::string createdTemp;

  private:
    Step failAt_;
    statup::FileLayer& real_ = statup::PlatformFileLayer();
};

struct FaultCase {
    const char* name;
    friend void PrintTo(const FaultCase& row, std::ostream* os) { *os << row.name; }
    FaultyFiles::Step step;
    const char* reason;
};

class FailedSaveTest : public SettingsTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(FailedSaveTest, LeavesTheOldFileAndTheSettingsAsTheyWere) {
    const std::string old = "[Settings]\r\nAllowSuccess= 0 \r\nOverNum=9\r\n";
    WriteSettings(old);
    statup::AllowSuccess = false;
    statup::OverNum = 9;
    if (GetParam().step == FaultyFiles::Step::Folders) {
        statup::SetStartupContext({"", folder.Path(), folder.File("per-user")});
    }
    FaultyFiles files(GetParam().step);

    auto error = statup::SaveSettings(1, "4", files);

    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("velk.ini"), std::string::npos) << *error;
    EXPECT_NE(error->find(GetParam().reason), std::string::npos) << *error;
    EXPECT_EQ(folder.Read("velk.ini"), old);
    EXPECT_FALSE(statup::AllowSuccess);
    EXPECT_EQ(statup::OverNum, 9);
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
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
TEST_F(SettingsTest, RealReadOnlyFileIsNotReplaced) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores permission bits; covered by FailedSaveTest";
    const std::string old = "[Settings]\r\nOverNum=9\r\n";
    WriteSettings(old);
    std::filesystem::permissions(folder.File("velk.ini"), std::filesystem::perms::owner_read);
    EXPECT_TRUE(statup::SaveSettings(1, "4").has_value());
    EXPECT_EQ(folder.Read("velk.ini"), old);
}

TEST_F(SettingsTest, SavedFileKeepsItsPermissions) {
    WriteSettings("old");
    std::filesystem::permissions(folder.File("velk.ini"), std::filesystem::perms(0640));
    ASSERT_EQ(statup::SaveSettings(1, "6"), std::nullopt);
    EXPECT_EQ(std::filesystem::status(folder.File("velk.ini")).permissions(),
              std::filesystem::perms(0640));
}
#endif

}  // namespace
