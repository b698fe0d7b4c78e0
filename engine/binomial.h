// The binomial distribution's terms with full relative precision, after
// C. Loader, "Fast and Accurate Computation of Binomial Probabilities"
// (2000): saddle-point terms that keep their precision where a product or
// a difference of logarithms would not, far tails included.
#pragma once

namespace engine::detail {

// log(n!) - log(sqrt(2 pi n) (n/e)^n), the error of Stirling's formula, for
// n >= 0; exact to double precision for the whole numbers 0..15 and by its
// asymptotic series beyond.
double stirlingError(double n);

// x log(x / np) + np - x, without the cancellation near x = np.
double deviance(double x, double np);

// P(X = x) for X ~ Binomial(n, p), with q = 1 - p given separately so that
// neither loses precision when the other is near 1. x and n whole, 0 <= x
// <= n.
double binomialChance(double x, double n, double p, double q);

}  // namespace engine::detail
