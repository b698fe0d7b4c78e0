#include "engine/odds.h"

#include <algorithm>
#include <cmath>

#include "engine/binomial.h"
#include "engine/conversions.h"
#include "engine/die_shape.h"
#include "engine/die_successes.h"
#include "engine/exact_sum.h"
#include "engine/fft.h"

namespace engine {

namespace {

using detail::binomialChance;
using detail::chanceAbove;
using detail::chanceAtMost;
using detail::chanceOf;
using detail::chanceOfFaces;
using detail::Complex;
using detail::DieShape;
using detail::dieSuccessChance;
using detail::ExactSum;
using detail::fft;
using detail::logChanceAtMost;
using detail::nextPowerOfTwo;
using detail::powerOf;
using detail::shapeOf;

constexpr double kReportThreshold = 1e-12;
constexpr double kConvolutionError = 1e-12;

// The transform's rounding noise is about 1e-16: values at or below this
// floor are noise, not chance.
constexpr double kTransformNoiseFloor = 1e-17;
// The highest total's table runs until the chance of reaching t falls
// below this, far under what is reported.
constexpr double kHighestTotalTail = 1e-18;

// Ends `d` after the last k whose chance is at least the report threshold.
void trimToReported(Distribution& d) {
    std::size_t last = 0;
    for (std::size_t k = 0; k < d.exactly.size(); ++k) {
        if (d.exactly[k] >= kReportThreshold) last = k;
    }
    d.exactly.resize(last + 1);
    d.atLeast.resize(last + 1);
}

Odds binomialOdds(const RollRequest& request, const DieShape& die) {
    Odds odds;
    const auto n = static_cast<double>(request.diceCount);
    const auto [p, q] = dieSuccessChance(die, request.targetNumber);
    const auto count = static_cast<std::size_t>(request.diceCount) + 1;
    Distribution& d = odds.successes;
    d.exactly.assign(count, 0.0);
    // The terms fall away on both sides of the mode: once one is too small
    // for a double, every one beyond it is too, and a large pool's far
    // tails (most of its 32,768 terms) need no logarithms at all.
    const auto mode =
        std::min(count - 1, static_cast<std::size_t>(std::max(0.0, std::floor((n + 1) * p))));
    for (std::size_t k = mode + 1; k-- > 0;) {
        d.exactly[k] = binomialChance(static_cast<double>(k), n, p, q);
        if (d.exactly[k] == 0.0) break;
    }
    for (std::size_t k = mode + 1; k < count; ++k) {
        d.exactly[k] = binomialChance(static_cast<double>(k), n, p, q);
        if (d.exactly[k] == 0.0) break;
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

// The odds with bonus successes: the pool is the n-fold convolution of one
// die's successes, as a power in the Fourier domain.
Odds convolvedOdds(const RollRequest& request) {
    Odds odds;
    odds.absoluteError = kConvolutionError;
    const long long n = request.diceCount;
    if (request.overNum == 0) {
        odds.successes = {{0.0}, {0.0}};
        odds.fail = 1.0;
        odds.failReason = RollError::OverNumZero;
        return odds;
    }

    const detail::DieSuccesses die = detail::dieSuccesses(request);
    const double dieFails = die.fails();
    // The chance that some die fails, and that none does, each directly.
    const double someDieFails = -std::expm1(static_cast<double>(n) * std::log1p(-dieFails));
    const double noDieFails = std::exp(static_cast<double>(n) * std::log1p(-dieFails));

    // byCount[k]: the probability of exactly k successes with no die
    // failing, for k in 0..32767 as far as any can be; overflow: the same
    // for k past 32767. Sized to what the window reaches, so that a small
    // pool costs no more than its own range.
    std::vector<double> byCount;
    double overflow = 0.0;
    bool nothingCountable = false;
    const long long lowest = n * die.offset;
    if (die.p.empty() || lowest > kInt16Max) {
        nothingCountable = true;
    } else {
        const long long span = static_cast<long long>(die.p.size()) - 1;
        // All but 1e-16 of the sum lies in the window, so wrapping the rest
        // around the circular convolution cannot disturb the result.
        const detail::SumWindow window = detail::sumWindow(die, n);
        const long long windowStart = window.start;
        const long long windowSize = window.size;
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
            byCount.assign(static_cast<std::size_t>(std::min<long long>(
                               kInt16Max + 1LL, lowest + windowStart + windowSize)),
                           0.0);
            for (long long x = windowStart; x < windowStart + windowSize; ++x) {
                const long long k = lowest + x;
                const double value = spectrum[static_cast<std::size_t>(x) % size].real() * scale;
                if (value <= kTransformNoiseFloor) continue;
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

    if (byCount.empty()) byCount.push_back(0.0);
    Distribution& d = odds.successes;
    d.atLeast.assign(byCount.size(), 0.0);
    double tail = 0;
    for (std::size_t k = byCount.size(); k-- > 0;) {
        tail += byCount[k];
        d.atLeast[k] = std::min(tail, 1.0);
    }
    d.exactly = std::move(byCount);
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
        odds = convolvedOdds(request);
    }
    // Every die shows its lowest face at once, never exploding.
    odds.allLowest = chanceOfFaces(shape, request.diceCount);
    return outcome;
}

bool certainAtLeast(const RollRequest& request, bool openTest, long long k) {
    if (request.diceCount < 0) return false;
    if (k <= 0) return true;
    if (request.diceCount == 0) return false;
    if (openTest) return k <= shapeOf(request.mode).firstFace;
    // The fewest successes one die earns among the totals that do not fail
    // it: where it lists them from, past any count that has no chance.
    const detail::DieSuccesses die = detail::dieSuccesses(request);
    long long fewest = die.offset;
    for (double p : die.p) {
        if (p > 0.0) break;
        ++fewest;
    }
    return static_cast<long long>(request.diceCount) * fewest >= k;
}

bool certainExactly(const RollRequest& request, bool openTest, long long k) {
    if (request.diceCount < 0) return false;
    if (request.diceCount == 0) return k == 0;
    if (openTest || request.allowSuccess) return false;
    const auto [succeeds, fails] =
        detail::dieSuccessChance(shapeOf(request.mode), request.targetNumber);
    return (fails == 0.0 && k == request.diceCount) || (succeeds == 0.0 && k == 0);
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
        const double atLeast = detail::chanceHighestAtLeast(die, request.diceCount, t);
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
        if (atLeast < kHighestTotalTail) break;
    }
    result.mean = mean.value();
    trimToReported(d);
    return result;
}

}  // namespace engine
