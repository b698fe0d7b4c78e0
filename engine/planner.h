// Planning a pool the other way round: how many dice a goal needs (the
// fewest dice whose chance of at least k successes, or of a highest total
// of at least k with Open Test, reaches p), and the chance of at least k for
// any block of pools of consecutive sizes. Exact, as the odds are: no
// sampling.
//
// With bonus successes a die earns 0 or more successes, so given that no
// die fails the roll the chance of at least k only grows with the dice; the
// search halves its way to the largest pool that surely misses p on that
// chance, and scans upward from there only while failing dice or a count
// past 32767 can keep the chance itself below p. Every chance of a pool
// comes from the sums' transform (pool_sums.h), a few hundred terms even
// for 32,767 dice; within 1e-9 of p, the odds themselves decide, so that
// the answer is the one a scan of the odds would give.
#pragma once

#include <optional>
#include <vector>

#include "engine/roll.h"

namespace engine {

// The largest pool the planner looks at.
inline constexpr int kMostDice = 32767;

struct PlanGoal {
    double targetNumber = 4;
    DieMode mode = DieMode::D6;
    bool allowSuccess = false;
    std::int16_t overNum = kDefaultOverNum;
    bool openTest = false;  // the goal is a highest total, not successes
    int atLeast = 1;        // k >= 1
    double chance = 0.9;    // p, in (0, 1)
};

struct FewestDice {
    std::optional<int> dice;  // empty: no pool up to 32,767 dice reaches p
    double chance = 0.0;      // that pool's chance, as computeOdds gives it
    // Whether that chance is a closed form (exact to double precision), or
    // a convolution (about 1e-12).
    bool exact = true;
};

// The smallest dice count in 1..32,767 whose chance meets the goal.
FewestDice fewestDice(const PlanGoal& goal);

// The chance of at least `atLeast` (successes, or with `openTest` the
// highest total) for pools of firstDice, firstDice + 1, ..., lastDice dice
// of `base` (whose dice count is not used), the rolls that cannot be
// counted taken as missing the goal: element i is the pool of firstDice + i
// dice, as computeOdds counts it (to about 1e-12 where a count can pass
// 32767 or k is large). Requires 1 <= firstDice; empty when lastDice <
// firstDice. A block of rows anywhere up to 32,767 dice costs about as much
// as one near the top.
std::vector<double> chancesByDice(const RollRequest& base, bool openTest, int atLeast,
                                  int firstDice, int lastDice);

// The chance one pool meets the goal, as the odds window shows it.
double chanceOfAtLeast(const RollRequest& request, bool openTest, int atLeast);

}  // namespace engine
