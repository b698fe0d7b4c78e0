#include "engine/planner.h"

#include <algorithm>
#include <cmath>

#include "engine/conversions.h"
#include "engine/die_shape.h"
#include "engine/die_successes.h"
#include "engine/exact_sum.h"
#include "engine/fft.h"
#include "engine/odds.h"

namespace engine {

namespace {

using Truncated = std::vector<double>;  // chances of 0..k-1 successes

// How far a truncated distribution reaches: one past its last non-zero.
std::size_t reach(const Truncated& t) {
    std::size_t n = t.size();
    while (n > 0 && t[n - 1] == 0.0) --n;
    return n;
}

// x * y, kept to the first x.size() values (both the same length). Every
// value past the cut only ever adds to counts past it. Directly, as sums of
// positive terms, unless both reach far enough that the transform's
// 6 n log n is much cheaper.
Truncated product(const Truncated& x, const Truncated& y) {
    const std::size_t k = x.size();
    Truncated z(k, 0.0);
    const std::size_t rx = reach(x);
    const std::size_t ry = reach(y);
    const double direct = static_cast<double>(rx) * static_cast<double>(ry);
    const double transform =
        20.0 * static_cast<double>(k) * std::log2(2.0 * static_cast<double>(k));
    if (direct <= transform) {
        for (std::size_t i = 0; i < rx; ++i) {
            if (x[i] == 0.0) continue;
            const std::size_t last = std::min(ry, k - i);
            for (std::size_t j = 0; j < last; ++j) z[i + j] += x[i] * y[j];
        }
        return z;
    }
    // Long enough that nothing wraps round: the product reaches rx + ry - 1.
    const std::size_t size = detail::nextPowerOfTwo(rx + ry - 1);
    std::vector<detail::Complex> a(size), b(size);
    std::copy(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(rx), a.begin());
    std::copy(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(ry), b.begin());
    detail::fft(a, false);
    detail::fft(b, false);
    for (std::size_t i = 0; i < size; ++i) a[i] *= b[i];
    detail::fft(a, true);
    for (std::size_t i = 0; i < std::min(k, size); ++i) {
        z[i] = std::max(0.0, a[i].real() / static_cast<double>(size));
    }
    return z;
}

double massOf(const Truncated& t) {
    detail::ExactSum sum;
    for (double v : t) sum.add(v);
    return sum.value();
}

// One die's successes, given that it does not fail the roll, cut at k.
struct DieCut {
    detail::DieSuccesses successes;
    Truncated die;       // chances of 0..k-1 successes
    double fails = 0.0;  // the chance that the die fails the roll

    // Whether the count of n dice can pass 32767 (and fail the roll) by
    // more than the odds' own noise.
    bool mayPassTheTop(long long n) const {
        const detail::SumWindow window = detail::sumWindow(successes, n);
        return n * successes.offset + window.start + window.size - 1 > kInt16Max;
    }
};

DieCut cutDie(const RollRequest& request, int k) {
    DieCut cut;
    cut.successes = detail::dieSuccesses(request);
    const detail::DieSuccesses& successes = cut.successes;
    cut.fails = successes.fails();
    cut.die.assign(static_cast<std::size_t>(k), 0.0);
    const double keeps = 1.0 - cut.fails;
    if (!(keeps > 0.0)) return cut;
    for (std::size_t j = 0; j < successes.p.size(); ++j) {
        const std::size_t s = static_cast<std::size_t>(successes.offset) + j;
        if (s < cut.die.size()) cut.die[s] = successes.p[j] / keeps;
    }
    return cut;
}

// The chance of a highest total of at least t from n dice: one die's
// chance of at most t - 1, to the n-th power, taken from one.
double highestAtLeast(DieMode mode, int t, long long n) {
    if (t <= 0) return 1.0;
    const detail::DieShape die = detail::shapeOf(mode);
    return -std::expm1(static_cast<double>(n) * std::log1p(-detail::chanceAbove(die, t - 1)));
}

// The chance of k or more successes in `odds`; past the listed counts it
// is below what the odds report.
double atLeastOf(const Odds& odds, int k) {
    const std::vector<double>& tail = odds.successes.atLeast;
    const auto at = static_cast<std::size_t>(std::max(0, k));
    return at < tail.size() ? tail[at] : 0.0;
}

FewestDice fewestForHighest(const PlanGoal& goal) {
    FewestDice answer;
    // Bonus successes worth no points fail every roll of a die or more.
    if (goal.allowSuccess && goal.overNum == 0) return answer;
    const double certain = highestAtLeast(goal.mode, goal.atLeast, kMostDice);
    if (certain < goal.chance) return answer;
    // 1 - F^n >= p once n >= log(1 - p) / log F; the estimate, then the
    // exact chances around it.
    const double below = 1.0 - highestAtLeast(goal.mode, goal.atLeast, 1);
    long long n = 1;
    if (below > 0.0 && below < 1.0) {
        n = std::clamp<long long>(
            static_cast<long long>(std::ceil(std::log1p(-goal.chance) / std::log(below))), 1,
            kMostDice);
    }
    while (n > 1 && highestAtLeast(goal.mode, goal.atLeast, n - 1) >= goal.chance) --n;
    while (n < kMostDice && highestAtLeast(goal.mode, goal.atLeast, n) < goal.chance) ++n;
    answer.dice = static_cast<int>(n);
    answer.chance = highestAtLeast(goal.mode, goal.atLeast, n);
    return answer;
}

}  // namespace

double chanceOfAtLeast(const RollRequest& request, bool openTest, int atLeast) {
    if (openTest) return highestAtLeast(request.mode, atLeast, request.diceCount);
    const OddsOutcome outcome = computeOdds(request);
    return outcome.ok() ? atLeastOf(outcome.odds, atLeast) : 0.0;
}

std::vector<double> chancesByDice(const RollRequest& base, bool openTest, int atLeast,
                                  int maxDice) {
    std::vector<double> chances;
    chances.reserve(static_cast<std::size_t>(std::max(0, maxDice)));
    if (openTest) {
        for (int n = 1; n <= maxDice; ++n) chances.push_back(highestAtLeast(base.mode, atLeast, n));
        return chances;
    }
    const int k = std::max(1, atLeast);
    const DieCut cut = cutDie(base, k);
    Truncated pool(static_cast<std::size_t>(k), 0.0);
    pool[0] = 1.0;  // no dice: no successes
    for (int n = 1; n <= maxDice; ++n) {
        pool = product(pool, cut.die);
        if (cut.mayPassTheTop(n)) {
            // The count may pass 32767 and fail the roll: the whole odds.
            RollRequest request = base;
            request.diceCount = static_cast<std::int16_t>(n);
            chances.push_back(chanceOfAtLeast(request, false, k));
            continue;
        }
        // Out of reach is none at all, not the last bit of one minus a sum
        // whose terms were rounded apart.
        if (static_cast<long long>(n) * cut.successes.most() < k) {
            chances.push_back(0.0);
            continue;
        }
        const double countable = std::pow(1.0 - cut.fails, n);
        chances.push_back(std::max(0.0, countable * (1.0 - massOf(pool))));
    }
    return chances;
}

FewestDice fewestDice(const PlanGoal& goal) {
    if (goal.openTest) return fewestForHighest(goal);
    FewestDice answer;
    const RollRequest base{.diceCount = 1,
                           .targetNumber = goal.targetNumber,
                           .mode = goal.mode,
                           .allowSuccess = goal.allowSuccess,
                           .overNum = goal.overNum};
    const int k = std::max(1, goal.atLeast);
    const DieCut cut = cutDie(base, k);
    if (!(cut.fails < 1.0)) return answer;

    // G(n), the chance of at least k given that no die fails, only grows
    // with n: find the largest n with G(n) < p by doubling powers of the
    // die, from the largest down.
    constexpr int kSteps = 15;  // 2^15 - 1 = 32767
    std::vector<Truncated> powers{cut.die};
    for (int j = 1; j < kSteps; ++j) powers.push_back(product(powers.back(), powers.back()));
    Truncated below(static_cast<std::size_t>(k), 0.0);
    below[0] = 1.0;
    long long missed = 0;  // G(missed) < p
    for (int j = kSteps - 1; j >= 0; --j) {
        const long long step = 1LL << j;
        if (missed + step > kMostDice) continue;
        Truncated candidate = product(below, powers[static_cast<std::size_t>(j)]);
        if (1.0 - massOf(candidate) < goal.chance) {
            below = std::move(candidate);
            missed += step;
        }
    }

    // From there up, the chance itself. Without failing dice and without a
    // count past 32767 it is G, and the first n is the answer; otherwise it
    // may still miss, and the search goes on while the chance of a roll
    // that can be counted at all could still reach p.
    Truncated pool = below;
    for (long long n = missed + 1; n <= kMostDice; ++n) {
        double chance = 0.0;
        double countable = 0.0;
        // Once the count can pass 32767 it can for every larger pool too:
        // from there on the whole odds tell the chance.
        if (cut.mayPassTheTop(n)) {
            RollRequest request = base;
            request.diceCount = static_cast<std::int16_t>(n);
            const OddsOutcome outcome = computeOdds(request);
            countable = 1.0 - outcome.odds.fail;
            chance = atLeastOf(outcome.odds, k);
        } else {
            pool = product(pool, cut.die);
            countable = std::pow(1.0 - cut.fails, static_cast<double>(n));
            chance = countable * (1.0 - massOf(pool));
        }
        if (chance >= goal.chance) {
            // Said as the odds say it, to the digits they know.
            RollRequest request = base;
            request.diceCount = static_cast<std::int16_t>(n);
            const OddsOutcome outcome = computeOdds(request);
            answer.dice = static_cast<int>(n);
            answer.chance = atLeastOf(outcome.odds, k);
            answer.exact = outcome.odds.absoluteError == 0;
            return answer;
        }
        // Fewer countable rolls than p: no larger pool can reach it either.
        if (countable < goal.chance) return answer;
    }
    return answer;
}

}  // namespace engine
