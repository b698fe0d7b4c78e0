/*
 * Runs startSysInfo and getKeyValue against in-memory fakes of the registry, the program starter
 * and the message sink, so no real registry is read and no program starts. Each table row fills
 * the fakes, makes one call and compares what was started, shown or returned. The fake registry
 * also checks its caller: every query must bring a zeroed buffer of 1024 bytes, and a count of
 * open keys must be back at zero after the call, even when it throws.
 */
#include "launcher/launcher.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "support/row_name.h"

namespace {

using testing_support::PrintTo;

using namespace launcher;

// The raw bytes as a registry would hold them, so a text's closing zero byte is part of the data
// and counts in its size.
struct FakeValue {
    std::uint32_t type;
    std::vector<unsigned char> data;
};

// "abc" becomes 4 bytes, or 3 without the zero byte, a form the reader must accept too.
FakeValue textValue(const std::string& s, bool zeroByte = true) {
    FakeValue v{kRegSz, {s.begin(), s.end()}};
    if (zeroByte) v.data.push_back(0);
    return v;
}

// A registry of (key path, value name) -> value that records every call and
// checks that each opened key is closed.
class FakeRegistry final : public Registry {
  public:
    // Paths and names are compared exactly here, case included, so a test must store a value under
    // the very spelling the code asks for.
    std::map<std::pair<std::string, std::string>, FakeValue> values;
    std::set<std::string> unopenable;
    std::vector<std::string> calls;
    std::uint32_t lastAccess = 0;
    int openKeys = 0;

    long open(KeyHandle root, const std::string& subKey, std::uint32_t access,
              KeyHandle* key) override {
        calls.push_back("open " + subKey);
        lastAccess = access;
        // The entries are looked for under the local machine root; a call with another root gets
        // an error even if the path matches.
        if (root != kHKeyLocalMachine || unopenable.count(subKey)) return 5;
        // A key exists here by holding at least one value. In an empty registry the failure
        // therefore comes from open, before any query.
        bool any = false;
        for (const auto& [k, v] : values) any = any || k.first == subKey;
        if (!any) return kErrorFileNotFound;
        // Handles are not reused, so a query with a closed one makes m_keys.at throw instead of
        // reading another key's value.
        m_keys[m_next] = subKey;
        *key = m_next++;
        ++openKeys;
        return kErrorSuccess;
    }
    long query(KeyHandle key, const std::string& name, std::uint32_t* type, unsigned char* data,
               std::uint32_t* size) override {
        // getKeyValue has to set the size before each query, since the call overwrites it with the
        // value's own size.
        EXPECT_EQ(*size, 1024u);
        for (std::uint32_t i = 0; i < *size; ++i) EXPECT_EQ(data[i], 0) << "buffer not zeroed";
        auto found = values.find({m_keys.at(key), name});
        if (found == values.end()) return kErrorFileNotFound;
        *type = found->second.type;
        auto needed = static_cast<std::uint32_t>(found->second.data.size());
        // A value that does not fit reports the size it needs and leaves the buffer alone. 1024
        // characters and their zero byte need 1025, one more than there is.
        if (needed > *size) {
            *size = needed;
            return kErrorMoreData;
        }
        // An empty vector may give a null pointer, which memcpy must not get even for zero bytes.
        if (needed > 0) std::memcpy(data, found->second.data.data(), needed);
        *size = needed;
        return kErrorSuccess;
    }
    long close(KeyHandle key) override {
        m_keys.erase(key);
        // Counts down even for an unknown handle, so closing a key twice ends at -1 and fails the
        // check for zero.
        --openKeys;
        return kErrorSuccess;
    }

  private:
    std::map<KeyHandle, std::string> m_keys;
    KeyHandle m_next = 100;
};

class FakeStarter final : public ProgramStarter {
  public:
    // Existing and starting are set apart on purpose: a path that can start but is not in files
    // shows whether the code asked fileExists first.
    std::set<std::string> files;
    std::set<std::string> startable;
    std::string fallback;
    std::vector<std::string> started;

    bool fileExists(const std::string& path) override { return files.count(path) > 0; }
    bool start(const std::string& path) override {
        if (!startable.count(path)) return false;
        // Attempts that fail leave no trace here; they show through the message or the next thing
        // tried.
        started.push_back(path);
        return true;
    }
    std::string fallbackTool() override { return fallback; }
};

class FakeMessages final : public MessageSink {
  public:
    std::vector<std::pair<std::string, std::string>> shown;
    void show(const std::string& caption, const std::string& text) override {
        shown.emplace_back(caption, text);
    }
};

#ifdef _WIN32
const std::string kSep = "\\";
#else
const std::string kSep = "/";
#endif

// A row names just the fields that matter to it. Designated initializers must follow the order of
// declaration, so a new field's place decides where rows may name it.
struct LaunchCase {
    const char* name;
    std::optional<FakeValue> entry1 = std::nullopt;
    std::optional<FakeValue> entry2 = std::nullopt;
    std::set<std::string> files = {};      // that exist
    std::set<std::string> startable = {};  // that start
    std::string fallback = {};
    std::optional<std::string> started = std::nullopt;  // empty: the message
};

class StartSysInfoTest : public testing::TestWithParam<LaunchCase> {};

TEST_P(StartSysInfoTest, StartsTheToolOrShowsTheMessage) {
    const LaunchCase& c = GetParam();
    FakeRegistry registry;
    // An entry left out of the row stores nothing, so opening its key reports not found.
    if (c.entry1) registry.values[{kEntry1Key, kEntry1Value}] = *c.entry1;
    if (c.entry2) registry.values[{kEntry2Key, kEntry2Value}] = *c.entry2;
    FakeStarter starter;
    starter.files = c.files;
    starter.startable = c.startable;
    starter.fallback = c.fallback;
    FakeMessages messages;

    startSysInfo(registry, starter, messages);

    EXPECT_EQ(registry.openKeys, 0) << "a key was left open";
    if (c.started) {
        // Comparing the whole list also catches a second program started after the first.
        EXPECT_EQ(starter.started, std::vector<std::string>{*c.started});
        EXPECT_TRUE(messages.shown.empty());
    } else {
        EXPECT_TRUE(starter.started.empty());
        // Must stop the test on failure, as the next lines read the first element.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].first, "Korvessan Dice Roller");
        EXPECT_EQ(messages.shown[0].second, "System Information Is Unavailable At This Time");
    }
}

const std::string kTool = "/opt/tools/msinfo32";
const std::string kFolder = "/opt/Shared Tools";
// Built from kFolder and kSep when the program loads, so it has to stay below both in this file.
const std::string kFolderTool = kFolder + kSep + "MSINFO32.EXE";

// Entry 1, once read, settles the matter: its path is started without a fileExists check, and if
// that fails neither entry 2 nor the fallback is tried. An over-long value (1025 bytes) counts as
// not found, so entry 2 gets its turn. A value of size zero goes straight to the message, though
// entry 2 could start. Type 3 counts as found but leaves the text empty, and the empty path cannot
// start. Entry 2 holds a folder, and its tool must exist as well as start.
INSTANTIATE_TEST_SUITE_P(
    Table, StartSysInfoTest,
    testing::Values(LaunchCase{.name = "Entry1StartsWhateverEntry2Holds",
                               .entry1 = textValue(kTool),
                               .entry2 = textValue(kFolder),
                               .files = {kFolderTool},
                               .startable = {kTool, kFolderTool},
                               .started = kTool},
                    LaunchCase{.name = "Entry2FolderWithTool",
                               .entry2 = textValue(kFolder),
                               .files = {kFolderTool},
                               .startable = {kFolderTool},
                               .started = kFolderTool},
                    LaunchCase{.name = "Entry2FolderWithoutTool",
                               .entry2 = textValue(kFolder),
                               .startable = {kFolderTool}},
                    LaunchCase{.name = "BothAbsent"},
                    LaunchCase{.name = "Entry1MissingFileIsNotTestedAndEntry2NotTried",
                               .entry1 = textValue("/nowhere/tool"),
                               .entry2 = textValue(kFolder),
                               .files = {kFolderTool},
                               .startable = {kFolderTool}},
                    LaunchCase{.name = "Entry1WithoutZeroByteTakenWhole",
                               .entry1 = textValue(kTool, false),
                               .startable = {kTool},
                               .started = kTool},
                    LaunchCase{.name = "Entry1SizeZeroIsTheMessage",
                               .entry1 = FakeValue{kRegSz, {}},
                               .entry2 = textValue(kFolder),
                               .files = {kFolderTool},
                               .startable = {kFolderTool}},
                    LaunchCase{.name = "Entry1OverLongIsNotFound",
                               .entry1 = textValue(std::string(1024, 'x')),
                               .entry2 = textValue(kFolder),
                               .files = {kFolderTool},
                               .startable = {kFolderTool},
                               .started = kFolderTool},
                    LaunchCase{.name = "Entry1OfOtherTypeStartsEmptyText",
                               .entry1 = FakeValue{3, {1, 2, 3}},
                               .entry2 = textValue(kFolder),
                               .files = {kFolderTool},
                               .startable = {kFolderTool}},
                    LaunchCase{.name = "Entry2ToolCannotStart",
                               .entry2 = textValue(kFolder),
                               .files = {kFolderTool}},
                    LaunchCase{.name = "FallbackWhenBothFail",
                               .startable = {"/usr/bin/hardinfo"},
                               .fallback = "/usr/bin/hardinfo",
                               .started = "/usr/bin/hardinfo"},
                    LaunchCase{.name = "FallbackNotTriedAfterEntry1",
                               .entry1 = textValue("/nowhere/tool"),
                               .startable = {"/usr/bin/hardinfo"},
                               .fallback = "/usr/bin/hardinfo"}),
    testing_support::RowName());

TEST(StartSysInfo, TriesEntry1ThenEntry2WithReadRights) {
    FakeRegistry registry;
    FakeStarter starter;
    FakeMessages messages;
    // With no values stored both opens fail, so the calls list holds the complete search in its
    // order.
    startSysInfo(registry, starter, messages);
    EXPECT_EQ(registry.calls, (std::vector<std::string>{"open " + std::string(kEntry1Key),
                                                        "open " + std::string(kEntry2Key)}));
    // Holds the rights asked for by the latest open, here the one for entry 2.
    EXPECT_EQ(registry.lastAccess, 0x20019u);
}

// The expected text is compared for failed reads too, where it must be empty.
struct KeyValueCase {
    const char* name;
    FakeValue value;
    bool found;
    std::string expected;
};

class GetKeyValueTest : public testing::TestWithParam<KeyValueCase> {};

TEST_P(GetKeyValueTest, ReadsTheValueByItsType) {
    FakeRegistry registry;
    registry.values[{"K", "V"}] = GetParam().value;
    // A text already in place tells a value left untouched ("before") from one that was emptied.
    std::string keyVal = "before";
    EXPECT_EQ(getKeyValue(registry, kHKeyLocalMachine, "K", "V", keyVal), GetParam().found);
    EXPECT_EQ(keyVal, GetParam().expected);
    EXPECT_EQ(registry.openKeys, 0);
}

// Text loses one zero byte at most: 'a', 0, 0 gives two characters. Numbers are read lowest byte
// first and unsigned, so 2A 00 00 00 is "42" and four FF bytes are "4294967295", not -1. Another
// type reports success yet keeps the old text. The limit lies between 1023 characters, which fill
// the 1024 bytes with their zero byte, and 1024, which fail and empty the text.
INSTANTIATE_TEST_SUITE_P(
    Table, GetKeyValueTest,
    testing::Values(
        KeyValueCase{"TextLosesItsZeroByte", textValue("abc"), true, "abc"},
        KeyValueCase{"TextWithoutZeroByteTakenWhole", textValue("abc", false), true, "abc"},
        KeyValueCase{"TextLosesOnlyOneZeroByte", FakeValue{kRegSz, {'a', 0, 0}}, true,
                     std::string("a\0", 2)},
        KeyValueCase{"DwordDecimal", FakeValue{kRegDword, {0x2A, 0, 0, 0}}, true, "42"},
        KeyValueCase{"DwordUnsigned", FakeValue{kRegDword, {0xFF, 0xFF, 0xFF, 0xFF}}, true,
                     "4294967295"},
        KeyValueCase{"OtherTypeKeepsTheText", FakeValue{7, {'x', 0, 0}}, true, "before"},
        KeyValueCase{"FullBufferFits", textValue(std::string(1023, 'y')), true,
                     std::string(1023, 'y')},
        KeyValueCase{"OverLongFails", textValue(std::string(1024, 'y')), false, ""}),
    testing_support::RowName());

// The two failures come at different steps: a missing key fails in open and leaves nothing to
// close, while a missing value fails in query, after which the key still has to be closed.
TEST(GetKeyValue, MissingKeyOrValueEmptiesTheText) {
    FakeRegistry registry;
    registry.values[{"K", "V"}] = textValue("abc");
    std::string keyVal = "before";
    EXPECT_FALSE(getKeyValue(registry, kHKeyLocalMachine, "Other", "V", keyVal));
    EXPECT_EQ(keyVal, "");
    // Set again because the first call emptied it; otherwise the second check would pass without
    // the call doing anything.
    keyVal = "before";
    EXPECT_FALSE(getKeyValue(registry, kHKeyLocalMachine, "K", "Missing", keyVal));
    EXPECT_EQ(keyVal, "");
    EXPECT_EQ(registry.openKeys, 0);
}

// A size of zero is an error of its own, not a value that was not found, which is why startSysInfo
// can answer it differently. The key has to be closed before the exception leaves getKeyValue.
TEST(GetKeyValue, SizeZeroThrowsAfterClosingTheKey) {
    FakeRegistry registry;
    registry.values[{"K", "V"}] = FakeValue{kRegSz, {}};
    std::string keyVal;
    EXPECT_THROW(getKeyValue(registry, kHKeyLocalMachine, "K", "V", keyVal), LauncherError);
    EXPECT_EQ(registry.openKeys, 0);
}

}  // namespace
