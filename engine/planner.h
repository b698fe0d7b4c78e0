// Planning a pool the other way round: how many dice a goal needs (the
// fewest dice whose chance of at least k successes, or of a highest total
// of at least k with Open Test, reaches p), and the chance of at least k for
// every pool of 1 to N dice at once. Exact, as the odds are: no sampling.
//
// With bonus successes a die earns 0 or more successes, so without a die
// that fails the roll and without the count passing 32767 the chance only
// grows with the dice; the search then bisects over the dice count on the
// chance conditional on no die failing, which grows always, and scans
// upward from there only where failing dice or a count past 32767 can make
// the chance fall. The sums are powers of one die's distribution, cut at k:
// only the chance of fewer than k successes is needed, so a count of up to
// 32,767 dice costs some thirty products of k numbers.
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
    std::int16_t overNum = 6;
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
// highest total) for pools of 1, 2, ..., maxDice dice of `base` (whose dice
// count is not used), the rolls that cannot be counted taken as missing the
// goal: element n - 1 is the pool of n dice, as computeOdds counts it.
std::vector<double> chancesByDice(const RollRequest& base, bool openTest, int atLeast, int maxDice);

// The chance one pool meets the goal, as the odds window shows it.
double chanceOfAtLeast(const RollRequest& request, bool openTest, int atLeast);

}  // namespace engine
