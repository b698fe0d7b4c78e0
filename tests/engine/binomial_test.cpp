// The binomial terms on their own, against values worked out exactly:
// small cases by counting, far tails by logarithms of exact factorials.
#include "engine/binomial.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::detail::binomialChance;
using engine::detail::deviance;
using engine::detail::stirlingError;

// log(n!) - log(sqrt(2 pi n) (n/e)^n), with log(n!) summed term by term in
// long double: good to well below 1e-15 for the n used here.
double stirlingErrorBySum(int n) {
    long double logFactorial = 0;
    for (int k = 2; k <= n; ++k) logFactorial += std::log(static_cast<long double>(k));
    const long double x = n;
    const long double pi = 3.14159265358979323846264338327950288L;
    return static_cast<double>(logFactorial - (0.5L * std::log(2 * pi * x) + x * std::log(x) - x));
}

TEST(StirlingError, MatchesLgammaOnBothSidesOfTheTableAndEachSeries) {
    // The values enter the binomial's exponent as they are: what counts is
    // their absolute error.
    for (int n : {1, 2, 7, 15, 16, 20, 36, 50, 81, 200, 501}) {
        EXPECT_NEAR(stirlingError(n), stirlingErrorBySum(n), 2e-15) << "n = " << n;
    }
    // Beyond the sum's own precision, three terms of the series suffice.
    const double n = 4000;
    EXPECT_NEAR(stirlingError(n), 1 / (12 * n) - 1 / (360 * n * n * n), 1e-20);
}

TEST(Deviance, IsZeroAtTheMeanAndAgreesWithTheDirectFormulaAwayFromIt) {
    EXPECT_EQ(deviance(10.0, 10.0), 0.0);
    // Near the mean the series is used; a little further, the plain formula.
    for (double x : {9.5, 10.5, 12.0, 30.0, 2.0}) {
        const double direct = x * std::log(x / 10.0) + 10.0 - x;
        EXPECT_NEAR(deviance(x, 10.0), direct, 1e-14 * std::max(1.0, direct)) << "x = " << x;
    }
}

TEST(BinomialChance, SmallCasesAreTheCountedValues) {
    // Binomial(4, 1/2): 1, 4, 6, 4, 1 sixteenths.
    const double expected[] = {1.0 / 16, 4.0 / 16, 6.0 / 16, 4.0 / 16, 1.0 / 16};
    for (int x = 0; x <= 4; ++x) {
        EXPECT_NEAR(binomialChance(x, 4, 0.5, 0.5), expected[x], 1e-16) << "x = " << x;
    }
    // Binomial(3, 1/6): 125, 75, 15, 1 over 216.
    const double sixths[] = {125.0 / 216, 75.0 / 216, 15.0 / 216, 1.0 / 216};
    for (int x = 0; x <= 3; ++x) {
        EXPECT_NEAR(binomialChance(x, 3, 1.0 / 6, 5.0 / 6), sixths[x], 2e-16) << "x = " << x;
    }
}

TEST(BinomialChance, CertainEventsAndEmptyPools) {
    EXPECT_EQ(binomialChance(0, 0, 0.3, 0.7), 1.0);
    EXPECT_EQ(binomialChance(0, 5, 0.0, 1.0), 1.0);
    EXPECT_EQ(binomialChance(1, 5, 0.0, 1.0), 0.0);
    EXPECT_EQ(binomialChance(5, 5, 1.0, 0.0), 1.0);
    EXPECT_EQ(binomialChance(4, 5, 1.0, 0.0), 0.0);
}

TEST(BinomialChance, KeepsRelativePrecisionFarInTheTail) {
    // 900 of 2,000 at 1/3 is about 1e-21: a product of powers would lose
    // digits there, the saddle-point terms must not.
    const double n = 2000, x = 900, p = 1.0 / 3, q = 2.0 / 3;
    const double logExact = std::lgamma(n + 1) - std::lgamma(x + 1) - std::lgamma(n - x + 1) +
                            x * std::log(p) + (n - x) * std::log(q);
    const double chance = binomialChance(x, n, p, q);
    ASSERT_GT(chance, 0.0);
    EXPECT_NEAR(std::log(chance), logExact, 1e-10 * std::fabs(logExact));
}

TEST(BinomialChance, TermsOfALargePoolSumToOne) {
    const double n = 32767, p = 0.5, q = 0.5;
    double sum = 0;
    for (int x = 0; x <= 32767; ++x) sum += binomialChance(x, n, p, q);
    EXPECT_NEAR(sum, 1.0, 1e-12);
}

}  // namespace
