#include "engine/odds.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "engine/bonus_rule.h"
#include "engine/conversions.h"

namespace engine {

namespace {

using Complex = std::complex<double>;

// Die totals whose probability falls below this are not enumerated: their
// mass together is far below the accuracy the odds promise.
constexpr double kNegligible = 1e-40;
constexpr double kReportThreshold = 1e-12;
constexpr double kConvolutionError = 1e-12;

// One open-ended die of a mode: total = step x m + face, for m explosions
// and a last face in [firstFace, lastFace], with probability base^-(m+1).
struct DieShape {
    int step;
    int firstFace;
    int lastFace;
    double base;
};

DieShape shapeOf(DieMode mode) {
    return mode == DieMode::D8 ? DieShape{7, 0, 6, 8.0} : DieShape{6, 1, 5, 6.0};
}

// base^-k, the chance of k given faces in a row: exact for D8 (a power of
// two) and within an ulp for D6.
double chanceOfFaces(const DieShape& die, long long k) {
    if (die.base == 8.0) return std::ldexp(1.0, static_cast<int>(std::max(-3 * k, -2000LL)));
    return std::pow(die.base, -static_cast<double>(k));
}

// The chance of m explosions followed by one given last face.
double explosionChance(const DieShape& die, long long m) { return chanceOfFaces(die, m + 1); }

// P(total > t) for t >= 0: the totals of the same explosion count above t,
// and every total of more explosions, in one product.
double chanceAbove(const DieShape& die, long long t) {
    const long long m = t / die.step;
    const long long r = t % die.step;
    return static_cast<double>(die.lastFace + 1 - std::max<long long>(r, die.firstFace - 1)) *
           explosionChance(die, m);
}

// P(total <= t) for t >= 0, without cancellation where it is small.
double chanceAtMost(const DieShape& die, long long t) {
    const long long m = t / die.step;
    if (m == 0) {
        const long long r = t % die.step;
        return static_cast<double>(std::max<long long>(0, r - die.firstFace + 1)) / die.base;
    }
    return 1.0 - chanceAbove(die, t);
}

// log P(total <= t) for t >= 0 (-inf where it is 0), from the small side
// past the first explosion, so that its n-th power keeps its precision.
double logChanceAtMost(const DieShape& die, long long t) {
    if (t < die.step) return std::log(chanceAtMost(die, t));
    return std::log1p(-chanceAbove(die, t));
}

// P(total == t) for t >= 0.
double chanceOf(const DieShape& die, long long t) {
    const long long r = t % die.step;
    if (r < die.firstFace) return 0.0;
    return explosionChance(die, t / die.step);
}

// --- The binomial, after C. Loader, "Fast and Accurate Computation of
// Binomial Probabilities" (2000): saddle-point terms that keep full relative
// precision where a product or a difference of logarithms would not.

// log(n!) - log(sqrt(2 pi n) (n/e)^n), the error of Stirling's formula.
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
    if (n > 500) return (s0 - s1 / nn) / n;
    if (n > 80) return (s0 - (s1 - s2 / nn) / nn) / n;
    if (n > 35) return (s0 - (s1 - (s2 - s3 / nn) / nn) / nn) / n;
    return (s0 - (s1 - (s2 - (s3 - s4 / nn) / nn) / nn) / nn) / n;
}

// x log(x / np) + np - x, without the cancellation near x = np.
double deviance(double x, double np) {
    if (std::fabs(x - np) < 0.1 * (x + np)) {
        double v = (x - np) / (x + np);
        double s = (x - np) * v;
        double ej = 2 * x * v;
        v *= v;
        for (int j = 1; j < 1000; ++j) {
            ej *= v;
            const double s1 = s + ej / (2 * j + 1);
            if (s1 == s) return s1;
            s = s1;
        }
        return s;
    }
    return x * std::log(x / np) + np - x;
}

// P(X = x) for X ~ Binomial(n, p), q = 1 - p given separately so that
// neither loses precision when the other is near 1.
double binomialChance(double x, double n, double p, double q) {
    if (p == 0) return x == 0 ? 1.0 : 0.0;
    if (q == 0) return x == n ? 1.0 : 0.0;
    if (x == 0) {
        if (n == 0) return 1.0;
        return std::exp(p < 0.1 ? -deviance(n, n * q) - n * p : n * std::log(q));
    }
    if (x == n) return std::exp(q < 0.1 ? -deviance(n, n * p) - n * q : n * std::log(p));
    const double lc = stirlingError(n) - stirlingError(x) - stirlingError(n - x) -
                      deviance(x, n * p) - deviance(n - x, n * q);
    const double lf = std::log(2 * std::numbers::pi) + std::log(x) + std::log1p(-x / n);
    return std::exp(lc - 0.5 * lf);
}

// Adds a sequence of positive terms with the rounding of each addition
// carried along (Neumaier), so thousands of terms cost no precision.
class ExactSum {
  public:
    void add(double x) {
        const double t = m_sum + x;
        m_carry += std::fabs(m_sum) >= std::fabs(x) ? (m_sum - t) + x : (x - t) + m_sum;
        m_sum = t;
    }
    double value() const { return m_sum + m_carry; }

  private:
    double m_sum = 0.0;
    double m_carry = 0.0;
};

// Ends `d` after the last k whose chance is at least the report threshold.
void trimToReported(Distribution& d) {
    std::size_t last = 0;
    for (std::size_t k = 0; k < d.exactly.size(); ++k) {
        if (d.exactly[k] >= kReportThreshold) last = k;
    }
    d.exactly.resize(last + 1);
    d.atLeast.resize(last + 1);
}

// The chance that one die's total reaches `target` (and 1 - it), each
// computed directly.
std::pair<double, double> dieSuccessChance(const DieShape& die, double target) {
    const double first = std::ceil(target);  // the smallest total that succeeds
    if (!(first > die.firstFace)) return {1.0, 0.0};
    if (first > 1e6) return {0.0, 1.0};
    const auto below = static_cast<long long>(first) - 1;
    return {chanceAbove(die, below), chanceAtMost(die, below)};
}

Odds binomialOdds(const RollRequest& request, const DieShape& die) {
    Odds odds;
    const auto n = static_cast<double>(request.diceCount);
    const auto [p, q] = dieSuccessChance(die, request.targetNumber);
    const auto count = static_cast<std::size_t>(request.diceCount) + 1;
    Distribution& d = odds.successes;
    d.exactly.resize(count);
    for (std::size_t k = 0; k < count; ++k) {
        d.exactly[k] = binomialChance(static_cast<double>(k), n, p, q);
    }
    // Below the mean the chance of k or more is near 1: one minus the small
    // lower tail, summed from its smallest terms, loses nothing. Above it,
    // the upper tail summed from its far end.
    d.atLeast.resize(count);
    const auto mean = static_cast<std::size_t>(n * p);
    ExactSum lower;
    for (std::size_t k = 0; k <= mean && k < count; ++k) {
        d.atLeast[k] = 1.0 - lower.value();
        lower.add(d.exactly[k]);
    }
    ExactSum upper;
    for (std::size_t k = count; k-- > mean + 1;) {
        upper.add(d.exactly[k]);
        d.atLeast[k] = std::min(upper.value(), 1.0);
    }
    trimToReported(d);
    odds.mean = n * p;
    // A die whose total passes 32767 fails the roll: about 6^-5461, which
    // is 0 in double precision, but said as it is.
    const double dieFails = chanceAbove(die, kInt16Max);
    odds.fail = -std::expm1(n * std::log1p(-dieFails));
    if (odds.fail > 0) odds.failReason = RollError::DieTotalOverflow;
    return odds;
}

// The successes one die earns, as a sub-stochastic distribution: p[j] is
// the probability of (offset + j) successes; the dice that fail the roll
// are in `fail`, by reason.
struct DieDistribution {
    int offset = 0;
    std::vector<double> p;
    double failBonus = 0.0;    // a bonus quotient beyond 16 bits
    double failTotal = 0.0;    // a total past 32767
    double failSuccess = 0.0;  // one die's successes past 32767
};

DieDistribution oneDie(const RollRequest& request, const DieShape& shape) {
    DieDistribution die;
    std::vector<double> bySuccesses;
    double probability = 1.0 / shape.base;  // of m explosions, then one face
    for (int m = 0; probability >= kNegligible; ++m) {
        for (int face = shape.firstFace; face <= shape.lastFace; ++face) {
            const int total = shape.step * m + face;
            if (total > kInt16Max) {
                die.failTotal += probability;
                continue;
            }
            int successes = static_cast<double>(total) >= request.targetNumber ? 1 : 0;
            std::optional<int> bonus =
                detail::bonusSuccesses(total, request.targetNumber, request.overNum);
            if (!bonus) {
                die.failBonus += probability;
                continue;
            }
            successes += *bonus;
            if (successes > kInt16Max) {
                die.failSuccess += probability;
                continue;
            }
            if (static_cast<std::size_t>(successes) >= bySuccesses.size()) {
                bySuccesses.resize(static_cast<std::size_t>(successes) + 1, 0.0);
            }
            bySuccesses[static_cast<std::size_t>(successes)] += probability;
        }
        probability /= shape.base;
    }
    auto first =
        std::find_if(bySuccesses.begin(), bySuccesses.end(), [](double v) { return v > 0; });
    if (first == bySuccesses.end()) return die;
    die.offset = static_cast<int>(first - bySuccesses.begin());
    die.p.assign(first, bySuccesses.end());
    return die;
}

std::size_t nextPowerOfTwo(std::size_t n) {
    std::size_t size = 1;
    while (size < n) size <<= 1;
    return size;
}

// In-place iterative radix-2 FFT; `inverse` uses the conjugate roots and
// does not scale.
void fft(std::vector<Complex>& a, bool inverse) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Roots computed directly, not by repeated multiplication, to keep the
    // error at the level of one rounding.
    std::vector<Complex> roots(n / 2);
    const double sign = inverse ? 1.0 : -1.0;
    for (std::size_t k = 0; k < n / 2; ++k) {
        roots[k] = std::polar(
            1.0, sign * 2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n));
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::size_t stride = n / len;
        for (std::size_t i = 0; i < n; i += len) {
            for (std::size_t k = 0; k < len / 2; ++k) {
                Complex u = a[i + k];
                Complex v = a[i + k + len / 2] * roots[k * stride];
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

Complex powerOf(Complex z, long long n) {
    Complex result(1.0, 0.0);
    while (n > 0) {
        if (n & 1) result *= z;
        z *= z;
        n >>= 1;
    }
    return result;
}

// The odds with bonus successes: the pool is the n-fold convolution of one
// die's successes, as a power in the Fourier domain.
Odds convolvedOdds(const RollRequest& request, const DieShape& shape) {
    Odds odds;
    odds.absoluteError = kConvolutionError;
    const long long n = request.diceCount;
    if (request.overNum == 0) {
        odds.successes = {{0.0}, {0.0}};
        odds.fail = 1.0;
        odds.failReason = RollError::OverNumZero;
        return odds;
    }

    const DieDistribution die = oneDie(request, shape);
    const double dieFails = die.failBonus + die.failTotal + die.failSuccess;
    // The chance that some die fails, and that none does, each directly.
    const double someDieFails = -std::expm1(static_cast<double>(n) * std::log1p(-dieFails));
    const double noDieFails = std::exp(static_cast<double>(n) * std::log1p(-dieFails));

    // byCount[k]: the probability of exactly k successes with no die
    // failing, for k in 0..32767; overflow: the same for k past 32767.
    std::vector<double> byCount(static_cast<std::size_t>(kInt16Max) + 1, 0.0);
    double overflow = 0.0;
    bool nothingCountable = false;
    const long long lowest = n * die.offset;
    if (die.p.empty() || lowest > kInt16Max) {
        nothingCountable = true;
    } else {
        const long long span = static_cast<long long>(die.p.size()) - 1;
        double mass = 0, mean = 0, square = 0;
        for (std::size_t j = 0; j < die.p.size(); ++j) {
            const auto x = static_cast<double>(j);
            mass += die.p[j];
            mean += x * die.p[j];
            square += x * x * die.p[j];
        }
        mean /= mass;
        const double variance = std::max(0.0, square / mass - mean * mean);

        // The sum, less n x offset, lies in [0, n x span]. Where that is too
        // wide, keep a window around the mean: by Bernstein's bound the mass
        // beyond it is below 1e-16, so wrapping it around the circular
        // convolution cannot disturb the result.
        const long long full = n * span + 1;
        long long windowStart = 0;
        long long windowSize = full;
        const double half = 9.0 * std::sqrt(static_cast<double>(n) * variance) +
                            26.0 * static_cast<double>(span) + 8.0;
        if (static_cast<double>(full) > 2.0 * half + 1.0) {
            windowSize = static_cast<long long>(2.0 * half) + 1;
            windowStart =
                std::max(0LL, static_cast<long long>(static_cast<double>(n) * mean - half));
            windowStart = std::min(windowStart, full - windowSize);
        }
        if (lowest + windowStart > kInt16Max) {
            nothingCountable = true;
        } else {
            const std::size_t size =
                nextPowerOfTwo(static_cast<std::size_t>(std::max<long long>(windowSize, span + 1)));
            std::vector<Complex> spectrum(size);
            for (std::size_t j = 0; j < die.p.size(); ++j) spectrum[j] = die.p[j];
            fft(spectrum, false);
            for (Complex& z : spectrum) z = powerOf(z, n);
            fft(spectrum, true);
            const double scale = 1.0 / static_cast<double>(size);
            for (long long x = windowStart; x < windowStart + windowSize; ++x) {
                const long long k = lowest + x;
                const double value = spectrum[static_cast<std::size_t>(x) % size].real() * scale;
                // Rounding noise of the transform is about 1e-16.
                if (value <= 1e-17) continue;
                if (k > kInt16Max) {
                    overflow += value;
                } else {
                    byCount[static_cast<std::size_t>(k)] = value;
                }
            }
        }
    }

    if (nothingCountable) overflow = noDieFails;
    odds.fail = nothingCountable ? 1.0 : std::min(1.0, someDieFails + overflow);
    if (odds.fail > 0) {
        const double reasons[] = {n * die.failBonus, n * die.failTotal, n * die.failSuccess,
                                  overflow};
        const RollError names[] = {RollError::BonusOutOfRange, RollError::DieTotalOverflow,
                                   RollError::SuccessesOverflow, RollError::SuccessesOverflow};
        odds.failReason =
            names[std::max_element(std::begin(reasons), std::end(reasons)) - std::begin(reasons)];
    }

    double total = 0;
    double weighted = 0;
    for (std::size_t k = 0; k < byCount.size(); ++k) {
        total += byCount[k];
        weighted += static_cast<double>(k) * byCount[k];
    }
    if (total > 0) odds.mean = weighted / total;

    Distribution& d = odds.successes;
    d.exactly = byCount;
    d.atLeast.assign(byCount.size(), 0.0);
    double tail = 0;
    for (std::size_t k = byCount.size(); k-- > 0;) {
        tail += byCount[k];
        d.atLeast[k] = std::min(tail, 1.0);
    }
    trimToReported(d);
    return odds;
}

}  // namespace

OddsOutcome computeOdds(const RollRequest& request) {
    OddsOutcome outcome;
    if (request.diceCount < 0) {
        outcome.error = RollError::NegativeDiceCount;
        return outcome;
    }
    const DieShape shape = shapeOf(request.mode);
    Odds& odds = outcome.odds;
    if (request.diceCount == 0) {
        odds.successes = {{1.0}, {1.0}};
        odds.mean = 0.0;
    } else if (!request.allowSuccess) {
        odds = binomialOdds(request, shape);
    } else {
        odds = convolvedOdds(request, shape);
    }
    // Every die shows its lowest face at once, never exploding.
    odds.allLowest = chanceOfFaces(shape, request.diceCount);
    return outcome;
}

std::optional<HighestTotalOdds> computeHighestTotalOdds(const RollRequest& request) {
    if (request.diceCount < 0) return std::nullopt;
    HighestTotalOdds result;
    Distribution& d = result.highest;
    if (request.diceCount == 0) {
        d = {{1.0}, {1.0}};
        return result;
    }
    const DieShape die = shapeOf(request.mode);
    const auto n = static_cast<double>(request.diceCount);
    ExactSum mean;
    for (long long t = 0;; ++t) {
        // At least t: one minus (every die at most t - 1), directly.
        const double atLeast = t == 0 ? 1.0 : -std::expm1(n * std::log1p(-chanceAbove(die, t - 1)));
        if (t > 0) mean.add(atLeast);
        // Exactly t: (every die at most t) x (1 - (F(t-1) / F(t))^n).
        const double atMost = chanceAtMost(die, t);
        double exactly = 0.0;
        if (atMost > 0) {
            const double all = std::exp(n * logChanceAtMost(die, t));  // F(t)^n
            exactly = all * -std::expm1(n * std::log1p(-chanceOf(die, t) / atMost));
        }
        d.exactly.push_back(exactly);
        d.atLeast.push_back(atLeast);
        if (atLeast < 1e-18) break;
    }
    result.mean = mean.value();
    trimToReported(d);
    return result;
}

}  // namespace engine
