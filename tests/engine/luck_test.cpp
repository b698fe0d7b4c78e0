// How lucky a roll was, against values counted by hand, and its moments
// against a long seeded run of the real engine.
#include "engine/luck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/dice.h"
#include "support/row_name.h"

namespace {

using testing_support::PrintTo;

struct LuckCase {
    const char* name;
    engine::RollRequest request;
    bool openTest;
    int counted;  // the successes, or the highest total with Open Test
    double luck;
};

class HandCountedLuckTest : public testing::TestWithParam<LuckCase> {};

TEST_P(HandCountedLuckTest, IsTheMidPercentile) {
    const LuckCase& c = GetParam();
    engine::RollResult result;
    result.successes = static_cast<std::int16_t>(c.counted);
    result.highest = static_cast<std::int16_t>(c.counted);
    const auto pool = engine::PoolLuck::of(c.request, c.openTest);
    ASSERT_TRUE(pool);
    EXPECT_NEAR(pool->luckOf(result).luck, c.luck, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HandCountedLuckTest,
    testing::Values(
        // Binomial(5, 1/2): 1 + 5 + 10 of 32 below 3, 10 of 32 at it.
        LuckCase{"FiveD6Against4ThreeSuccesses",
                 {5, 4, engine::DieMode::D6, false, 6},
                 false,
                 3,
                 0.65625},
        LuckCase{
            "FiveD6Against4NoSuccess", {5, 4, engine::DieMode::D6, false, 6}, false, 0, 1.0 / 64},
        // One D8 reaches 7 only by exploding: 1 in 8.
        LuckCase{"OneD8Against7Success", {1, 7, engine::DieMode::D8, false, 6}, false, 1, 0.9375},
        LuckCase{"OneD8Against7Failure", {1, 7, engine::DieMode::D8, false, 6}, false, 0, 0.4375},
        // Bonus successes, 3 points each: 0 for 1 to 3 (1/2), 1 for 4 and 5
        // (1/3), 2 for 7 to 9, more beyond.
        LuckCase{"BonusOneSuccess", {1, 4, engine::DieMode::D6, true, 3}, false, 1, 2.0 / 3},
        LuckCase{"BonusTwoSuccesses",
                 {1, 4, engine::DieMode::D6, true, 3},
                 false,
                 2,
                 5.0 / 6 + 1.5 / 36},
        // Open Test: the highest total of one D6, 4 of 1..5 below 6.
        LuckCase{
            "OpenTestHighestFour", {1, 4, engine::DieMode::D6, false, 6}, true, 4, 0.5 + 1.0 / 12},
        // Against -32760, one point a bonus success: a die earns its total
        // plus 32761, so every total past 5 fails the roll (7 by its
        // successes, 8 on by its bonus). Among the rolls that count, 1 to 5
        // alike.
        LuckCase{"OpenTestAmongCountedRollsOnly",
                 {1, -32760, engine::DieMode::D6, true, 1},
                 true,
                 5,
                 0.9},
        LuckCase{
            "OpenTestLowestCountedRoll", {1, -32760, engine::DieMode::D6, true, 1}, true, 1, 0.1},
        // Against -16380 two dice earn their totals plus 32762 together,
        // which can be counted only while the totals sum to 5 at most: of
        // those 10 of 36, the highest is 1 once, 2 three times, 3 four
        // times and 4 twice.
        LuckCase{"OpenTestWhereTheSumOfSuccessesFails",
                 {2, -16380, engine::DieMode::D6, true, 1},
                 true,
                 3,
                 0.6},
        LuckCase{"OpenTestHighestCountedWhereTheSumFails",
                 {2, -16380, engine::DieMode::D6, true, 1},
                 true,
                 4,
                 0.9}),
    testing_support::RowName());

TEST(RollLuck, PoolsThatCanNeverBeCountedHaveNone) {
    for (bool openTest : {false, true}) {
        EXPECT_FALSE(engine::PoolLuck::of({-1, 4, engine::DieMode::D6, false, 6}, openTest));
        EXPECT_FALSE(engine::PoolLuck::of({3, 4, engine::DieMode::D6, true, 0}, openTest));
        // Every die earns more than 32767 / 2: no two can be counted.
        EXPECT_FALSE(engine::PoolLuck::of({2, -32760, engine::DieMode::D6, true, 1}, openTest));
    }
}

// Under fair dice the mid-percentile of the rolls that can be counted has
// mean 1/2 and the variance the roll reports, whatever the pool. The last
// pool, Open Test, fails about a third of its rolls by the sum of its successes
// (its totals may add up to 13 at most), the more often the larger they are.
TEST(RollLuck, MomentsFitALongSeededRun) {
    const std::pair<engine::RollRequest, bool> pools[] = {
        {{6, 5, engine::DieMode::D6, false, 6}, false},
        {{4, 6, engine::DieMode::D8, true, 2}, false},
        {{3, -10917, engine::DieMode::D6, true, 1}, true}};
    for (const auto& [request, openTest] : pools) {
        engine::ClockSeededSource dice(20261217);
        constexpr int kRolls = 20000;
        double sum = 0;
        double squares = 0;
        double variance = 0;
        const auto pool = engine::PoolLuck::of(request, openTest);
        ASSERT_TRUE(pool);
        int counted = 0;
        for (int i = 0; counted < kRolls; ++i) {
            ASSERT_LT(i, 50 * kRolls);
            const engine::RollOutcome outcome = engine::evaluateRoll(request, dice);
            if (!outcome.ok()) continue;
            ++counted;
            const engine::RollLuck luck = pool->luckOf(outcome.result);
            sum += luck.luck;
            squares += luck.luck * luck.luck;
            variance = luck.variance;
        }
        const double mean = sum / kRolls;
        const double measured = squares / kRolls - mean * mean;
        EXPECT_NEAR(mean, 0.5, 4 * std::sqrt(variance / kRolls)) << request.diceCount;
        EXPECT_NEAR(measured, variance, 0.04 * variance) << request.diceCount;
        EXPECT_LT(variance, 1.0 / 12);  // a discrete count spreads less than a uniform
    }
}

TEST(SessionLuck, NeedsTenRollsToTell) {
    std::vector<engine::RollLuck> rolls(9, {.luck = 0.2, .variance = 1.0 / 12});
    EXPECT_FALSE(engine::sessionLuck(rolls).asLowOrLower);
    EXPECT_NEAR(engine::sessionLuck(rolls).meanLuck, 0.2, 1e-15);
    rolls.push_back({.luck = 0.2, .variance = 1.0 / 12});
    const auto session = engine::sessionLuck(rolls);
    EXPECT_EQ(session.rolls, 10);
    ASSERT_TRUE(session.asLowOrLower);
    // Mean 0.2 against 0.5 with a standard error of sqrt(10/12)/10: z = -3.286.
    EXPECT_NEAR(*session.asLowOrLower, 0.000508, 0.00001);
}

TEST(SessionLuck, AnOrdinarySessionIsHalfway) {
    std::vector<engine::RollLuck> rolls(40, {.luck = 0.5, .variance = 0.05});
    EXPECT_NEAR(*engine::sessionLuck(rolls).asLowOrLower, 0.5, 1e-12);
    EXPECT_EQ(engine::sessionLuck({}).rolls, 0);
}

}  // namespace
