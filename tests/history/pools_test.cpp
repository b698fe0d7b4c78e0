// The saved pools: their storage in the log's database, and the pools file
// read against a table of good and bad files.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/utf8.h"
#include "history/pool_store.h"
#include "history/pools_file.h"
#include "history/roll_log.h"
#include "storage/sqlite.h"
#include "support/opened_log.h"
#include "support/row_name.h"
#include "support/temp_folder.h"

namespace {

using history::Pool;
using history::PoolStore;
using testing_support::PrintTo;

// Takes plain ints so that the tables stay short; the casts do not check, so callers must stay
// within 16 bits. The id is left alone: a pool gets one when a store adds it.
Pool pool(const std::string& name, int dice, int target, bool d8 = false, bool open = false) {
    return {.name = name,
            .dice = static_cast<std::int16_t>(dice),
            .target = static_cast<std::int16_t>(target),
            .mode = d8 ? engine::DieMode::D8 : engine::DieMode::D6,
            .openTest = open};
}

// Keeps the order of the list, so one comparison checks both which pools there are and how they
// are sorted.
std::vector<std::string> names(const std::vector<Pool>& pools) {
    std::vector<std::string> out;
    for (const Pool& p : pools) out.push_back(p.name);
    return out;
}

class PoolStoreTest : public testing::Test {
  protected:
    // The order of these three members matters. They are built from top to bottom and destroyed
    // from bottom to top: the store works on the log's database, whose file lies in the folder, so
    // the folder must come first and go last. Each test gets a fresh set, and so starts with no
    // pools.
    testing_support::TempFolder folder;
    testing_support::OpenedLog log{folder.file("history.sqlite3")};
    PoolStore store{log.database()};
};

TEST_F(PoolStoreTest, KeepsPoolsInTheirOrder) {
    Pool firearms = pool("Firearms", 7, 4);
    Pool soak = pool("  Soak  ", 9, 5, true, true);
    Pool dodge = pool("Dodge", 5, 6);
    // The store's changes return a refusal that tests false when the change was made, so
    // EXPECT_FALSE means success in all these tests.
    EXPECT_FALSE(store.add(firearms));
    EXPECT_FALSE(store.add(soak));
    EXPECT_FALSE(store.add(dodge));
    EXPECT_EQ(names(store.list()), (std::vector<std::string>{"Firearms", "Soak", "Dodge"}));
    EXPECT_EQ(store.list()[1], pool("Soak", 9, 5, true, true)) << "the name is trimmed";

    // Uses the id that add wrote into the pool. Moving by -1 trades places with the pool before:
    // Firearms, Soak, Dodge becomes Firearms, Dodge, Soak.
    EXPECT_FALSE(store.move(dodge.id, -1));
    // A move past either end is accepted and changes nothing; it is not a refusal.
    EXPECT_FALSE(store.move(firearms.id, -1)) << "the first stays first";
    EXPECT_EQ(names(store.list()), (std::vector<std::string>{"Firearms", "Dodge", "Soak"}));
    EXPECT_FALSE(store.remove(firearms.id));
    // With Firearms removed the order is Dodge, Soak, so Soak has nothing after it to trade places
    // with.
    EXPECT_FALSE(store.move(soak.id, +1)) << "the last stays last";
    EXPECT_EQ(names(store.list()), (std::vector<std::string>{"Dodge", "Soak"}));
    Pool later = pool("Later", 1, 1);
    // A new pool goes to the end even after a removal has left fewer pools than were added.
    EXPECT_FALSE(store.add(later));
    EXPECT_EQ(names(store.list()), (std::vector<std::string>{"Dodge", "Soak", "Later"}));
}

TEST_F(PoolStoreTest, NamesAreOneWhateverTheirCase) {
    Pool firearms = pool("Firearms", 7, 4);
    ASSERT_FALSE(store.add(firearms));
    Pool shouting = pool("FIREARMS", 3, 3);
    const history::PoolRefusal taken = store.add(shouting);
    // The refusal carries the name as it was just typed, not the spelling already stored, and the
    // sentence below quotes it.
    EXPECT_EQ(taken, (history::PoolRefusal{.kind = history::PoolRefusal::Kind::NameTaken,
                                           .poolName = "FIREARMS"}));
    EXPECT_EQ(history::poolRefusalText(taken),
              "A pool named \"FIREARMS\" already exists; choose another name.");
    // The last letter is written as \x65 because a hex escape takes in every hex digit that
    // follows it: a plain e after \xa9 would be read as part of the same escape.
    Pool accented = pool("\xc3\x89p\xc3\xa9\x65", 2, 2);  // Épée
    ASSERT_FALSE(store.add(accented));
    Pool upper = pool("\xc3\x89P\xc3\x89\x45", 2, 2);  // ÉPÉE
    // Refused only if letters outside ASCII are folded too: the third letter is é in one name and
    // É in the other.
    EXPECT_TRUE(store.add(upper));
    // ASSERT, because the next line dereferences what find returns.
    ASSERT_TRUE(store.find("firearms"));
    EXPECT_EQ(store.find("firearms")->dice, 7);
    EXPECT_FALSE(store.find("rifles"));

    // Editing may change a pool's own name's case, not take another's.
    Pool renamed = *store.find("firearms");
    renamed.name = "FireArms";
    // The new name folds to the same key as the old one, so the check for a taken name must leave
    // out the pool being edited.
    EXPECT_FALSE(store.update(renamed));
    // This is épée in small letters, which folds to the key of the Épée added above.
    renamed.name = "\xc3\xa9p\xc3\xa9\x65";
    EXPECT_TRUE(store.update(renamed));
    // The refused update left the pool as the accepted one before it had made it.
    EXPECT_EQ(store.find("FIREARMS")->name, "FireArms");
}

// Unicode's full case folding: a final sigma is a sigma, ß is "ss".
TEST_F(PoolStoreTest, NamesAreOneWhateverTheirCaseInEveryScript) {
    // Written with capital sigmas only. Folding letter by letter to small ones would end the key
    // in σ, while the name below ends in ς, and the two would pass for different names.
    Pool wise = pool("\xce\xa3\xce\x9f\xce\xa6\xce\x9f\xce\xa3", 3, 4);  // ΣΟΦΟΣ
    ASSERT_FALSE(store.add(wise));
    Pool lower = pool("\xcf\x83\xce\xbf\xcf\x86\xce\xbf\xcf\x82", 3, 4);  // σοφος
    EXPECT_TRUE(store.add(lower));
    // The literal is split so that the e is not taken as a third hex digit of \x9f.
    Pool street = pool(
        "Stra\xc3\x9f"
        "e",
        5, 5);  // Straße
    ASSERT_FALSE(store.add(street));
    // The key of Straße has to be longer than the name, since ß becomes two letters; a folding
    // that keeps the number of letters would not find it.
    ASSERT_TRUE(store.find("STRASSE"));
    EXPECT_EQ(store.find("STRASSE")->id, street.id);
    // ΣΟΦΟΣ and Straße; the refused σοφος left no row behind.
    EXPECT_EQ(names(store.list()).size(), 2u);
}

// A file whose keys were folded the old way (ς and ß kept as they are):
// its pools are still found by any case, and two names that now fold
// alike are both kept, the later one numbered.
TEST_F(PoolStoreTest, KeysFoldedBeforeAreMadeAgain) {
    const std::string path = folder.file("older.sqlite3");
    {
        // The braces close this log and its store before the next block opens the same file with a
        // connection of its own.
        testing_support::OpenedLog older(path);
        PoolStore olderStore(older.database());
        olderStore.list();  // the file, at the version of today
    }
    {
        storage::Connection c(path, false);
        // Writes the rows directly, because the store would fold the keys the new way. Without the
        // settings row the file no longer says how its keys were folded. The keys written are
        // σοφοσ, σοφος and straße, all different, though the first two become one under full
        // folding. The dice, 3, 5 and 7, tell the rows apart later.
        c.execute(
            "DELETE FROM settings WHERE key = 'pool_name_folding';"
            "INSERT INTO pools (name, name_key, dice, target, mode, open_test, position) VALUES "
            "('\xce\xa3\xce\x9f\xce\xa6\xce\x9f\xce\xa3', "
            "'\xcf\x83\xce\xbf\xcf\x86\xce\xbf\xcf\x83', 3, 4, 'D6', 0, 1),"
            "('\xcf\x83\xce\xbf\xcf\x86\xce\xbf\xcf\x82', "
            "'\xcf\x83\xce\xbf\xcf\x86\xce\xbf\xcf\x82', 5, 4, 'D6', 0, 2),"
            "('Stra\xc3\x9f"
            "e', 'stra\xc3\x9f"
            "e', 7, 4, 'D6', 0, 3);");
    }
    testing_support::OpenedLog reopened(path);
    PoolStore keys(reopened.database());
    // The key on file was straße and this name folds to strasse, so it is found only if the keys
    // were made again before the search.
    ASSERT_TRUE(keys.find("STRASSE"));
    EXPECT_EQ(keys.find("strasse")->dice, 7);
    // The first two names now share a key. The one with the lower position keeps its name and the
    // other becomes "(2)"; positions and the spelling of the rest stay as they were.
    EXPECT_EQ(names(keys.list()),
              (std::vector<std::string>{"\xce\xa3\xce\x9f\xce\xa6\xce\x9f\xce\xa3",
                                        "\xcf\x83\xce\xbf\xcf\x86\xce\xbf\xcf\x82 (2)",
                                        "Stra\xc3\x9f"
                                        "e"}));
    // Three dice, so this is the row written first; the renamed one has five.
    EXPECT_EQ(keys.find("\xcf\x83\xce\xbf\xcf\x86\xce\xbf\xcf\x82")->dice, 3);
    Pool again = pool("STRASSE", 1, 1);
    // Refused because Straße now holds the key strasse.
    EXPECT_TRUE(keys.add(again));
}

// The first save finds no such name and adds; the second finds it by its folded name and
// overwrites every field, the spelling of the name included.
TEST_F(PoolStoreTest, SaveReplacesThePoolOfThatName) {
    Pool first = pool("Soak", 9, 5);
    ASSERT_FALSE(store.save(first));
    Pool again = pool("soak", 10, 6, true);
    ASSERT_FALSE(store.save(again));
    const auto pools = store.list();
    // Stops here on a wrong count, since pools[0] is read next.
    ASSERT_EQ(pools.size(), 1u);
    EXPECT_EQ(pools[0], pool("soak", 10, 6, true));
}

TEST_F(PoolStoreTest, NamesAreOneToSixtyCharactersOnOneLine) {
    // Blanks are trimmed before the length is judged, so three spaces count as an empty name. The
    // length 3 given with "a\0b" keeps the zero byte, where a bare literal would end at the a.
    for (const std::string& bad :
         std::vector<std::string>{"", "   ", "two\nlines", std::string(61, 'x'), "\xff\xfe",
                                  std::string("a\0b", 3), "a\x1b[2J", "a\xe2\x80\xa8z"}) {
        Pool p = pool(bad, 1, 4);
        EXPECT_TRUE(store.add(p)) << bad;
    }
    // None of the refused names may have left a row.
    EXPECT_TRUE(store.list().empty());
    // Exactly at the limit, where the 61 letters above were one too many.
    Pool longest = pool(std::string(60, 'x'), 1, 4);
    EXPECT_FALSE(store.add(longest));
}

TEST_F(PoolStoreTest, ImportAddsAfterTheExistingOnesNumberingTakenNames) {
    Pool firearms = pool("Firearms", 7, 4);
    ASSERT_FALSE(store.add(firearms));
    std::size_t added = 0;
    // Each name is tried against the pools already there and those imported before it. "firearms"
    // meets Firearms and becomes "firearms (2)"; the later "Firearms" finds that number taken too,
    // whatever its case, and becomes "Firearms (3)".
    EXPECT_FALSE(
        store.importPools({pool("firearms", 1, 1), pool("Soak", 2, 2), pool("Firearms", 3, 3),
                           pool(std::string(60, 'y'), 4, 4), pool(std::string(60, 'y'), 5, 5)},
                          &added));
    // Renamed pools are counted like the others; the Firearms that was there before is not.
    EXPECT_EQ(added, 5u);
    // The number counts towards the 60 characters: " (2)" takes four, so only 56 of the sixty y
    // remain before it.
    EXPECT_EQ(names(store.list()),
              (std::vector<std::string>{"Firearms", "firearms (2)", "Soak", "Firearms (3)",
                                        std::string(60, 'y'), std::string(56, 'y') + " (2)"}));
}

TEST_F(PoolStoreTest, ANumberedNameIsCutByWholeCharactersAndNoMore) {
    // 58 characters: " (2)" needs the last two ("a", "b") to go, and only
    // those; the two-byte "é" before them stays whole.
    const std::string name = std::string(55, 'y') +
                             "\xC3\xA9"
                             "ab";
    // The name has 58 characters but 59 bytes. Counted in characters, 58 + 4 is two too many, and
    // a and b go. Counted in bytes, 59 + 4 is three too many, and the cut would fall inside the é.
    ASSERT_FALSE(store.importPools({pool(name, 1, 1), pool(name, 2, 2)}));
    // 55 + 1 + 4 = 60 characters, exactly the limit.
    EXPECT_EQ(names(store.list()),
              (std::vector<std::string>{name, std::string(55, 'y') + "\xC3\xA9 (2)"}));
}

TEST_F(PoolStoreTest, AFailingImportAddsNothing) {
    Pool kept = pool("Kept", 1, 1);
    ASSERT_FALSE(store.add(kept));
    const history::PoolRefusal refusal =
        store.importPools({pool("Fine", 1, 1), pool("bad\nname", 2, 2)});
    // The position counts from 1, so the second pool of the list is 2. Inside the refusal sits the
    // same kind of text refusal that a single name gets.
    EXPECT_EQ(refusal,
              (history::PoolRefusal{.kind = history::PoolRefusal::Kind::BadName,
                                    .name = {.kind = history::TextRefusal::Kind::LineBreak},
                                    .position = 2}));
    EXPECT_EQ(history::poolRefusalText(refusal),
              "Pool 2: \"name\": A pool's name cannot hold a line break.");
    // "Fine" came before the bad name and would have been accepted alone, but the import is all or
    // nothing.
    EXPECT_EQ(names(store.list()), std::vector<std::string>{"Kept"});

    // A disk that fills up half-way through the import: nothing of it stays.
    testing_support::TempFolder small;
    // A cap of 12 pages stands in for the full disk. It has to leave room for the empty tables and
    // the one pool added next, yet not for a thousand more; if the tables grow, this number may
    // have to grow with them.
    testing_support::OpenedLog full(small.file("history.sqlite3"), {}, {.maxPageCount = 12});
    PoolStore fullStore(full.database());
    Pool first = pool("First", 1, 1);
    ASSERT_FALSE(fullStore.add(first));
    std::vector<Pool> many;
    for (int i = 0; i < 1000; ++i) many.push_back(pool("Pool " + std::to_string(i), i, 4));
    const history::PoolRefusal halfWay = fullStore.importPools(many);
    // Running out of room shows as a pause of the database and not as a fault of some pool, and
    // its stage tells that the database was already in use.
    EXPECT_EQ(halfWay.kind, history::PoolRefusal::Kind::Paused);
    EXPECT_EQ(halfWay.pause.failure.stage, storage::DatabaseFailure::Stage::Using);
    // The database can still be read after the failure, and it holds only what was there before
    // the import.
    EXPECT_EQ(names(fullStore.list()), std::vector<std::string>{"First"});
}

TEST_F(PoolStoreTest, AnUnusableDatabaseGivesNoPoolsAndSaysWhy) {
    // The log's path leads through this file as if it were a folder, so its database cannot be
    // opened.
    folder.write("blocked", "a file where the folder should be");
    testing_support::OpenedLog blocked(folder.file("blocked/history.sqlite3"));
    PoolStore blockedStore(blocked.database());
    // Reading gives an empty list instead of failing, so only the refusal and pausedReason tell
    // this from a store without pools.
    EXPECT_TRUE(blockedStore.list().empty());
    Pool p = pool("Any", 1, 1);
    EXPECT_TRUE(blockedStore.add(p));
    EXPECT_NE(blockedStore.pausedReason(), "");
}

struct NameCase {
    const char* name;
    // A std::string and not a char pointer, so that a name with a zero byte inside keeps its full
    // length.
    std::string poolName;
    const char* refusal;  // empty: a good name
};

class PoolNameTest : public testing::TestWithParam<NameCase> {};

// The one rule for a pool's name, whoever gives it: the dialog, the pools
// file and korvessan-roll.
TEST_P(PoolNameTest, IsRefusedWithItsReason) {
    // The whole sentence is compared, so a change of wording in the code has to be made in the
    // table too.
    EXPECT_EQ(history::poolNameRefusal(GetParam().poolName), GetParam().refusal);
}

// A few rows lie on a border. The bytes C0 AF are a two-byte spelling of a one-byte character,
// which UTF-8 forbids. Line feed and U+0085 are control characters as well, yet they are reported
// as line breaks, so that test has to win over the one for controls; U+009B, from the same range
// as U+0085, is reported as a control.
INSTANTIATE_TEST_SUITE_P(
    Table, PoolNameTest,
    testing::Values(
        NameCase{"Plain", "Firearms", ""},
        NameCase{"AccentsAndDice", "\xc3\x89p\xc3\xa9\x65 \xf0\x9f\x8e\xb2", ""},
        NameCase{"NotUtf8", "Sneak\xff\xfe",
                 "A pool's name must be UTF-8 text; this one has bytes that are not."},
        NameCase{"Overlong", "\xc0\xaf",
                 "A pool's name must be UTF-8 text; this one has bytes that are not."},
        NameCase{"Nul", std::string("a\0b", 3),
                 "A pool's name cannot hold a control character (U+0000)."},
        NameCase{"Escape", "a\x1b[2J", "A pool's name cannot hold a control character (U+001B)."},
        NameCase{"Tab", "a\tb", "A pool's name cannot hold a control character (U+0009)."},
        NameCase{"Delete", "a\x7f", "A pool's name cannot hold a control character (U+007F)."},
        NameCase{"C1", "a\xc2\x9b", "A pool's name cannot hold a control character (U+009B)."},
        NameCase{"LineFeed", "a\nb", "A pool's name cannot hold a line break."},
        NameCase{"NextLine", "a\xc2\x85", "A pool's name cannot hold a line break."},
        NameCase{"LineSeparator", "a\xe2\x80\xa8z", "A pool's name cannot hold a line break."},
        NameCase{"ParagraphSeparator", "a\xe2\x80\xa9z",
                 "A pool's name cannot hold a line break."}),
    testing_support::RowName());

struct FaultOfNameCase {
    const char* name;
    std::string text;
    bool label;  // a roll's label, else a pool's name
    // Compared as a whole: values the row does not set must keep their defaults, and an empty
    // refusal stands for an accepted text.
    history::TextRefusal refusal;
};

class TextFaultTest : public testing::TestWithParam<FaultOfNameCase> {};

// Why a name or a label is refused, with its values, for a window to word
// in its own language.
TEST_P(TextFaultTest, IsToldApartWithItsValues) {
    const FaultOfNameCase& c = GetParam();
    // Both functions give the same type of refusal, which lets one table cover names and labels.
    EXPECT_EQ(c.label ? history::labelFault(c.text) : history::poolNameFault(c.text), c.refusal);
}

using TextFault = history::TextRefusal::Kind;

// The two rules part in two places: an empty label is fine where an empty name is not, and a label
// may have 200 characters where a name may have 60. Each row for length is one character over. The
// code is filled in only for a control character, and the lengths only for a text that is too
// long.
INSTANTIATE_TEST_SUITE_P(
    Table, TextFaultTest,
    testing::Values(
        FaultOfNameCase{"GoodName", "Firearms", false, {}},
        FaultOfNameCase{"EmptyName", "", false, {.kind = TextFault::Empty}},
        FaultOfNameCase{"NameNotUtf8", "a\xff", false, {.kind = TextFault::NotUtf8}},
        FaultOfNameCase{
            "NameWithALineSeparator", "a\xe2\x80\xa8z", false, {.kind = TextFault::LineBreak}},
        FaultOfNameCase{
            "NameWithAnEscape", "a\x1b[2J", false, {.kind = TextFault::Control, .code = 0x1B}},
        FaultOfNameCase{"NameTooLong",
                        std::string(61, 'x'),
                        false,
                        {.kind = TextFault::TooLong, .maxCharacters = 60, .characters = 61}},
        FaultOfNameCase{"EmptyLabel", "", true, {}},
        FaultOfNameCase{"LabelWithALineBreak", "a\rb", true, {.kind = TextFault::LineBreak}},
        FaultOfNameCase{"LabelTooLong",
                        std::string(201, 'x'),
                        true,
                        {.kind = TextFault::TooLong, .maxCharacters = 200, .characters = 201}}),
    testing_support::RowName());

struct FileCase {
    const char* name;
    std::string text;
    // Only a part of the sentence, enough to tell which fault was found and where.
    const char* refusal;  // empty: read whole
};

class PoolsFileTest : public testing::TestWithParam<FileCase> {};

TEST_P(PoolsFileTest, IsReadWholeOrRefusedAtItsFirstFault) {
    const auto reading = history::readPoolsFile(GetParam().text);
    // Made for accepted files as well, so that a wrong refusal shows its words in the failure
    // message.
    const std::string said = history::poolsFileRefusalText(reading.refusal);
    // Said in a message box or on standard error: never the file's own bytes.
    EXPECT_TRUE(base::isUtf8(said)) << said;
    // The empty case needs a branch of its own: an empty string is found in any text, so the
    // search below would pass whatever was said.
    if (std::string(GetParam().refusal).empty()) {
        EXPECT_FALSE(reading.refusal) << said;
        // A row marked as good must therefore hold at least one pool.
        EXPECT_FALSE(reading.pools.empty());
    } else {
        EXPECT_NE(said.find(GetParam().refusal), std::string::npos) << said;
        // No pools come with a refusal, not even the good ones that stand before the faulty one.
        EXPECT_TRUE(reading.pools.empty());
    }
}

// Puts the text between the brackets unchecked, so a row can pass broken JSON through it. The part
// before the first pool is 54 characters long; columns expected in the tables are counted from
// that.
std::string file(const std::string& pools) {
    return R"({"format": "korvessan-pools", "version": 1, "pools": [)" + pools + "]}";
}
// Other rows reuse this without its opening brace, to put members of their own in front.
const std::string kGood =
    R"({"name": "Firearms", "dice": 7, "target": 4, "mode": "D6", "openTest": false})";

// kGood with a member "x" holding `arrays` arrays, each inside the one
// before: the innermost sits inside 3 + `arrays` - 1 arrays and objects.
std::string nested(int arrays) {
    // Column 91, expected for nested(31), follows from here: 54 characters from file(), 6 for the
    // opening of "x", then the 31st bracket. The substr drops the opening brace of kGood, so its
    // members follow "x" in the same object.
    return file(R"({"x": )" + std::string(arrays, '[') + std::string(arrays, ']') + ", " +
                kGood.substr(1));
}

// Columns count from 1 and leave out a leading byte order mark: with or without it, the text
// breaks off after 11 characters and the fault is in column 12. Members the reader does not know
// may hold bytes that are not UTF-8; "name", "mode" and "format" may not, and each is refused by
// its own rule. A version written 1.0 passes as 1, but dice written 7e0 are refused although the
// value is whole. The megabyte of blanks follows valid JSON, so only the size can be at fault
// there.
INSTANTIATE_TEST_SUITE_P(
    Table, PoolsFileTest,
    testing::Values(
        FileCase{"Good", file(kGood), ""},
        FileCase{"GoodWithUnknownFieldsAndEscapes",
                 file(R"({"name": "Dodge \u00e9\ud83c\udfb2", "dice": -3, "target": 32767, )"
                      R"("mode": "D8", "openTest": true, "colour": "red"})"),
                 ""},
        FileCase{"ByteOrderMark", "\xef\xbb\xbf" + file(kGood), ""},
        FileCase{"UnknownMembersUpToTheLimit",
                 [] {
                     std::string members;
                     // Stops just past 1,030,000 bytes, which leaves room under 1,048,576 for the
                     // text around the members. At 9 to 13 bytes each that makes about 80,000
                     // members, each with a name of its own.
                     for (int i = 0; members.size() < 1'030'000; ++i) {
                         members += "\"u" + std::to_string(i) + "\": 0, ";
                     }
                     return file("{" + members + kGood.substr(1));
                 }(),
                 ""},
        FileCase{"NotJson", "{\"format\": ", "not JSON (line 1, column 12"},
        FileCase{"NotJsonOnTheSecondLine", "{\n  \"format\": ,\n}", "(line 2, column 13: "},
        FileCase{"NotJsonAfterAByteOrderMark",
                 "\xef\xbb\xbf{\"format\": ", "not JSON (line 1, column 12"},
        FileCase{"ByteOrderMarkTwice", "\xef\xbb\xbf\xef\xbb\xbf" + file(kGood), "not JSON"},
        FileCase{"TrailingComma", file(kGood + ","), "not JSON"},
        FileCase{"ASecondValue", file(kGood) + " {}", "not JSON"},
        // The parser's words quote the bytes it read last: never shown.
        FileCase{"BytesReadThatLookLikeWords", "{\"x\": \"'; expected \\u00e\xc7\x91\"}",
                 "not JSON (line 1, column 25: syntax error while parsing value - invalid string"},
        FileCase{"NestedToTheLimit", nested(30), ""},
        FileCase{"NestedPastTheLimit", nested(31), "not JSON (line 1, column 91: the values nest"},
        FileCase{"VersionWrittenWithAFraction",
                 R"({"format": "korvessan-pools", "version": 1.0, "pools": [)" + kGood + "]}", ""},
        FileCase{"NotUtf8InAnUnknownMember", file("{\"colour\": \"r\xff\xfe\", " + kGood.substr(1)),
                 ""},
        FileCase{"NotUtf8InAnUnknownName", file("{\"c\xff\": 1, " + kGood.substr(1)), ""},
        FileCase{"NotUtf8OutsideAString", "{\"format\"\xff: 1}", "not JSON (line 1, column 10"},
        FileCase{"AnotherFormat", R"({"format": "other", "version": 1, "pools": []})",
                 "not a pools file"},
        FileCase{"AnotherVersion", R"({"format": "korvessan-pools", "version": 2, "pools": []})",
                 "version"},
        FileCase{"NoPoolsList", R"({"format": "korvessan-pools", "version": 1})", "\"pools\""},
        FileCase{"PoolNotAnObject", file(kGood + ", 7"), "Pool 2 is not an object"},
        FileCase{"MissingName",
                 file(R"({"dice": 7, "target": 4, "mode": "D6", "openTest": false})"),
                 "Pool 1 has no \"name\""},
        FileCase{"NameNotText",
                 file(R"({"name": 7, "dice": 7, "target": 4, "mode": "D6", "openTest": false})"),
                 "Pool 1: \"name\" must be a text"},
        FileCase{"EmptyName",
                 file(R"({"name": " ", "dice": 7, "target": 4, "mode": "D6", "openTest": false})"),
                 "Pool 1: \"name\": A pool needs a name"},
        FileCase{
            "NameWithLineBreak",
            file(R"({"name": "a\nb", "dice": 7, "target": 4, "mode": "D6", "openTest": false})"),
            "line break"},
        FileCase{"NameNotUtf8",
                 file("{\"name\": \"a\xff\xfe\", \"dice\": 7, \"target\": 4, \"mode\": \"D6\", "
                      "\"openTest\": false}"),
                 "Pool 1: \"name\": A pool's name must be UTF-8 text"},
        FileCase{
            "NameWithNul",
            file(R"({"name": "a\u0000", "dice": 7, "target": 4, "mode": "D6", "openTest": false})"),
            "control character (U+0000)"},
        FileCase{
            "NameWithEscape",
            file(
                R"({"name": "\u001b[2J", "dice": 7, "target": 4, "mode": "D6", "openTest": false})"),
            "control character (U+001B)"},
        FileCase{
            "NameWithLineSeparator",
            file(
                R"({"name": "a\u2028b", "dice": 7, "target": 4, "mode": "D6", "openTest": false})"),
            "line break"},
        FileCase{"NameNotUtf8AndBlank",
                 file("{\"name\": \" \xc3\", \"dice\": 7, \"target\": 4, \"mode\": \"D6\", "
                      "\"openTest\": false}"),
                 "Pool 1: \"name\": A pool's name must be UTF-8 text"},
        FileCase{"ModeNotUtf8",
                 file("{\"name\": \"A\", \"dice\": 7, \"target\": 4, \"mode\": \"D6\xff\", "
                      "\"openTest\": false}"),
                 "Pool 1: \"mode\" must be \"D6\" or \"D8\""},
        FileCase{"FormatNotUtf8",
                 "{\"format\": \"korvessan-pools\xff\", \"version\": 1, \"pools\": []}",
                 "not a pools file"},
        FileCase{
            "DiceFraction",
            file(R"({"name": "A", "dice": 7.5, "target": 4, "mode": "D6", "openTest": false})"),
            "Pool 1: \"dice\" must be a whole number"},
        FileCase{
            "DiceWithAnExponent",
            file(R"({"name": "A", "dice": 7e0, "target": 4, "mode": "D6", "openTest": false})"),
            "Pool 1: \"dice\" must be a whole number from -32768 to 32767"},
        FileCase{
            "DiceBelowTheRange",
            file(R"({"name": "A", "dice": -32769, "target": 4, "mode": "D6", "openTest": false})"),
            "Pool 1: \"dice\" must be a whole number from -32768 to 32767"},
        FileCase{"TargetPastSixtyFourBits",
                 file(R"({"name": "A", "dice": 7, "target": 18446744073709551616, "mode": "D6", )"
                      R"("openTest": false})"),
                 "Pool 1: \"target\" must be a whole number from -32768 to 32767"},
        FileCase{"NumberBeyondADouble",
                 file(R"({"name": "A", "dice": 7, "target": 4, "mode": "D6", "openTest": false, )"
                      R"("weight": 1e400})"),
                 "not JSON (line 1, column 141: number overflow"},
        FileCase{
            "DiceTooMany",
            file(R"({"name": "A", "dice": 32768, "target": 4, "mode": "D6", "openTest": false})"),
            "Pool 1: \"dice\" must be a whole number from -32768 to 32767"},
        FileCase{
            "TargetAsText",
            file(R"({"name": "A", "dice": 7, "target": "4", "mode": "D6", "openTest": false})"),
            "Pool 1: \"target\" must be a whole number"},
        FileCase{"BadMode",
                 file(R"({"name": "A", "dice": 7, "target": 4, "mode": "d6", "openTest": false})"),
                 "Pool 1: \"mode\" must be \"D6\" or \"D8\""},
        FileCase{"OpenTestAsNumber",
                 file(R"({"name": "A", "dice": 7, "target": 4, "mode": "D6", "openTest": 0})"),
                 "Pool 1: \"openTest\" must be true or false"},
        FileCase{"SecondPoolBad",
                 file(kGood + R"(, {"name": "B", "dice": 7, "mode": "D6", "openTest": false})"),
                 "Pool 2 has no \"target\""},
        FileCase{"TooManyPools",
                 [] {
                     std::string pools = kGood;
                     // One pool before the loop and 1000 in it make 1001, the smallest number that
                     // is refused.
                     for (int i = 0; i < 1000; ++i) pools += "," + kGood;
                     return file(pools);
                 }(),
                 "1001 pools"},
        FileCase{"LargerThanOneMegabyte", file(kGood) + std::string(1024 * 1024, ' '), "1 MB"}),
    testing_support::RowName());

struct FaultCase {
    const char* name;
    std::string text;
    // The whole refusal is compared, so a value filled in that does not belong to the fault fails
    // the test as well.
    history::PoolsFileRefusal refusal;
    const char* said;  // the whole English sentence
};

class PoolsFileFaultTest : public testing::TestWithParam<FaultCase> {};

// Each fault is told with its values, for a window to word in its own
// language, and in the English sentence korvessan-roll prints.
TEST_P(PoolsFileFaultTest, IsToldApartWithItsValues) {
    const auto reading = history::readPoolsFile(GetParam().text);
    // First the values, then the sentence made from them: the text is built from the refusal
    // alone, without the file.
    EXPECT_EQ(reading.refusal, GetParam().refusal);
    EXPECT_EQ(history::poolsFileRefusalText(reading.refusal), GetParam().said);
}

using FileFault = history::PoolsFileRefusal::Kind;

// Several pools here have more than one fault, and the row fixes which is told. A bad name comes
// before a missing "target", dice out of range before a missing "mode", and a missing "target" or
// a wrong "mode" before a missing "openTest". Checking the members in another order could change
// these answers.
INSTANTIATE_TEST_SUITE_P(
    Table, PoolsFileFaultTest,
    testing::Values(
        FaultCase{.name = "NotJsonOnTheSecondLine",
                  .text = "{\n  \"format\": ,\n}",
                  .refusal = {.kind = FileFault::NotJson,
                              .line = 2,
                              .column = 13,
                              .detail = "syntax error while parsing value - unexpected ','; "
                                        "expected '[', '{', or a literal"},
                  .said = "The file is not JSON (line 2, column 13: syntax error while parsing "
                          "value - unexpected ','; expected '[', '{', or a literal)."},
        FaultCase{.name = "TooDeep",
                  .text = nested(31),
                  .refusal = {.kind = FileFault::TooDeep, .line = 1, .column = 91},
                  .said = "The file is not JSON (line 1, column 91: the values nest too deep)."},
        FaultCase{.name = "AnotherVersion",
                  .text = R"({"format": "korvessan-pools", "version": 2, "pools": []})",
                  .refusal = {.kind = FileFault::NewVersion},
                  .said = "The pools file is of a version this program does not know (only "
                          "version 1)."},
        FaultCase{.name = "MissingTarget",
                  .text = file(kGood + R"(, {"name": "B", "dice": 7, "mode": "D6"})"),
                  .refusal = {.kind = FileFault::NoField, .position = 2, .field = "target"},
                  .said = "Pool 2 has no \"target\"."},
        FaultCase{.name = "BadMode",
                  .text = file(R"({"name": "A", "dice": 7, "target": 4, "mode": "d6"})"),
                  .refusal = {.kind = FileFault::WrongField, .position = 1, .field = "mode"},
                  .said = "Pool 1: \"mode\" must be \"D6\" or \"D8\"."},
        FaultCase{.name = "DiceTooMany",
                  .text = file(R"({"name": "A", "dice": 32768, "target": 4})"),
                  .refusal = {.kind = FileFault::OutOfRange, .position = 1, .field = "dice"},
                  .said = "Pool 1: \"dice\" must be a whole number from -32768 to 32767."},
        FaultCase{.name = "NameWithEscape",
                  .text = file(R"({"name": "\u001b[2J", "dice": 7})"),
                  .refusal = {.kind = FileFault::BadName,
                              .position = 1,
                              .field = "name",
                              .name = {.kind = history::TextRefusal::Kind::Control, .code = 0x1B}},
                  .said = "Pool 1: \"name\": A pool's name cannot hold a control character "
                          "(U+001B)."},
        FaultCase{.name = "TooManyPools",
                  .text =
                      [] {
                          std::string pools = kGood;
                          // 1 + 1001 pools: the count told is that of the whole list, not the
                          // first number past the limit.
                          for (int i = 0; i < 1001; ++i) pools += "," + kGood;
                          return file(pools);
                      }(),
                  .refusal = {.kind = FileFault::TooManyPools, .count = 1002},
                  .said = "The pools file holds 1002 pools; at most 1000 can be imported at "
                          "once."}),
    testing_support::RowName());

// A member given twice counts as the last, wherever it stands: in a pool,
// and the list of pools itself.
TEST(PoolsFile, AMemberGivenTwiceCountsAsTheLast) {
    // The first list holds a 7, which alone would be refused as not an object, so the pools cannot
    // be judged before the last "pools" is known. Within the pool A gives way to B, 3 dice to 7,
    // and D8 to D6.
    const auto reading = history::readPoolsFile(
        R"({"format": "korvessan-pools", "pools": [7], "version": 1, "pools": [)"
        R"({"name": "A", "dice": 3, "target": 4, "mode": "D6", "openTest": false, "dice": 7,)"
        R"( "name": "B", "mode": "D8", "mode": "D6"}]})");
    EXPECT_FALSE(reading.refusal);
    EXPECT_EQ(reading.pools, std::vector<Pool>{pool("B", 7, 4)});
}

// Read from disk as Import and --import-pools read it: what cannot be read
// says why, and no more than one byte past the largest file is read.
TEST(PoolsFile, IsLoadedFromDiskOrSaysWhyNot) {
    testing_support::TempFolder folder;
    folder.write("good.json", file(kGood));
    const auto good = history::loadPoolsFile(folder.file("good.json"));
    // Two kinds of failure are kept apart: readError tells that the file could not be read, the
    // refusal inside reading that its contents were not accepted.
    EXPECT_EQ(good.readError, "");
    EXPECT_FALSE(good.reading.refusal);
    EXPECT_EQ(good.reading.pools, std::vector<Pool>{pool("Firearms", 7, 4)});

    // The blanks are legal after the JSON, so the size is the only fault. The one byte read past
    // the limit is enough to tell a file that is too large from one that just fits.
    folder.write("large.json", file(kGood) + std::string(2 * history::kMaxPoolsFileBytes, ' '));
    const auto large = history::loadPoolsFile(folder.file("large.json"));
    EXPECT_EQ(large.readError, "");
    EXPECT_EQ(large.reading.refusal.kind, history::PoolsFileRefusal::Kind::TooLarge);

    const auto missing = history::loadPoolsFile(folder.file("missing.json"));
    // The expected words come from the standard library and not from a literal, because they
    // differ between platforms.
    EXPECT_EQ(missing.readError,
              std::make_error_code(std::errc::no_such_file_or_directory).message());
    EXPECT_TRUE(missing.reading.pools.empty());

    // A folder exists at that path but cannot be read as a file. How this fails depends on the
    // platform, so only the presence of a reason is checked.
    std::filesystem::create_directories(folder.file("folder.json"));
    const auto folderRead = history::loadPoolsFile(folder.file("folder.json"));
    EXPECT_NE(folderRead.readError, "");
    EXPECT_TRUE(folderRead.reading.pools.empty());
}

TEST(PoolsFile, WritesWhatItReadsBack) {
    // The values try what writing could lose: quotes inside a name, letters outside ASCII,
    // negative dice, a target at the top of its range, and the second mode with an open test.
    const std::vector<Pool> pools = {pool("Firearms \"rifle\"", 7, 4),
                                     pool("\xc3\x89p\xc3\xa9\x65", -2, 32767, true, true)};
    const std::string text = history::writePoolsFile(pools);
    // 54 characters up to the bracket and 7 more into the first pool, which starts on a line of
    // its own, indented by two blanks.
    EXPECT_EQ(text.substr(0, 61), R"({"format": "korvessan-pools", "version": 1, "pools": [)"
                                  "\n  {\"na");
    const auto reading = history::readPoolsFile(text);
    EXPECT_FALSE(reading.refusal);
    EXPECT_EQ(reading.pools, pools);
    // An empty list makes a valid file: having no pools is not a fault.
    EXPECT_FALSE(history::readPoolsFile(history::writePoolsFile({})).refusal);
}

// A name kept before names were checked is written as UTF-8 all the same.
TEST(PoolsFile, IsWrittenAsUtf8WhateverTheNames) {
    // The name goes straight to the writer, since a store would refuse to add it.
    const std::string text = history::writePoolsFile({pool("Sneak\xff\xfe", 7, 4)});
    EXPECT_TRUE(base::isUtf8(text));
    // Each of the two bad bytes becomes one U+FFFD, the bytes EF BF BD. Searching with the quotes
    // on both sides shows that nothing else was added to the name or lost from it.
    EXPECT_NE(text.find("\"Sneak\xef\xbf\xbd\xef\xbf\xbd\""), std::string::npos) << text;
}

}  // namespace
