#include "engine/roll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "support/row_name.h"
#include "support/scripted_source.h"

namespace {

using engine::DieMode;
using engine::RollError;
using engine::RollRequest;
using testing_support::ScriptedSource;

struct RollCase {
    const char* name;
    friend void PrintTo(const RollCase& row, std::ostream* os) { *os << row.name; }
    RollRequest request;
    std::function<void(ScriptedSource&)> script;
    RollError error;
    std::vector<std::int16_t> totals;
    int successes;
    int highest;
    bool allLowest;
};

RollRequest Request(int dice, double target, DieMode mode = DieMode::D6, bool allow = false,
                    int overNum = 6) {
    return RollRequest{static_cast<std::int16_t>(dice), target, mode, allow,
                       static_cast<std::int16_t>(overNum)};
}

std::function<void(ScriptedSource&)> Faces(std::initializer_list<int> faces) {
    std::vector<int> copy(faces);
    return [copy](ScriptedSource& s) {
        for (int f : copy) s.Push({f});
    };
}

class EvaluateRollTest : public testing::TestWithParam<RollCase> {};

TEST_P(EvaluateRollTest, MatchesTheScriptedDice) {
    const RollCase& c = GetParam();
    ScriptedSource source;
    c.script(source);
    engine::RollOutcome outcome = engine::EvaluateRoll(c.request, source);
    ASSERT_EQ(outcome.error, c.error);
    if (c.error != RollError::None) {
        EXPECT_TRUE(outcome.result.Totals.empty()) << "a failed roll keeps no partial result";
        return;
    }
    EXPECT_EQ(source.Remaining(), 0u) << "every scripted face is drawn, and no more";
    EXPECT_EQ(outcome.result.Totals, c.totals);
    EXPECT_EQ(outcome.result.Successes, c.successes);
    EXPECT_EQ(outcome.result.Highest, c.highest);
    EXPECT_EQ(outcome.result.AllLowest, c.allLowest);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EvaluateRollTest,
    testing::Values(
        RollCase{"NoDice", Request(0, 4), Faces({}), RollError::None, {}, 0, 0, true},
        RollCase{"D6ExplodesSixes",
                 Request(1, 4),
                 Faces({6, 6, 2}),
                 RollError::None,
                 {14},
                 1,
                 14,
                 false},
        RollCase{
            "D6AllOnes", Request(3, 4), Faces({1, 1, 1}), RollError::None, {1, 1, 1}, 0, 1, true},
        RollCase{"D6ExplodedOneIsNotAllLowest",
                 Request(1, 4),
                 Faces({6, 1}),
                 RollError::None,
                 {7},
                 1,
                 7,
                 false},
        RollCase{"D8EightIsZeroAndEndsTheDie",
                 Request(1, 4, DieMode::D8),
                 Faces({8}),
                 RollError::None,
                 {0},
                 0,
                 0,
                 true},
        RollCase{"D8SevenThenEight",
                 Request(1, 4, DieMode::D8),
                 Faces({7, 8}),
                 RollError::None,
                 {7},
                 1,
                 7,
                 false},
        RollCase{"D8AllSingleEights",
                 Request(3, 4, DieMode::D8),
                 Faces({8, 8, 8}),
                 RollError::None,
                 {0, 0, 0},
                 0,
                 0,
                 true},
        RollCase{"D8SixDoesNotExplode",
                 Request(1, 4, DieMode::D8),
                 Faces({6}),
                 RollError::None,
                 {6},
                 1,
                 6,
                 false},
        RollCase{"EqualityIsASuccess",
                 Request(2, 4),
                 Faces({4, 3}),
                 RollError::None,
                 {4, 3},
                 1,
                 4,
                 false},
        RollCase{"FractionalTarget",
                 Request(2, 3.5),
                 Faces({4, 3}),
                 RollError::None,
                 {4, 3},
                 1,
                 4,
                 false},
        RollCase{"BonusSuccessesOn",
                 Request(5, 4, DieMode::D6, true, 6),
                 Faces({3, 4, 6, 3, 6, 4, 6, 6, 4}),
                 RollError::None,
                 {16, 10, 9, 4, 3},
                 7,
                 16,
                 false},
        RollCase{"BonusSuccessesOff",
                 Request(5, 4, DieMode::D6, false, 6),
                 Faces({3, 4, 6, 3, 6, 4, 6, 6, 4}),
                 RollError::None,
                 {16, 10, 9, 4, 3},
                 4,
                 16,
                 false},
        RollCase{"OverNumZeroIgnoredWhenBonusOff",
                 Request(1, 4, DieMode::D6, false, 0),
                 Faces({5}),
                 RollError::None,
                 {5},
                 1,
                 5,
                 false},
        RollCase{"OverNumZeroWithNoDice",
                 Request(0, 4, DieMode::D6, true, 0),
                 Faces({}),
                 RollError::None,
                 {},
                 0,
                 0,
                 true},
        RollCase{"TargetZeroCountsD8Zeros",
                 Request(2, 0, DieMode::D8),
                 Faces({8, 8}),
                 RollError::None,
                 {0, 0},
                 2,
                 0,
                 true},
        RollCase{"NegativeOverNum",
                 Request(2, 5, DieMode::D6, true, -2),
                 Faces({1, 6, 3}),
                 RollError::None,
                 {9, 1},
                 3,
                 9,
                 false},
        RollCase{"SortsHighToLow",
                 Request(4, 4, DieMode::D8),
                 Faces({3, 7, 5, 5, 7, 5}),
                 RollError::None,
                 {12, 12, 5, 3},
                 3,
                 12,
                 false},
        RollCase{"NegativeDiceCountRefused",
                 Request(-3, 4),
                 Faces({}),
                 RollError::NegativeDiceCount,
                 {},
                 0,
                 0,
                 true},
        RollCase{"OverNumZeroWithBonusOn",
                 Request(1, 4, DieMode::D6, true, 0),
                 Faces({5}),
                 RollError::OverNumZero,
                 {},
                 0,
                 0,
                 true},
        RollCase{"DieTotalOverflow",
                 Request(1, 4),
                 [](ScriptedSource& s) { s.PushRepeated(6, 5462); },
                 RollError::DieTotalOverflow,
                 {},
                 0,
                 0,
                 true},
        RollCase{"SuccessesOverflowThroughBonus",
                 Request(2, -30000, DieMode::D6, true, 1),
                 Faces({5, 5}),
                 RollError::SuccessesOverflow,
                 {},
                 0,
                 0,
                 true},
        RollCase{"BonusQuotientTooLarge",
                 Request(1, -32768, DieMode::D6, true, 1),
                 Faces({1}),
                 RollError::BonusOutOfRange,
                 {},
                 0,
                 0,
                 true},
        RollCase{"BonusQuotientTooSmall",
                 Request(1, 1e6, DieMode::D6, true, 1),
                 Faces({1}),
                 RollError::BonusOutOfRange,
                 {},
                 0,
                 0,
                 true}),
    testing_support::RowName());

TEST(EvaluateRoll, TotalJustBelowTheLimitIsFine) {
    // 5460 sixes and a five total 32765; one more six would pass 32767.
    ScriptedSource source;
    source.PushRepeated(6, 5460);
    source.Push({5});
    auto outcome = engine::EvaluateRoll(Request(1, 4), source);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.result.Highest, 32765);
}

TEST(EvaluateRoll, LargestPoolIsSortedAndRecounts) {
    engine::ClockSeededSource source(99);
    for (DieMode mode : {DieMode::D6, DieMode::D8}) {
        auto outcome = engine::EvaluateRoll(Request(32767, 5, mode), source);
        ASSERT_TRUE(outcome.ok());
        const auto& totals = outcome.result.Totals;
        ASSERT_EQ(totals.size(), 32767u);
        EXPECT_TRUE(std::is_sorted(totals.begin(), totals.end(), std::greater<>()));
        EXPECT_EQ(outcome.result.Highest, totals.front());
        auto successes = std::count_if(totals.begin(), totals.end(), [](int t) { return t >= 5; });
        EXPECT_EQ(outcome.result.Successes, successes);
        EXPECT_FALSE(outcome.result.AllLowest);
    }
}

TEST(RollErrorMessage, EveryFailureHasASentence) {
    EXPECT_TRUE(engine::RollErrorMessage(RollError::None).empty());
    for (RollError e :
         {RollError::NegativeDiceCount, RollError::DieTotalOverflow, RollError::SuccessesOverflow,
          RollError::BonusOutOfRange, RollError::OverNumZero}) {
        std::string message = engine::RollErrorMessage(e);
        EXPECT_GT(message.size(), 20u);
        EXPECT_EQ(message.back(), '.');
    }
}

}  // namespace
