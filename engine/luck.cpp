#include "engine/luck.h"

#include <algorithm>
#include <cmath>

#include "engine/counted_highest.h"
#include "engine/exact_sum.h"
#include "engine/odds.h"

namespace engine {

std::optional<PoolLuck> PoolLuck::of(const RollRequest& request, bool openTest) {
    if (request.diceCount < 0) return std::nullopt;
    const Distribution d =
        openTest ? countedHighestTotal(request) : computeOdds(request).odds.successes;
    // The countable rolls' mass: every roll that does not fail.
    const double mass = d.atLeast.empty() ? 0.0 : d.atLeast[0];
    if (!(mass > 0.0)) return std::nullopt;
    PoolLuck pool;
    pool.m_openTest = openTest;
    pool.m_exactly = d.exactly;
    pool.m_atLeast = d.atLeast;
    pool.m_mass = mass;
    detail::ExactSum cubes;
    for (double chance : d.exactly) {
        const double p = chance / mass;
        cubes.add(p * p * p);
    }
    pool.m_variance = std::max(0.0, (1.0 - cubes.value()) / 12.0);
    return pool;
}

RollLuck PoolLuck::luckOf(const RollResult& result) const {
    const int counted = m_openTest ? result.highest : result.successes;
    const auto x = static_cast<std::size_t>(std::max(0, counted));
    // P(X >= x) from the distribution's own tail sums, which keep their
    // precision far out; past the listed k the chance is below 1e-12.
    const double atLeast = x < m_atLeast.size() ? m_atLeast[x] : 0.0;
    const double exactly = x < m_exactly.size() ? m_exactly[x] : 0.0;
    return {.luck = std::clamp((m_mass - atLeast + 0.5 * exactly) / m_mass, 0.0, 1.0),
            .variance = m_variance};
}

SessionLuck sessionLuck(std::span<const RollLuck> rolls) {
    SessionLuck session;
    session.rolls = static_cast<int>(rolls.size());
    if (rolls.empty()) return session;
    detail::ExactSum lucks;
    detail::ExactSum variances;
    for (const RollLuck& roll : rolls) {
        lucks.add(roll.luck);
        variances.add(roll.variance);
    }
    const auto n = static_cast<double>(rolls.size());
    session.meanLuck = lucks.value() / n;
    if (session.rolls < kSessionRollsToTell) return session;
    const double spread = std::sqrt(variances.value()) / n;
    if (!(spread > 0.0)) {
        // Every roll was certain: the session could not have come out
        // otherwise.
        session.asLowOrLower = 1.0;
        return session;
    }
    const double z = (session.meanLuck - 0.5) / spread;
    session.asLowOrLower = 0.5 * std::erfc(-z / std::sqrt(2.0));
    return session;
}

}  // namespace engine
