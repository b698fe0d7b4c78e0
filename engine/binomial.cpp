/*
 * Computes one binomial term by adding logarithms and exponentiating once, so large factorials and
 * tiny powers are never formed. binomialChance settles the certain and end cases first, then
 * combines stirlingError's factorial corrections with deviance's measure of how far each count
 * lies from its expected value. The functions share no state.
 */
#include "engine/binomial.h"

#include <cmath>
#include <numbers>

namespace engine::detail {

double stirlingError(double n) {
    constexpr double s0 = 1.0 / 12, s1 = 1.0 / 360, s2 = 1.0 / 1260, s3 = 1.0 / 1680,
                     s4 = 1.0 / 1188;
    if (n <= 15.0) {
        // The series does not hold yet; n is a whole number here (a count
        // of dice), so the exact values serve, worked out once to 25 places.
        static constexpr double kExact[16] = {0.0,
                                              0.0810614667953272582196703,
                                              0.0413406959554092940938221,
                                              0.0276779256849983391487893,
                                              0.0207906721037650931115228,
                                              0.0166446911898211921631949,
                                              0.0138761288230707479987457,
                                              0.0118967099458917700950557,
                                              0.0104112652619720964974786,
                                              0.0092554621827127329177286,
                                              0.0083305634333628712564693,
                                              0.0075736754879518407949720,
                                              0.0069428401072095298656642,
                                              0.0064089941880042070684396,
                                              0.0059513701127588477356244,
                                              0.0055547335519628013710387};
        return kExact[static_cast<int>(n)];
    }
    const double nn = n * n;
    // Larger n needs fewer terms: just above 500 the first one dropped, s2 / n^5, is only about
    // 2.5e-17.
    if (n > 500) return (s0 - s1 / nn) / n;
    if (n > 80) return (s0 - (s1 - s2 / nn) / nn) / n;
    if (n > 35) return (s0 - (s1 - (s2 - s3 / nn) / nn) / nn) / n;
    return (s0 - (s1 - (s2 - (s3 - s4 / nn) / nn) / nn) / nn) / n;
}

double deviance(double x, double np) {
    // For x = 105, np = 100 the series starts at 0.12195 and its first term brings it to 0.12297.
    if (std::fabs(x - np) < 0.1 * (x + np)) {
        double v = (x - np) / (x + np);
        double s = (x - np) * v;
        double ej = 2 * x * v;
        v *= v;
        for (int j = 1; j < 1000; ++j) {
            ej *= v;
            const double s1 = s + ej / (2 * j + 1);
            // v squared is below 0.01 here, so terms shrink quickly and the sum soon stops
            // changing.
            if (s1 == s) return s1;
            s = s1;
        }
        return s;
    }
    // Needs x and np above 0; binomialChance handles x == 0 and x == n before it gets here.
    return x * std::log(x / np) + np - x;
}

double binomialChance(double x, double n, double p, double q) {
    if (p == 0) return x == 0 ? 1.0 : 0.0;
    if (q == 0) return x == n ? 1.0 : 0.0;
    if (x == 0) {
        if (n == 0) return 1.0;
        // Both forms equal n log(q); the first keeps the digits of a small p.
        return std::exp(p < 0.1 ? -deviance(n, n * q) - n * p : n * std::log(q));
    }
    if (x == n) return std::exp(q < 0.1 ? -deviance(n, n * p) - n * q : n * std::log(p));
    const double lc = stirlingError(n) - stirlingError(x) - stirlingError(n - x) -
                      deviance(x, n * p) - deviance(n - x, n * q);
    // With n = 2, x = 1, p = 0.5, lc is -0.12078 and lf is log(pi), giving 0.5.
    const double lf = std::log(2 * std::numbers::pi) + std::log(x) + std::log1p(-x / n);
    return std::exp(lc - 0.5 * lf);
}

}  // namespace engine::detail
