#include "engine/planner.h"

#include <algorithm>
#include <cmath>

#include "engine/conversions.h"
#include "engine/die_shape.h"
#include "engine/die_successes.h"
#include "engine/exact_sum.h"
#include "engine/fft.h"
#include "engine/odds.h"
#include "engine/pool_sums.h"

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
    // Whether n dice can earn k successes at all.
    bool inReach(long long n, int k) const { return n * successes.most() >= k; }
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

// The distribution of n dice cut at k, as powers of one die by squaring.
Truncated powerOfDie(const Truncated& die, long long n) {
    Truncated pool(die.size(), 0.0);
    pool[0] = 1.0;
    Truncated square = die;
    for (; n > 0; n >>= 1) {
        if (n & 1) pool = product(pool, square);
        if (n > 1) square = product(square, square);
    }
    return pool;
}

// Up to this many successes, a pool cut at k is carried from one dice count
// to the next in a few multiplications each; past it, each count's chance
// is taken on its own from the sums' transform.
constexpr int kLongestCut = 64;

// A chance the sums' transform gives lies within about 1e-12 of the odds'
// own: within this of the goal, the odds decide.
constexpr double kNearTheGoal = 1e-9;

// The goal's chance for pools of consecutive sizes, a block at a time: the
// chance of at least k and at most 32767 successes with no die failing,
// and the chance of a roll that can be counted at all, which bounds it for
// every larger pool. A pool cut at k is carried from one block to the next
// when k is small and no count can pass 32767; otherwise the sums'
// transform gives each pool.
class GoalChances {
  public:
    struct Chance {
        double goal = 0.0;
        double countable = 0.0;
    };

    GoalChances(const RollRequest& base, int k)
        : m_k(k), m_cut(cutDie(base, k)), m_sums(m_cut.successes) {}

    const DieCut& cut() const { return m_cut; }
    detail::PoolSums& sums() { return m_sums; }

    std::vector<Chance> block(long long first, long long last) {
        std::vector<Chance> chances;
        chances.reserve(static_cast<std::size_t>(last - first + 1));
        auto fromSums = [&](long long from) {
            for (const auto& split : m_sums.split(from, last, m_k, kInt16Max)) {
                chances.push_back({.goal = split.inRange(), .countable = split.upToHigh});
            }
        };
        if (m_k > kLongestCut) {
            // Pools that cannot earn k at all have no chance, and no sums.
            long long from = first;
            for (; from <= last && !m_cut.inReach(from, m_k); ++from) {
                chances.push_back({.goal = 0.0, .countable = m_sums.total(from)});
            }
            if (from <= last) fromSums(from);
            return chances;
        }
        if (m_poolDice != first - 1) {
            m_pool = powerOfDie(m_cut.die, first - 1);
            m_poolDice = first - 1;
        }
        for (long long n = first; n <= last; ++n) {
            // Once the count can pass 32767 (and fail the roll) it can for
            // every larger pool too: the rest of the block from the sums.
            if (m_cut.mayPassTheTop(n)) {
                fromSums(n);
                m_poolDice = -1;
                break;
            }
            m_pool = product(m_pool, m_cut.die);
            m_poolDice = n;
            const double countable = std::pow(1.0 - m_cut.fails, static_cast<double>(n));
            // Out of reach is none at all, not the last bit of one minus a
            // sum whose terms were rounded apart.
            const double goal =
                m_cut.inReach(n, m_k) ? std::max(0.0, countable * (1.0 - massOf(m_pool))) : 0.0;
            chances.push_back({.goal = goal, .countable = countable});
        }
        return chances;
    }

  private:
    int m_k;
    DieCut m_cut;
    detail::PoolSums m_sums;
    Truncated m_pool;
    long long m_poolDice = -1;  // the dice m_pool is the sum of
};

// The chance of a highest total of at least t from n dice.
double highestAtLeast(DieMode mode, int t, long long n) {
    return detail::chanceHighestAtLeast(detail::shapeOf(mode), n, t);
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
    if (openTest) {
        if (request.allowSuccess && request.overNum == 0 && request.diceCount > 0) return 0.0;
        return highestAtLeast(request.mode, atLeast, request.diceCount);
    }
    const OddsOutcome outcome = computeOdds(request);
    return outcome.ok() ? atLeastOf(outcome.odds, atLeast) : 0.0;
}

std::vector<double> chancesByDice(const RollRequest& base, bool openTest, int atLeast,
                                  int firstDice, int lastDice) {
    std::vector<double> chances;
    firstDice = std::max(1, firstDice);
    if (lastDice < firstDice) return chances;
    chances.reserve(static_cast<std::size_t>(lastDice) - static_cast<std::size_t>(firstDice) + 1);
    if (openTest) {
        // Bonus successes worth no points fail every roll: no pool counts.
        const bool noneCounts = base.allowSuccess && base.overNum == 0;
        for (int n = firstDice; n <= lastDice; ++n) {
            chances.push_back(noneCounts ? 0.0 : highestAtLeast(base.mode, atLeast, n));
        }
        return chances;
    }
    GoalChances goal(base, std::max(1, atLeast));
    for (const auto& chance : goal.block(firstDice, lastDice)) chances.push_back(chance.goal);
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
    GoalChances chances(base, k);
    const DieCut& cut = chances.cut();
    if (!(cut.fails < 1.0)) return answer;
    detail::PoolSums& sums = chances.sums();
    const double p = goal.chance;
    const double near = std::min(kNearTheGoal, p / 2);

    // The largest count up to `limit` below which a test holds for every
    // count, by halving steps from the largest down (2^15 - 1 = 32767).
    auto lastWhere = [](long long limit, const auto& holds) {
        long long last = 0;
        for (long long step = 1LL << 14; step > 0; step /= 2) {
            if (last + step <= limit && holds(last + step)) last += step;
        }
        return last;
    };
    // No pool whose dice all keep from failing less often than p can reach
    // it: the counts to search end where that chance falls below p.
    const long long most =
        lastWhere(kMostDice, [&](long long n) { return sums.noneFails(n) >= p - near; });
    if (most == 0) return answer;

    // G(n), the chance of at least k given that no die fails, only grows
    // with n: the largest n that surely misses p bounds the search from
    // below. For a small k, from powers of the die cut at k, doubled; for a
    // large one, from the sums' transform.
    long long missed = 0;
    if (k <= kLongestCut) {
        std::vector<Truncated> powers{cut.die};
        for (int j = 1; j < 15; ++j) powers.push_back(product(powers.back(), powers.back()));
        Truncated below(static_cast<std::size_t>(k), 0.0);
        below[0] = 1.0;
        for (int j = 14; j >= 0; --j) {
            const long long step = 1LL << j;
            if (missed + step > most) continue;
            Truncated candidate = product(below, powers[static_cast<std::size_t>(j)]);
            if (1.0 - massOf(candidate) < p - near) {
                below = std::move(candidate);
                missed += step;
            }
        }
    } else {
        missed = lastWhere(most, [&](long long n) {
            if (!cut.inReach(n, k)) return true;
            const double all = sums.total(n);
            return !(all > 0.0) || 1.0 - sums.atMost(n, k - 1) / all < p - near;
        });
    }

    // From there up, the chance itself: at least k, at most 32767, and no
    // die failing. Without failing dice and counts past 32767 the first
    // pool is the answer; otherwise the chance may rise and fall, and the
    // search goes on while the rolls that can be counted at all could
    // still reach p.
    constexpr long long kBlock = 64;
    for (long long from = missed + 1; from <= most; from += kBlock) {
        const long long to = std::min(most, from + kBlock - 1);
        const auto block = chances.block(from, to);
        for (long long n = from; n <= to; ++n) {
            const auto& chance = block[static_cast<std::size_t>(n - from)];
            RollRequest request = base;
            request.diceCount = static_cast<std::int16_t>(n);
            bool meets = chance.goal >= p + near;
            if (!meets && chance.goal > p - near) {
                meets = atLeastOf(computeOdds(request).odds, k) >= p;
            }
            if (meets) {
                // Said as the odds say it, to the digits they know.
                const OddsOutcome outcome = computeOdds(request);
                answer.dice = static_cast<int>(n);
                answer.chance = atLeastOf(outcome.odds, k);
                answer.exact = outcome.odds.absoluteError == 0;
                return answer;
            }
            // Fewer countable rolls than p: no larger pool can reach it
            // either.
            if (chance.countable < p - near) return answer;
        }
    }
    return answer;
}

}  // namespace engine
