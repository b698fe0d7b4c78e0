// The shared text helpers: trimming, ASCII case, the case folding of
// names, and reading UTF-8.
#include <gtest/gtest.h>

#include "base/ascii.h"
#include "base/case_fold.h"
#include "base/paths.h"
#include "base/utf8.h"
#include "support/row_name.h"

namespace {

using testing_support::PrintTo;

TEST(Ascii, TrimsTheGivenBlanksOnly) {
    EXPECT_EQ(base::trim("  a b \r\n"), "a b");
    // Given its own set of blanks, trim removes nothing else: the vertical tabs at both ends stop
    // it at once, and the spaces inside them stay.
    EXPECT_EQ(base::trim("\v a \v", " "), "\v a \v");
    EXPECT_EQ(base::trim("   "), "");
}

TEST(Ascii, FoldsOnlyAsciiLetters) {
    EXPECT_TRUE(base::equalsIgnoringCase("Settings", "SETTINGS"));
    // The two letters differ only in case, but they lie outside ASCII, so this comparison treats
    // them as different. Names that need more go through foldCase.
    EXPECT_FALSE(base::equalsIgnoringCase("\xc3\x89", "\xc3\xa9"));  // É, é
    EXPECT_EQ(base::asciiUpper("key \xc3\xa9"), "KEY \xc3\xa9");
}

TEST(CaseFold, MakesNamesOfEuropeanScriptsLowerCase) {
    EXPECT_EQ(base::foldCase("FireARMS"), "firearms");
    // The last letter is written as \x45 because a plain E after \x89 would be read as another hex
    // digit of the escape. The literals below are split before a D for the same reason.
    EXPECT_EQ(base::foldCase("\xc3\x89P\xc3\x89\x45"),
              base::foldCase("\xc3\xa9p\xc3\xa9\x65"));  // ÉPÉE
    EXPECT_EQ(base::foldCase("\xc5\x81\xc3\x93"
                             "D\xc5\xb9"),
              "\xc5\x82\xc3\xb3"
              "d\xc5\xba");                                               // ŁÓDŹ
    // Capital sigma becomes the ordinary small sigma even at the end of a word; the table below
    // folds the final form to it too, so all three spellings meet.
    EXPECT_EQ(base::foldCase("\xce\x94\xce\xa3"), "\xce\xb4\xcf\x83");    // ΔΣ
    EXPECT_EQ(base::foldCase("\xd0\x96\xd0\x81"), "\xd0\xb6\xd1\x91");    // ЖЁ
    EXPECT_EQ(base::foldCase("\xc5\xb8"), "\xc3\xbf");                    // Ÿ
    EXPECT_EQ(base::foldCase("\xc3\x97"), "\xc3\x97");                    // × stays
    EXPECT_EQ(base::foldCase("\xe2\x82\xac \xff"), "\xe2\x82\xac \xff");  // €, and a stray byte
}

// One row of the table: the name labels the test, the text goes in and folded is the exact bytes
// expected. The result may be longer than the input or have more letters, as when one sharp s
// becomes "ss".
struct FoldCase {
    const char* name;
    const char* text;
    const char* folded;
};

// Carries no state; it exists to hand each row to the test through GetParam().
class FullCaseFoldingTest : public testing::TestWithParam<FoldCase> {};

// Unicode's own full folding (CaseFolding.txt, C and F), beyond the simple
// lower case of each letter.
TEST_P(FullCaseFoldingTest, FoldsAsUnicodeDoes) {
    EXPECT_EQ(base::foldCase(GetParam().text), GetParam().folded);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, FullCaseFoldingTest,
    testing::Values(
        FoldCase{"FinalSigma", "\xcf\x82", "\xcf\x83"},                            // ς to σ
        FoldCase{"GreekWithTonos", "\xce\x86\xce\x8f", "\xce\xac\xcf\x8e"},       // ΆΏ
        FoldCase{"SharpS", "Stra\xc3\x9f" "e", "strasse"},                        // Straße
        FoldCase{"CapitalSharpS", "\xe1\xba\x9e", "ss"},                          // ẞ
        FoldCase{"MicroSign", "\xc2\xb5", "\xce\xbc"},                             // µ to μ
        FoldCase{"LongS", "\xc5\xbf", "s"},                                        // ſ
        FoldCase{"DottedCapitalI", "\xc4\xb0", "i\xcc\x87"},                       // İ
        FoldCase{"Ligature", "\xef\xac\x81", "fi"},                                // ﬁ
        FoldCase{"LatinExtendedB", "\xc7\x84\xc8\xa0", "\xc7\x86\xc6\x9e"},       // ǄȠ
        FoldCase{"Vietnamese", "\xe1\xba\xa0\xe1\xbb\x86", "\xe1\xba\xa1\xe1\xbb\x87"},  // ẠỆ
        FoldCase{"CyrillicPastTheBasicBlock", "\xd2\x90\xd3\x80", "\xd2\x91\xd3\x8f"},  // ҐӀ
        FoldCase{"Armenian", "\xd4\xb1", "\xd5\xa1"},                              // Ա
        FoldCase{"FullWidth", "\xef\xbc\xa1", "\xef\xbd\x81"},                    // Ａ
        FoldCase{"PastTheBasicPlane", "\xf0\x90\x90\x80", "\xf0\x90\x90\xa8"},   // Deseret 𐐀
        FoldCase{"CherokeeFoldsToItsCapitals", "\xea\xad\xb0", "\xe1\x8e\xa0"},   // ꭰ to Ꭰ
        FoldCase{"NotUtf8KeptAsItIs", "A\xff\xc3", "a\xff\xc3"}),
    testing_support::RowName());
// clang-format on

// Folding what is folded changes nothing, for every code point: a key
// folded twice is still the key.
TEST(CaseFold, IsSettledAfterOnce) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // Surrogates are not characters of their own and have no valid UTF-8 form, so they are
        // left out of the walk.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::string text;
        base::appendUtf8(text, c);
        const std::string once = base::foldCase(text);
        // ASSERT stops at the first code point that fails instead of reporting up to a million of
        // them. The cast prints its number in hex, not as a character.
        ASSERT_EQ(base::foldCase(once), once) << std::hex << static_cast<unsigned>(c);
    }
}

// A byte string and whether it counts as well-formed UTF-8; the name labels the test.
struct Utf8Case {
    const char* name;
    std::string text;
    bool wellFormed;
};

class Utf8Test : public testing::TestWithParam<Utf8Case> {};

// The rows sit on both sides of the limits. F4 8F BF BF is U+10FFFF, the last code point, and F4
// 90 80 80 is one past it. C0 AF and E0 80 AF spell a slash with more bytes than it needs, and ED
// A0 80 is the surrogate U+D800; accepting any of these would give one text several spellings or
// code points that do not exist.
TEST_P(Utf8Test, TellsWellFormedText) {
    EXPECT_EQ(base::isUtf8(GetParam().text), GetParam().wellFormed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Test,
    testing::Values(Utf8Case{"Ascii", "Firearms", true},
                    Utf8Case{"EveryLength", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xb2", true},
                    Utf8Case{"HighestCodePoint", "\xf4\x8f\xbf\xbf", true},
                    Utf8Case{"ByteOrderMarkBytes", "\xff\xfe", false},
                    Utf8Case{"StrayContinuation", "a\x80", false},
                    Utf8Case{"CutSequence", "\xe2\x82", false},
                    Utf8Case{"OverlongSlash", "\xc0\xaf", false},
                    Utf8Case{"OverlongThreeBytes", "\xe0\x80\xaf", false},
                    Utf8Case{"Surrogate", "\xed\xa0\x80", false},
                    Utf8Case{"PastTheLastCodePoint", "\xf4\x90\x80\x80", false}),
    testing_support::RowName());

TEST(Utf8, DecodesOneCodePointAndItsLength) {
    const std::string text = "a\xe2\x82\xac\xf0\x9f\x8e\xb2";
    // The second argument is a byte offset, not a count of characters: the a is byte 0, the euro
    // sign bytes 1 to 3 and the die bytes 4 to 7.
    EXPECT_EQ(base::decodeUtf8(text, 1).code, U'\u20AC');
    EXPECT_EQ(base::decodeUtf8(text, 1).bytes, 3u);
    EXPECT_EQ(base::decodeUtf8(text, 4).code, U'\U0001F3B2');
    // Byte 5 lies inside the die, where no sequence starts, and the length comes back as 0. A loop
    // that steps by this length must handle 0 itself or it will never move on.
    EXPECT_EQ(base::decodeUtf8(text, 5).bytes, 0u);
}

TEST(Paths, JoinWithOneSeparator) {
    const std::string sep(1, base::kFolderSeparator);
    EXPECT_EQ(base::joinFolder("a", "b"), "a" + sep + "b");
    // A folder that already ends in the separator gets no second one, so callers need not check
    // for it.
    EXPECT_EQ(base::joinFolder("a" + sep, "b"), "a" + sep + "b");
}

}  // namespace
