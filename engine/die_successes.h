// The successes one die earns, as a distribution: what the odds of a pool
// convolve, and what the planner raises to powers.
#pragma once

#include <vector>

#include "engine/roll.h"

namespace engine::detail {

// p[j] is the chance of (offset + j) successes from one die; the chances
// that the die fails the roll are apart, by reason. Totals whose chance is
// below 1e-40 are left out: together they are far below any accuracy the
// odds promise.
struct DieSuccesses {
    int offset = 0;
    std::vector<double> p;
    double failBonus = 0.0;    // a bonus quotient beyond 16 bits
    double failTotal = 0.0;    // a total past 32767
    double failSuccess = 0.0;  // one die's successes past 32767
    double fails() const { return failBonus + failTotal + failSuccess; }
    // The most successes one die can earn (past the left-out totals).
    int most() const { return offset + static_cast<int>(p.size()) - 1; }
};

// Every total one die of `mode` shows with a chance of at least 1e-40, in
// rising order, with that chance: the totals the odds are built from.
struct TotalChance {
    int total = 0;
    double chance = 0.0;
};
std::vector<TotalChance> dieTotals(DieMode mode);

// What one die showing `total` earns with bonus successes on (OverNum not
// 0), exactly as evaluateRoll counts it: its successes, or why it fails the
// roll (a total past 32767, a bonus quotient beyond 16 bits, or one die's
// successes past 32767).
struct TotalSuccesses {
    int successes = 0;
    RollError fail = RollError::None;
};
TotalSuccesses successesOfTotal(const RollRequest& request, int total);

// Where the sum of n such dice lies, all but 1e-16 of it: the counts
// n x offset + start to n x offset + start + size - 1.
struct SumWindow {
    long long start = 0;
    long long size = 1;
};
SumWindow sumWindow(const DieSuccesses& die, long long n);

// Without bonus successes, 0 or 1 success with the exact chance of each;
// with them, every total enumerated and counted as evaluateRoll counts it.
// A request with bonus successes and OverNum 0 fails every die.
DieSuccesses dieSuccesses(const RollRequest& request);

}  // namespace engine::detail
