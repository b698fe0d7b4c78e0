// How lucky a roll was, exactly, from the distribution of its own pool:
// the mid-percentile P(X < x) + P(X = x) / 2 of what it counted (the
// successes; the highest total with Open Test) among the rolls of the same
// pool and settings that can be counted. 0.5 is an ordinary roll, 0.05 a
// roll worse than 95 in 100. And how unusual a whole session is: under fair
// dice each roll's mid-percentile has mean 1/2 and variance
// (1 - sum of p_k^3) / 12 over its own distribution p, so a session's mean
// is compared with those exact moments.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/roll.h"

namespace engine {

struct RollLuck {
    double luck = 0.5;      // the mid-percentile, 0..1
    double variance = 0.0;  // of the mid-percentile over the pool's distribution
};

// The distribution a pool's rolls are judged against, worked out once for
// any number of its rolls.
class PoolLuck {
  public:
    // Empty when the request can never be counted (a negative dice count,
    // every roll failing). With Open Test the highest total's distribution
    // is taken, like the successes', over the rolls that can be counted
    // (countedHighestTotal).
    static std::optional<PoolLuck> of(const RollRequest& request, bool openTest);

    // The luck of `result`, a roll of this pool.
    RollLuck luckOf(const RollResult& result) const;

  private:
    PoolLuck() = default;
    bool m_openTest = false;
    std::vector<double> m_exactly;
    std::vector<double> m_atLeast;
    double m_mass = 0.0;
    double m_variance = 0.0;
};

// Below this many rolls a session's luck is not judged.
inline constexpr int kSessionRollsToTell = 10;

struct SessionLuck {
    int rolls = 0;
    double meanLuck = 0.5;
    // The chance that a session of the same pools comes out as low or
    // lower, by the normal approximation of the mean with the rolls' exact
    // moments; empty below kSessionRollsToTell rolls.
    std::optional<double> asLowOrLower;
};

SessionLuck sessionLuck(std::span<const RollLuck> rolls);

}  // namespace engine
