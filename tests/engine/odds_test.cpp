#include "engine/odds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "engine/dice.h"
#include "support/row_name.h"

namespace {

using testing_support::PrintTo;

using engine::DieMode;
using engine::RollRequest;

RollRequest pool(int dice, double target, DieMode mode = DieMode::D6, bool allow = false,
                 int overNum = 6) {
    return RollRequest{static_cast<std::int16_t>(dice), target, mode, allow,
                       static_cast<std::int16_t>(overNum)};
}

struct OddsCase {
    const char* name;
    RollRequest request;
    std::vector<double> exactly;
};

class HandComputedOddsTest : public testing::TestWithParam<OddsCase> {};

TEST_P(HandComputedOddsTest, MatchesTheHandCount) {
    auto outcome = engine::computeOdds(GetParam().request);
    ASSERT_TRUE(outcome.ok());
    const auto& odds = outcome.odds.successes;
    const auto& expected = GetParam().exactly;
    // The listing runs on while a probability is 1e-12 or more; the table
    // gives the leading terms by hand.
    ASSERT_GE(odds.exactly.size(), expected.size());
    for (std::size_t k = 0; k < odds.exactly.size(); ++k) {
        EXPECT_NEAR(odds.exactly[k], k < expected.size() ? expected[k] : 0.0,
                    k < expected.size() ? 1e-13 : 1e-5)
            << "k = " << k;
        if (k + 1 < odds.atLeast.size()) {
            EXPECT_NEAR(odds.atLeast[k], odds.exactly[k] + odds.atLeast[k + 1], 1e-13);
        } else {
            EXPECT_GE(odds.atLeast[k], odds.exactly[k]);  // with the unlisted tail
        }
    }
    EXPECT_NEAR(odds.atLeast[0], 1.0, 1e-13);
    EXPECT_EQ(outcome.odds.fail, 0.0);
}

constexpr double kSixth = 1.0 / 6, kEighth = 1.0 / 8;

INSTANTIATE_TEST_SUITE_P(
    Table, HandComputedOddsTest,
    testing::Values(
        // One D6: 4 or 5 at once, or any exploded die (6 + something).
        OddsCase{"OneD6Target4", pool(1, 4), {0.5, 0.5}},
        OddsCase{"OneD6Target6OnlyExplosions", pool(1, 6), {5 * kSixth, kSixth}},
        OddsCase{"OneD6Target7", pool(1, 7), {5 * kSixth, kSixth}},
        OddsCase{"OneD6Target11", pool(1, 11), {1 - 2.0 / 36, 2.0 / 36}},
        OddsCase{"OneD6Target12TwoExplosions", pool(1, 12), {1 - 1.0 / 36, 1.0 / 36}},
        OddsCase{"OneD6Target13", pool(1, 13), {1 - 1.0 / 36, 1.0 / 36}},
        OddsCase{"OneD8Target7", pool(1, 7, DieMode::D8), {7 * kEighth, kEighth}},
        // 7 + 1..6 at one explosion, or two explosions.
        OddsCase{"OneD8Target8", pool(1, 8, DieMode::D8), {57.0 / 64, 7.0 / 64}},
        OddsCase{"OneD8Target14", pool(1, 14, DieMode::D8), {1 - 1.0 / 64, 1.0 / 64}},
        OddsCase{"OneD8Target1ZeroFails", pool(1, 1, DieMode::D8), {kEighth, 7 * kEighth}},
        OddsCase{"OneD8Target0AllSucceed", pool(1, 0, DieMode::D8), {0, 1}},
        OddsCase{"TwoD6Target4Binomial", pool(2, 4), {0.25, 0.5, 0.25}},
        OddsCase{"TwoD8Target7", pool(2, 7, DieMode::D8), {49.0 / 64, 14.0 / 64, 1.0 / 64}},
        // Bonus: totals 1-3 none; 4, 5 one; 7-9 one; 10, 11 two; 13-15 two...
        OddsCase{"OneD6BonusOver6",
                 pool(1, 4, DieMode::D6, true, 6),
                 {0.5, 2 * kSixth + 3.0 / 36, 2.0 / 36 + 3.0 / 216, 2.0 / 216 + 3.0 / 1296,
                  2.0 / 1296 + 3.0 / 7776, 2.0 / 7776 + 3.0 / 46656, 2.0 / 46656 + 3.0 / 279936,
                  2.0 / 279936 + 3.0 / 1679616}},
        // OverNum -2 at target 5: total 1 earns 2 bonus successes, 2 and 3
        // earn 1, 4 none (floor(-1/-2) = 0); 5 and every exploded die are
        // one success with no bonus.
        OddsCase{"OneD6NegativeOverNum",
                 pool(1, 5, DieMode::D6, true, -2),
                 {kSixth, 4 * kSixth, kSixth}}),
    testing_support::RowName());

TEST(ComputeOdds, NoDiceIsCertainlyZero) {
    auto odds = engine::computeOdds(pool(0, 4)).odds;
    EXPECT_EQ(odds.successes.exactly, std::vector<double>{1.0});
    EXPECT_EQ(odds.fail, 0.0);
    EXPECT_EQ(odds.mean, 0.0);
    EXPECT_EQ(odds.allLowest, 1.0);
    EXPECT_EQ(engine::computeHighestTotalOdds(pool(0, 4))->highest.exactly,
              std::vector<double>{1.0});
}

TEST(ComputeOdds, NegativeCountIsRefused) {
    EXPECT_EQ(engine::computeOdds(pool(-1, 4)).error, engine::RollError::NegativeDiceCount);
    EXPECT_FALSE(engine::computeHighestTotalOdds(pool(-1, 4)).has_value());
}

TEST(ComputeOdds, FailuresOfTheEngineAreFailures) {
    auto zero = engine::computeOdds(pool(3, 4, DieMode::D6, true, 0)).odds;
    EXPECT_EQ(zero.fail, 1.0);
    EXPECT_EQ(zero.failReason, engine::RollError::OverNumZero);
    EXPECT_FALSE(zero.mean.has_value());
    // Every die earns about 32,770 bonus successes: the quotient overflows.
    EXPECT_EQ(engine::computeOdds(pool(1, -32768, DieMode::D6, true, 1)).odds.fail, 1.0);
    // Each die earns at least 30,001 successes: two dice pass 32767.
    auto two = engine::computeOdds(pool(2, -30000, DieMode::D6, true, 1)).odds;
    EXPECT_EQ(two.fail, 1.0);
    EXPECT_EQ(two.failReason, engine::RollError::SuccessesOverflow);
    auto one = engine::computeOdds(pool(1, -30000, DieMode::D6, true, 1)).odds;
    EXPECT_EQ(one.fail, 0.0);
}

TEST(ComputeOdds, LargestPoolIsTheBinomial) {
    auto odds = engine::computeOdds(pool(32767, 4)).odds;
    EXPECT_EQ(odds.successes.atLeast[0], 1.0);
    EXPECT_EQ(odds.fail, 0.0);
    EXPECT_EQ(odds.absoluteError, 0.0);
    EXPECT_NEAR(*odds.mean, 32767 / 2.0, 1e-8);
    // The central term of Binomial(32767, 1/2), from the log-gamma form.
    const double centre = std::exp(std::lgamma(32768.0) - std::lgamma(16384.0) -
                                   std::lgamma(16385.0) - 32767 * std::log(2.0));
    EXPECT_NEAR(odds.successes.exactly[16383], centre, 1e-12);
    EXPECT_DOUBLE_EQ(odds.successes.atLeast[16384], 0.5);
}

TEST(ComputeOdds, LargestPoolWithBonusMostlyOverflows) {
    // The expected pool total (about 1.7 per die) passes 32767 successes.
    auto odds = engine::computeOdds(pool(32767, 4, DieMode::D6, true, 1)).odds;
    EXPECT_NEAR(odds.fail, 1.0, 1e-12);
    EXPECT_EQ(odds.failReason, engine::RollError::SuccessesOverflow);
}

// The computed odds must describe the real engine: roll it many times with
// a fixed seed and compare the frequencies (chi-square, bins merged until
// each expects at least 5 rolls).
struct AgreementCase {
    const char* name;
    RollRequest request;
};

class EngineAgreementTest : public testing::TestWithParam<AgreementCase> {};

TEST_P(EngineAgreementTest, FrequenciesFitTheOdds) {
    const RollRequest& request = GetParam().request;
    auto odds = engine::computeOdds(request).odds.successes;
    constexpr int kRolls = 40'000;
    engine::ClockSeededSource source(20261216);
    std::map<int, int> observed;
    for (int i = 0; i < kRolls; ++i) {
        auto outcome = engine::evaluateRoll(request, source);
        ASSERT_TRUE(outcome.ok());
        ++observed[std::min<int>(outcome.result.successes, static_cast<int>(odds.exactly.size()))];
    }
    double chi = 0;
    int bins = 0;
    double expectedBin = 0, observedBin = 0;
    for (std::size_t k = 0; k <= odds.exactly.size(); ++k) {
        expectedBin += k < odds.exactly.size() ? odds.exactly[k] * kRolls : 0;
        observedBin += observed[static_cast<int>(k)];
        bool last = k == odds.exactly.size();
        if (expectedBin >= 5 || last) {
            if (expectedBin > 0) {
                chi += (observedBin - expectedBin) * (observedBin - expectedBin) / expectedBin;
                ++bins;
            }
            expectedBin = observedBin = 0;
        }
    }
    const double df = bins - 1;
    ASSERT_GE(df, 2);
    // About the 1e-5 upper tail of chi-square with df degrees of freedom.
    EXPECT_LT(chi, df + 6 * std::sqrt(2 * df)) << bins << " bins";
}

INSTANTIATE_TEST_SUITE_P(
    Table, EngineAgreementTest,
    testing::Values(AgreementCase{"D6BonusOff", pool(6, 5)},
                    AgreementCase{"D8BonusOff", pool(8, 7, DieMode::D8)},
                    AgreementCase{"D6BonusOn", pool(5, 4, DieMode::D6, true, 3)},
                    AgreementCase{"D8BonusOn", pool(4, 6, DieMode::D8, true, 2)},
                    AgreementCase{"D6NegativeOverNum", pool(4, 5, DieMode::D6, true, -2)}),
    testing_support::RowName());

// Binomial(n, p) chances against long double products of exact binomial
// coefficients: full relative precision in the far tails too.
TEST(ComputeOdds, BinomialIsExactInTheFarTails) {
    for (auto [dice, target, mode] :
         {std::tuple{60, 4.0, DieMode::D6}, std::tuple{150, 6.0, DieMode::D6},
          std::tuple{90, 8.0, DieMode::D8}}) {
        const auto odds = engine::computeOdds(pool(dice, target, mode)).odds;
        // One die reaches the target: 1/2 at 4, 1/6 at 6 (D6); 7/64 at 8 (D8).
        const long double p = target == 4.0 ? 0.5L : target == 6.0 ? 1.0L / 6 : 7.0L / 64;
        long double coefficient = 1;  // C(dice, k)
        for (int k = 0; k <= dice; ++k) {
            const long double chance =
                coefficient * std::pow(p, k) * std::pow(1 - p, static_cast<long double>(dice - k));
            const auto expected = static_cast<double>(chance);
            if (static_cast<std::size_t>(k) < odds.successes.exactly.size()) {
                EXPECT_NEAR(odds.successes.exactly[k], expected, 4e-14 * expected)
                    << dice << " dice, k = " << k;
            }
            coefficient = coefficient * (dice - k) / (k + 1);
        }
        EXPECT_EQ(odds.successes.atLeast[0], 1.0);
        EXPECT_EQ(odds.fail, 0.0);
    }
}

TEST(ComputeOdds, AllLowestIsEveryDieOnItsLowestFace) {
    EXPECT_DOUBLE_EQ(engine::computeOdds(pool(3, 4)).odds.allLowest, 1.0 / 216);
    EXPECT_EQ(engine::computeOdds(pool(2, 4, DieMode::D8)).odds.allLowest, 1.0 / 64);
    EXPECT_EQ(engine::computeOdds(pool(32767, 4)).odds.allLowest, 0.0);
}

// The highest total by hand: one D6 is 1..5 at a sixth each, 7..11 at a
// thirty-sixth each; of two, the highest is at most t with F(t) squared.
TEST(ComputeHighestTotalOdds, MatchesTheHandCount) {
    const auto one = engine::computeHighestTotalOdds(pool(1, 4))->highest;
    ASSERT_GE(one.exactly.size(), 12u);
    EXPECT_EQ(one.exactly[0], 0.0);
    EXPECT_DOUBLE_EQ(one.exactly[3], 1.0 / 6);
    EXPECT_EQ(one.exactly[6], 0.0);  // a six always rolls on
    EXPECT_DOUBLE_EQ(one.exactly[8], 1.0 / 36);
    EXPECT_DOUBLE_EQ(one.atLeast[6], 1.0 / 6);

    const auto two = engine::computeHighestTotalOdds(pool(2, 4))->highest;
    EXPECT_DOUBLE_EQ(two.exactly[1], 1.0 / 36);
    EXPECT_DOUBLE_EQ(two.exactly[5], 1.0 - 16.0 / 36 - 11.0 / 36);  // F(5)^2 - F(4)^2
    EXPECT_DOUBLE_EQ(two.atLeast[7], 1.0 - 25.0 / 36);
    EXPECT_EQ(two.atLeast[0], 1.0);

    const auto eights = engine::computeHighestTotalOdds(pool(2, 4, DieMode::D8))->highest;
    EXPECT_DOUBLE_EQ(eights.exactly[0], 1.0 / 64);  // both show 8, which counts 0
    EXPECT_DOUBLE_EQ(eights.exactly[6], 49.0 / 64 - 36.0 / 64);
}

TEST(ComputeHighestTotalOdds, ListsAreConsistentForTheLargestPool) {
    for (DieMode mode : {DieMode::D6, DieMode::D8}) {
        const auto odds = engine::computeHighestTotalOdds(pool(32767, 4, mode));
        ASSERT_TRUE(odds.has_value());
        const auto& d = odds->highest;
        double sum = 0;
        for (double chance : d.exactly) sum += chance;
        // The unlisted tail beyond the last entry makes up the rest.
        EXPECT_NEAR(sum + d.atLeast.back() - d.exactly.back(), 1.0, 1e-14);
        for (std::size_t t = 0; t + 1 < d.exactly.size(); ++t) {
            EXPECT_NEAR(d.atLeast[t], d.exactly[t] + d.atLeast[t + 1], 1e-15) << "t = " << t;
        }
        EXPECT_GT(odds->mean, 30.0);
        EXPECT_LT(odds->mean, 200.0);
    }
}

// The highest totals of many rolls of the real engine against the odds.
TEST(ComputeHighestTotalOdds, FitsTheEngine) {
    const RollRequest request = pool(4, 4, DieMode::D8);
    const auto odds = engine::computeHighestTotalOdds(request)->highest;
    constexpr int kRolls = 40'000;
    engine::ClockSeededSource source(7);
    std::vector<int> observed(odds.exactly.size() + 1, 0);
    for (int i = 0; i < kRolls; ++i) {
        const auto highest = engine::evaluateRoll(request, source).result.highest;
        ++observed[std::min<std::size_t>(static_cast<std::size_t>(highest), odds.exactly.size())];
    }
    for (std::size_t t = 0; t < odds.exactly.size(); ++t) {
        const double expected = odds.exactly[t] * kRolls;
        // Six standard deviations of a binomial count.
        EXPECT_NEAR(observed[t], expected, 6 * std::sqrt(expected + 1)) << "t = " << t;
    }
}

}  // namespace
