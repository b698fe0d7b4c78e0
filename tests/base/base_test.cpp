// The shared text helpers: trimming, ASCII case, and the case folding of
// names.
#include <gtest/gtest.h>

#include "base/ascii.h"
#include "base/case_fold.h"
#include "base/paths.h"

namespace {

TEST(Ascii, TrimsTheGivenBlanksOnly) {
    EXPECT_EQ(base::trim("  a b \r\n"), "a b");
    EXPECT_EQ(base::trim("\v a \v", " "), "\v a \v");
    EXPECT_EQ(base::trim("   "), "");
}

TEST(Ascii, FoldsOnlyAsciiLetters) {
    EXPECT_TRUE(base::equalsIgnoringCase("Settings", "SETTINGS"));
    EXPECT_FALSE(base::equalsIgnoringCase("\xc3\x89", "\xc3\xa9"));  // É, é
    EXPECT_EQ(base::asciiUpper("key \xc3\xa9"), "KEY \xc3\xa9");
}

TEST(CaseFold, MakesNamesOfEuropeanScriptsLowerCase) {
    EXPECT_EQ(base::foldCase("FireARMS"), "firearms");
    EXPECT_EQ(base::foldCase("\xc3\x89P\xc3\x89\x45"),
              base::foldCase("\xc3\xa9p\xc3\xa9\x65"));  // ÉPÉE
    EXPECT_EQ(base::foldCase("\xc5\x81\xc3\x93"
                             "D\xc5\xb9"),
              "\xc5\x82\xc3\xb3"
              "d\xc5\xba");                                               // ŁÓDŹ
    EXPECT_EQ(base::foldCase("\xce\x94\xce\xa3"), "\xce\xb4\xcf\x83");    // ΔΣ
    EXPECT_EQ(base::foldCase("\xd0\x96\xd0\x81"), "\xd0\xb6\xd1\x91");    // ЖЁ
    EXPECT_EQ(base::foldCase("\xc5\xb8"), "\xc3\xbf");                    // Ÿ
    EXPECT_EQ(base::foldCase("\xc3\x97"), "\xc3\x97");                    // × stays
    EXPECT_EQ(base::foldCase("\xe2\x82\xac \xff"), "\xe2\x82\xac \xff");  // €, and a stray byte
}

TEST(Paths, JoinWithOneSeparator) {
    const std::string sep(1, base::kFolderSeparator);
    EXPECT_EQ(base::joinFolder("a", "b"), "a" + sep + "b");
    EXPECT_EQ(base::joinFolder("a" + sep, "b"), "a" + sep + "b");
}

}  // namespace
