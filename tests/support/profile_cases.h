// The profile reader's cases, shared by the portable reader's tests and the
// Windows build's, which checks that GetPrivateProfileStringA gives the
// same answers on the same files. Each case is a whole file, the section
// and key asked for, and the value expected.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

struct ProfileCase {
    const char* name;
    std::string file;
    const char* section;
    const char* key;
    std::string expected;
};

inline const std::vector<ProfileCase>& profileCases() {
    static const std::vector<ProfileCase> cases = {
        ProfileCase{"WriterOutput", "[Settings]\r\nAllowSuccess= 1 \r\nOverNum=6\r\n", "Settings",
                    "AllowSuccess", "1"},
        ProfileCase{"SectionCaseIgnored", "[SETTINGS]\nOverNum=6\n", "settings", "OverNum", "6"},
        ProfileCase{"KeyCaseIgnored", "[Settings]\noverNUM=7\n", "Settings", "OverNum", "7"},
        ProfileCase{"AskedNamesTrimmed", "[Settings]\nOverNum=7\n", " Settings ", "\tOverNum ",
                    "7"},
        ProfileCase{"BlanksAndTabsAroundEverything", "  [ Settings ]  \n \t OverNum \t= \t 8 \t\n",
                    "Settings", "OverNum", "8"},
        ProfileCase{"SectionUpToLastBracket", "[Set]tings] junk\nOverNum=3\n", "Set]tings",
                    "OverNum", "3"},
        // A "[" line without "]" is no header at all: the section goes on.
        ProfileCase{"SectionWithoutBracketIsIgnored", "[Settings\nOverNum=3\n", "Settings",
                    "OverNum", ""},
        ProfileCase{"UnclosedHeaderLeavesTheSectionOpen", "[Settings]\nA=1\n[Other\nOverNum=3\n",
                    "Settings", "OverNum", "3"},
        ProfileCase{"EmptyKeyNameSkipped", "[Settings]\n=5\nOverNum=4\n", "Settings", "OverNum",
                    "4"},
        ProfileCase{"KeyWithInnerBlank", "[Settings]\nOver Num = 4\n", "Settings", "Over Num", "4"},
        ProfileCase{"SectionWithInnerBlank", "[My Settings]\nOverNum=4", "My Settings", "OverNum",
                    "4"},
        ProfileCase{"QuotesInsideBlanks", "[Settings]\nOverNum= \"12\" \n", "Settings", "OverNum",
                    "12"},
        ProfileCase{"SecondSectionDifferingInCase", "[settings]\nA=1\n[SETTINGS]\nOverNum=2\n",
                    "Settings", "OverNum", ""},
        ProfileCase{"BlankLinesBeforeAndBetween", "\n\n  \n[Settings]\n\nOverNum=4\n", "Settings",
                    "OverNum", "4"},
        ProfileCase{"OpeningQuoteOnly", "[Settings]\nOverNum=\"12\n", "Settings", "OverNum",
                    "\"12"},
        ProfileCase{"EmptyQuotes", "[Settings]\nOverNum=\"\"\n", "Settings", "OverNum", ""},
        ProfileCase{"LoneQuote", "[Settings]\nOverNum=\"\n", "Settings", "OverNum", "\""},
        ProfileCase{"DoubledCarriageReturns", "[Settings]\r\r\nOverNum=4\r\r\n", "Settings",
                    "OverNum", "4"},
        ProfileCase{"OnlyFirstSectionOfAName", "[Settings]\nA=1\n[Settings]\nOverNum=9\n",
                    "Settings", "OverNum", ""},
        ProfileCase{"FirstKeyLineWins", "[Settings]\nOverNum=1\nOverNum=2\n", "Settings", "OverNum",
                    "1"},
        ProfileCase{"LineWithoutEqualsIsEmptyKey", "[Settings]\nOverNum\nOverNum=2\n", "Settings",
                    "OverNum", ""},
        ProfileCase{"SemicolonIsNoComment", "[Settings]\n;OverNum=4\n", "Settings", ";OverNum",
                    "4"},
        ProfileCase{"HashIsNoComment", "[Settings]\n#x=1\nOverNum=5 ; not a comment\n", "Settings",
                    "OverNum", "5 ; not a comment"},
        ProfileCase{"DoubleQuotesRemoved", "[Settings]\nOverNum=\" 12 \"\n", "Settings", "OverNum",
                    " 12 "},
        ProfileCase{"SingleQuotesRemoved", "[Settings]\nOverNum='12'\n", "Settings", "OverNum",
                    "12"},
        ProfileCase{"MismatchedQuotesKept", "[Settings]\nOverNum=\"12'\n", "Settings", "OverNum",
                    "\"12'"},
        ProfileCase{"OnlyOnePairRemoved", "[Settings]\nOverNum=\"\"12\"\"\n", "Settings", "OverNum",
                    "\"12\""},
        ProfileCase{"ValueUpToLineEndAfterFirstEquals", "[Settings]\nOverNum=a=b\n", "Settings",
                    "OverNum", "a=b"},
        ProfileCase{"LfLineEnds", "[Settings]\nAllowSuccess=1\nOverNum=4", "Settings", "OverNum",
                    "4"},
        ProfileCase{"CrLineEnds", "[Settings]\rAllowSuccess=1\rOverNum=4\r", "Settings", "OverNum",
                    "4"},
        ProfileCase{"MixedLineEnds", "[Settings]\r\nAllowSuccess=1\rOverNum=4\n", "Settings",
                    "OverNum", "4"},
        ProfileCase{"NoFinalLineEnd", "[Settings]\r\nOverNum=4", "Settings", "OverNum", "4"},
        // A NUL cuts the value as it is copied, not the line.
        ProfileCase{"NulCutsTheValue",
                    std::string("[Settings]\nOverNum=4\0"
                                "5\nX=1\n",
                                26),
                    "Settings", "OverNum", "4"},
        ProfileCase{"NulCutsAKeyNameButTheLineGoesOn",
                    std::string("[Settings]\nOverNum\0"
                                "junk = 7 \n",
                                27),
                    "Settings", "OverNum", "7"},
        ProfileCase{"NulCutsASectionName",
                    std::string("[Settings\0"
                                "junk]\nOverNum=7\n",
                                26),
                    "Settings", "OverNum", "7"},
        // Trimmed before the cut: the blank before the NUL stays in the name.
        ProfileCase{"BlankBeforeANulStaysInTheName", std::string("[Settings]\nOverNum \0=8\n", 22),
                    "Settings", "OverNum", ""},
        ProfileCase{"ControlBlanksAreTrimmed", "[Settings]\n\f\vOverNum\x1a\f=\x1a 8\v\x1a\n",
                    "Settings", "OverNum", "8"},
        ProfileCase{"OtherControlBytesAreKept",
                    "[Settings]\nOverNum=\x01"
                    "8\x1b\n",
                    "Settings", "OverNum",
                    "\x01"
                    "8\x1b"},
        ProfileCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBF[Settings]\nOverNum=4\n", "Settings",
                    "OverNum", "4"},
        ProfileCase{"KeysBeforeAnySectionIgnored", "OverNum=1\n[Settings]\n", "Settings", "OverNum",
                    ""},
        ProfileCase{"KeyOfOtherSectionIgnored", "[Other]\nOverNum=1\n[Settings]\nX=1\n", "Settings",
                    "OverNum", ""},
        ProfileCase{"EmptyFile", "", "Settings", "OverNum", ""},
        ProfileCase{"BinaryJunk", std::string("\x00\xff\xfe[\x01\x02\n=\r\r\n\x7f", 12), "Settings",
                    "OverNum", ""}};
    return cases;
}

}  // namespace testing_support
