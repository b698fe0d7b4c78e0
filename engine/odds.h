// Exact odds of a roll: the probability of each success count, computed
// from the open-ended die rather than sampled.
#pragma once

#include <optional>
#include <vector>

#include "engine/roll.h"

namespace engine {

struct Odds {
    // exactly[k]: the probability that the roll succeeds with k successes,
    // for k from 0 up to the largest k whose probability is at least 1e-12
    // (at least one entry). atLeast[k]: the probability of k or more.
    std::vector<double> exactly;
    std::vector<double> atLeast;
    // The probability that evaluateRoll fails (a die total or the successes
    // past 32767, a bonus quotient beyond 16 bits, OverNum 0 with bonus on).
    double fail = 0.0;
    // The expected successes of the rolls that do not fail; empty when
    // every roll fails.
    std::optional<double> mean;
};

struct OddsOutcome {
    RollError error = RollError::None;  // only NegativeDiceCount
    Odds odds;
    bool ok() const { return error == RollError::None; }
};

// The odds of `request`, accurate to about 1e-12 absolute.
//
// One die's total is 6m + f (f in 1..5) with probability 6^-(m+1) in D6
// mode, and 7m + f (f in 0..6) with probability 8^-(m+1) in D8 mode; each
// total gives its successes (bonus included) exactly as evaluateRoll counts
// them, or a failure. The pool is the n-fold convolution of that
// distribution, computed as a power in the Fourier domain over a window
// wide enough that the mass left outside it is below 1e-16. Takes
// milliseconds for 32,767 dice.
OddsOutcome computeOdds(const RollRequest& request);

}  // namespace engine
