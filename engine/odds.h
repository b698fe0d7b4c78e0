// Exact odds of a roll, computed from the open-ended die rather than
// sampled: the number of successes, the highest total (what Open Test
// reads), the chance that the roll cannot be counted and the chance that
// every face is the lowest face of its mode.
#pragma once

#include <optional>
#include <vector>

#include "engine/roll.h"

namespace engine {

// A distribution over k = 0, 1, 2, ...: exactly[k] is the chance of k,
// atLeast[k] the chance of k or more. Both stop after the largest k whose
// chance is at least 1e-12 (at least one entry); the rolls that cannot be
// counted are in neither.
struct Distribution {
    std::vector<double> exactly;
    std::vector<double> atLeast;
};

struct Odds {
    // The number of successes.
    Distribution successes;
    // The chance that evaluateRoll fails, computed directly (never as one
    // minus the rest), and the failure that accounts for most of it
    // (RollError::None when it is 0).
    double fail = 0.0;
    RollError failReason = RollError::None;
    // The expected successes of the rolls that do not fail; empty when
    // every roll fails.
    std::optional<double> mean;
    // The chance that every face rolled is the lowest face of the mode
    // (1 for no dice).
    double allLowest = 0.0;
    // A bound on the absolute error of every chance above: 0 where they are
    // exact to double precision (the closed forms), else about 1e-12.
    double absoluteError = 0.0;
};

struct OddsOutcome {
    RollError error = RollError::None;  // only NegativeDiceCount
    Odds odds;
    bool ok() const { return error == RollError::None; }
};

// The odds of `request`'s successes. Each die's total is 6m + f (f in
// 1..5) with probability 6^-(m+1) in D6 mode, and 7m + f (f in 0..6) with
// probability 8^-(m+1) in D8 mode, and earns its successes exactly as
// evaluateRoll counts them. Without bonus successes the count is binomial
// and computed in closed form to full double precision, relative as well
// as absolute, far tails included. With them, the pool is the n-fold
// convolution of one die's distribution, taken as a power in the Fourier
// domain over a window that holds all but 1e-16 of the mass; accurate to
// about 1e-12 absolute. Milliseconds for 32,767 dice.
OddsOutcome computeOdds(const RollRequest& request);

// Whether every roll of `request` that can be counted reaches at least k:
// k successes where every die earns at least k / n even at its lowest face
// (the fewest a die can earn, times the dice), or with `openTest` a highest
// total of k where every face reaches it. A chance of such an event is 1
// among the rolls that can be counted; any other may round to 1 in a double
// and still not be certain. False for a negative dice count.
bool certainAtLeast(const RollRequest& request, bool openTest, long long k);
// Whether every roll that can be counted has exactly k: no dice and k 0, or
// without bonus successes every die succeeding (k the dice) or none able to
// (k 0). Exploding dice leave every other count and highest total open.
bool certainExactly(const RollRequest& request, bool openTest, long long k);

struct HighestTotalOdds {
    Distribution highest;
    double mean = 0.0;  // the expected highest total
};

// The distribution of the highest total of `request`'s dice (0 for no
// dice), over every roll whether it can be counted or not: the chance that
// the highest total is at most t is that of one die, to the power n, exact
// for every t. Empty for a negative dice count.
std::optional<HighestTotalOdds> computeHighestTotalOdds(const RollRequest& request);

}  // namespace engine
