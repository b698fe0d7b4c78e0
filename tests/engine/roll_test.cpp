/*
 * Checks evaluateRoll by feeding it known die faces and comparing the whole outcome: error, sorted
 * totals, successes, highest total and the all-lowest flag. Table rows go through a
 * ScriptedSource, which also shows how many faces were drawn, so a die that stops too early is
 * caught. The largest pool runs on a seeded random source instead, and its results are checked
 * against each other. The last tests cover the steps around a roll: turning entry texts into a
 * request, and turning an error into a message.
 */
#include "engine/roll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

#include "support/row_name.h"
#include "support/scripted_source.h"

namespace {

using testing_support::PrintTo;

using engine::DieMode;
using engine::RollError;
using engine::RollRequest;
using testing_support::ScriptedSource;

// The defaults describe a roll without error, successes or a highest total, so a row names only
// what differs from that. Rows that expect an error leave the result fields out, because the test
// returns before it compares them.
struct RollCase {
    const char* name;
    RollRequest request;
    std::vector<int> faces;  // as drawn, all faces of die 1 first
    RollError error = RollError::None;
    std::vector<std::int16_t> totals = {};
    int successes = 0;
    int highest = 0;
    // True when every die ended on its lowest single face: 1 on a D6, 8 (counted as 0) on a D8. A
    // D6 that rolls 6 then 1 totals 7 and does not qualify, while a pool of no dice does.
    bool allLowest = false;
};

// The faces of one open-ended D6: `sixes` sixes, then `last`.
std::vector<int> d6Die(int sixes, int last) {
    // The die's total is 6 * sixes + last, so d6Die(11, 4) makes 70 and d6Die(10, 4) makes 64.
    // Keep last below 6: another six would make the die roll on into the faces meant for the next
    // one.
    std::vector<int> faces(static_cast<std::size_t>(sixes), 6);
    faces.push_back(last);
    return faces;
}

// Keeps the dice in the order given, which must be the order of drawing, since one die takes all
// its faces before the next begins.
std::vector<int> joined(std::initializer_list<std::vector<int>> dice) {
    std::vector<int> faces;
    for (const auto& die : dice) faces.insert(faces.end(), die.begin(), die.end());
    return faces;
}

class EvaluateRollTest : public testing::TestWithParam<RollCase> {};

// The script has no marks between dice; the engine's own rules split it. For a D8 pool of four, 3
// 7 5 5 7 5 reads as 3, 7+5, 5 and 7+5, because only a 7 rolls on.
TEST_P(EvaluateRollTest, MatchesTheScriptedDice) {
    const RollCase& c = GetParam();
    ScriptedSource source;
    for (int face : c.faces) source.push({face});
    engine::RollOutcome outcome = engine::evaluateRoll(c.request, source);
    ASSERT_EQ(outcome.error, c.error);
    // The error rows sit just past the int16 limits. 5462 sixes total 32772, over 32767. Two fives
    // against -30000 earn 30006 successes each, which fit singly but not as a sum. A 1 against
    // -32768 gives the quotient 32769. A 1 against 1e6 gives -999999, which is refused although
    // that die misses its target.
    if (c.error != RollError::None) {
        EXPECT_TRUE(outcome.result.totals.empty()) << "a failed roll keeps no partial result";
        return;
    }
    EXPECT_EQ(source.remaining(), 0u) << "every scripted face is drawn, and no more";
    EXPECT_EQ(outcome.result.totals, c.totals);
    EXPECT_EQ(outcome.result.successes, c.successes);
    EXPECT_EQ(outcome.result.highest, c.highest);
    EXPECT_EQ(outcome.result.allLowest, c.allLowest);
}

constexpr DieMode kD8 = DieMode::D8;

// With bonus successes on, a die that reaches the target earns 1 plus (total - target) / overNum,
// rounded down. In BonusSuccessesOn the faces make 3, 4, 9, 10 and 16; against 4 with overNum 6
// they earn 0, 1, 1, 2 and 3, together 7. In NegativeOverNum the 1 misses the target 5 yet earns
// -4 / -2 = 2, and the 9 earns 1 with no bonus, so the sum is 3. An overNum of 0 is an error only
// when the bonus is on and there is a die to count.
INSTANTIATE_TEST_SUITE_P(
    Table, EvaluateRollTest,
    testing::Values(
        RollCase{.name = "NoDice",
                 .request = {.diceCount = 0, .targetNumber = 4},
                 .faces = {},
                 .allLowest = true},
        RollCase{.name = "D6ExplodesSixes",
                 .request = {.diceCount = 1, .targetNumber = 4},
                 .faces = {6, 6, 2},
                 .totals = {14},
                 .successes = 1,
                 .highest = 14},
        RollCase{.name = "D6AllOnes",
                 .request = {.diceCount = 3, .targetNumber = 4},
                 .faces = {1, 1, 1},
                 .totals = {1, 1, 1},
                 .highest = 1,
                 .allLowest = true},
        RollCase{.name = "D6ExplodedOneIsNotAllLowest",
                 .request = {.diceCount = 1, .targetNumber = 4},
                 .faces = {6, 1},
                 .totals = {7},
                 .successes = 1,
                 .highest = 7},
        RollCase{.name = "D8EightIsZeroAndEndsTheDie",
                 .request = {.diceCount = 1, .targetNumber = 4, .mode = kD8},
                 .faces = {8},
                 .totals = {0},
                 .allLowest = true},
        RollCase{.name = "D8SevenThenEight",
                 .request = {.diceCount = 1, .targetNumber = 4, .mode = kD8},
                 .faces = {7, 8},
                 .totals = {7},
                 .successes = 1,
                 .highest = 7},
        RollCase{.name = "D8AllSingleEights",
                 .request = {.diceCount = 3, .targetNumber = 4, .mode = kD8},
                 .faces = {8, 8, 8},
                 .totals = {0, 0, 0},
                 .allLowest = true},
        RollCase{.name = "D8SixDoesNotExplode",
                 .request = {.diceCount = 1, .targetNumber = 4, .mode = kD8},
                 .faces = {6},
                 .totals = {6},
                 .successes = 1,
                 .highest = 6},
        RollCase{.name = "EqualityIsASuccess",
                 .request = {.diceCount = 2, .targetNumber = 4},
                 .faces = {4, 3},
                 .totals = {4, 3},
                 .successes = 1,
                 .highest = 4},
        RollCase{.name = "FractionalTarget",
                 .request = {.diceCount = 2, .targetNumber = 3.5},
                 .faces = {4, 3},
                 .totals = {4, 3},
                 .successes = 1,
                 .highest = 4},
        RollCase{.name = "BonusSuccessesOn",
                 .request = {.diceCount = 5, .targetNumber = 4, .allowSuccess = true, .overNum = 6},
                 .faces = {3, 4, 6, 3, 6, 4, 6, 6, 4},
                 .totals = {16, 10, 9, 4, 3},
                 .successes = 7,
                 .highest = 16},
        RollCase{.name = "BonusSuccessesOff",
                 .request = {.diceCount = 5, .targetNumber = 4, .overNum = 6},
                 .faces = {3, 4, 6, 3, 6, 4, 6, 6, 4},
                 .totals = {16, 10, 9, 4, 3},
                 .successes = 4,
                 .highest = 16},
        RollCase{.name = "OverNumZeroIgnoredWhenBonusOff",
                 .request = {.diceCount = 1, .targetNumber = 4, .overNum = 0},
                 .faces = {5},
                 .totals = {5},
                 .successes = 1,
                 .highest = 5},
        RollCase{.name = "OverNumZeroWithNoDice",
                 .request = {.diceCount = 0, .targetNumber = 4, .allowSuccess = true, .overNum = 0},
                 .faces = {},
                 .allLowest = true},
        RollCase{.name = "TargetZeroCountsD8Zeros",
                 .request = {.diceCount = 2, .targetNumber = 0, .mode = kD8},
                 .faces = {8, 8},
                 .totals = {0, 0},
                 .successes = 2,
                 .allLowest = true},
        RollCase{
            .name = "NegativeOverNum",
            .request = {.diceCount = 2, .targetNumber = 5, .allowSuccess = true, .overNum = -2},
            .faces = {1, 6, 3},
            .totals = {9, 1},
            .successes = 3,
            .highest = 9},
        RollCase{.name = "SortsHighToLow",
                 .request = {.diceCount = 4, .targetNumber = 4, .mode = kD8},
                 .faces = {3, 7, 5, 5, 7, 5},
                 .totals = {12, 12, 5, 3},
                 .successes = 3,
                 .highest = 12},
        // Totals of 64 and more take the sort's second path.
        RollCase{.name = "SortsTotalsOf64AndAbove",
                 .request = {.diceCount = 4, .targetNumber = 4},
                 .faces = joined({d6Die(11, 4), {3}, d6Die(11, 4), d6Die(10, 4)}),
                 .totals = {70, 70, 64, 3},
                 .successes = 3,
                 .highest = 70},
        RollCase{.name = "NegativeDiceCountRefused",
                 .request = {.diceCount = -3, .targetNumber = 4},
                 .faces = {},
                 .error = RollError::NegativeDiceCount},
        RollCase{.name = "OverNumZeroWithBonusOn",
                 .request = {.diceCount = 1, .targetNumber = 4, .allowSuccess = true, .overNum = 0},
                 .faces = {5},
                 .error = RollError::OverNumZero},
        RollCase{.name = "DieTotalOverflow",
                 .request = {.diceCount = 1, .targetNumber = 4},
                 .faces = std::vector<int>(5462, 6),
                 .error = RollError::DieTotalOverflow},
        RollCase{
            .name = "SuccessesOverflowThroughBonus",
            .request = {.diceCount = 2, .targetNumber = -30000, .allowSuccess = true, .overNum = 1},
            .faces = {5, 5},
            .error = RollError::SuccessesOverflow},
        RollCase{
            .name = "BonusQuotientTooLarge",
            .request = {.diceCount = 1, .targetNumber = -32768, .allowSuccess = true, .overNum = 1},
            .faces = {1},
            .error = RollError::BonusOutOfRange},
        RollCase{
            .name = "BonusQuotientTooSmall",
            .request = {.diceCount = 1, .targetNumber = 1e6, .allowSuccess = true, .overNum = 1},
            .faces = {1},
            .error = RollError::BonusOutOfRange}),
    testing_support::RowName());

// Leaves the bonus fields at their defaults, so each die earns at most one success. The count is
// narrowed to int16, so pass no more than 32767.
RollRequest request(int dice, double target, DieMode mode = DieMode::D6) {
    return RollRequest{
        .diceCount = static_cast<std::int16_t>(dice), .targetNumber = target, .mode = mode};
}

TEST(EvaluateRoll, TotalJustBelowTheLimitIsFine) {
    // 5460 sixes and a five total 32765; one more six would pass 32767.
    ScriptedSource source;
    source.pushRepeated(6, 5460);
    source.push({5});
    auto outcome = engine::evaluateRoll(request(1, 4), source);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.result.highest, 32765);
}

TEST(EvaluateRoll, LargestPoolIsSortedAndRecounts) {
    // The fixed seed repeats the same dice on every run. Both modes share the source, so the D8
    // pool depends on the draws the D6 pool made before it.
    engine::ClockSeededSource source(99);
    for (DieMode mode : {DieMode::D6, DieMode::D8}) {
        auto outcome = engine::evaluateRoll(request(32767, 5, mode), source);
        ASSERT_TRUE(outcome.ok());
        const auto& totals = outcome.result.totals;
        ASSERT_EQ(totals.size(), 32767u);
        EXPECT_TRUE(std::is_sorted(totals.begin(), totals.end(), std::greater<>()));
        EXPECT_EQ(outcome.result.highest, totals.front());
        // This recount works only because the bonus is off: one success for each total of 5 or
        // more. With 32767 dice the number still fits the int16 field.
        auto successes = std::count_if(totals.begin(), totals.end(), [](int t) { return t >= 5; });
        EXPECT_EQ(outcome.result.successes, successes);
        EXPECT_FALSE(outcome.result.allLowest);
    }
}

// Numbers are read from the start of the text, so "4.5x" gives 4.5 and "abc" gives 0.
TEST(RequestFromEntries, ReadsTheEntryTextsAsRollDoes) {
    const RollRequest halves = engine::requestFromEntries("2.5", "4.5x", DieMode::D8, true, -3);
    EXPECT_EQ(halves.diceCount, 2);  // half to even
    EXPECT_EQ(halves.targetNumber, 4.5);
    EXPECT_EQ(halves.mode, DieMode::D8);
    EXPECT_TRUE(halves.allowSuccess);
    EXPECT_EQ(halves.overNum, -3);
    // Counts beyond int16 are clamped to the nearest limit, not wrapped; 40000 would otherwise
    // turn negative. A negative count is kept here, and it is evaluateRoll that refuses it.
    EXPECT_EQ(engine::requestFromEntries("40000", "", DieMode::D6, false, 6).diceCount, 32767);
    EXPECT_EQ(engine::requestFromEntries("-1e9", "abc", DieMode::D6, false, 6).diceCount, -32768);
    EXPECT_EQ(engine::requestFromEntries("7", "abc", DieMode::D6, false, 6).targetNumber, 0.0);
}

// The failures are listed by hand, so a new RollError value is covered only once it is added to
// the loop.
TEST(RollErrorMessage, EveryFailureHasASentence) {
    EXPECT_TRUE(engine::rollErrorMessage(RollError::None).empty());
    for (RollError e :
         {RollError::NegativeDiceCount, RollError::DieTotalOverflow, RollError::SuccessesOverflow,
          RollError::BonusOutOfRange, RollError::OverNumZero}) {
        std::string message = engine::rollErrorMessage(e);
        EXPECT_GT(message.size(), 20u);
        EXPECT_EQ(message.back(), '.');
    }
}

}  // namespace
