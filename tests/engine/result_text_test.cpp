/*
 * Pins the text buildResultText makes from a finished roll, character for character, down to the
 * trailing space and the CRLF before the summary. Each table row hands a ready-made RollResult,
 * the two entry texts and the two flags to one parameterized test, so no dice are rolled here. The
 * largest pool has its own test, which checks the length and the start of the text instead of a
 * full literal.
 */
#include "engine/result_text.h"

#include <gtest/gtest.h>

#include "support/row_name.h"

namespace {

using testing_support::PrintTo;

using engine::buildResultText;
using engine::RollResult;

RollResult Result(std::vector<std::int16_t> totals, int successes, int highest) {
    RollResult r;
    r.totals = std::move(totals);
    r.successes = static_cast<std::int16_t>(successes);
    r.highest = static_cast<std::int16_t>(highest);
    r.allLowest = false;
    return r;
}

struct TextCase {
    const char* name;
    RollResult result;
    const char* diceText;
    const char* targetText;
    bool synopsis;
    bool openTest;
    const char* expected;
};

class BuildResultTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(BuildResultTextTest, BuildsTheExactText) {
    const auto& c = GetParam();
    EXPECT_EQ(buildResultText(c.result, c.diceText, c.targetText, c.synopsis, c.openTest),
              c.expected);
}

const RollResult kThreeDice = Result({12, 5, 3}, 2, 12);

// The Open Test flag matters only together with the synopsis: both on leave just " H#:12", without
// the dice. Totals are padded to two digits, so 7 becomes "07 " while 103 keeps its three.
INSTANTIATE_TEST_SUITE_P(
    Table, BuildResultTextTest,
    testing::Values(
        TextCase{"SynopsisOffOpenTestOff", kThreeDice, "3", "4", false, false, "12 05 03 "},
        TextCase{"SynopsisOffOpenTestOn", kThreeDice, "3", "4", false, true, "12 05 03 "},
        TextCase{"SynopsisOnOpenTestOff", kThreeDice, "3", "4", true, false,
                 "12 05 03 \r\n#D:3 TN:4 H#:12 S:2"},
        TextCase{"SynopsisOnOpenTestOn", kThreeDice, "3", "4", true, true, " H#:12"},
        TextCase{"NoDiceSynopsisOff", Result({}, 0, 0), "0", "4", false, false, ""},
        TextCase{"NoDiceSynopsisOn", Result({}, 0, 0), "0", "4", true, false,
                 "\r\n#D:0 TN:4 H#:0 S:0"},
        TextCase{"ZeroAndThreeDigitTotals", Result({103, 7, 0}, 1, 103), "3", "50", false, false,
                 "103 07 00 "},
        TextCase{"TextsCopiedAsGiven", Result({2}, 1, 2), "1", "-5", true, false,
                 "02 \r\n#D:1 TN:-5 H#:2 S:1"},
        TextCase{"BonusSuccessesInSummary", Result({16}, 3, 16), "1", "4", true, false,
                 "16 \r\n#D:1 TN:4 H#:16 S:3"}),
    testing_support::RowName());

// Each 9 is written as "09 ", three characters, so 32767 dice make 98301.
TEST(BuildResultText, LargestPoolWritesEveryTotal) {
    RollResult r = Result(std::vector<std::int16_t>(32767, 9), 0, 9);
    std::string text = buildResultText(r, "32767", "4", false, false);
    EXPECT_EQ(text.size(), 32767u * 3);
    EXPECT_EQ(text.substr(0, 6), "09 09 ");
}

}  // namespace
