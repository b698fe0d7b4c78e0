// The highest total of a pool among the rolls that can be counted, what an
// Open Test roll's luck is judged against. It differs from the highest
// total over every roll (computeHighestTotalOdds) only with bonus
// successes, where a die may fail the roll by its own total (a bonus
// quotient beyond 16 bits, its successes past 32767, no points per bonus
// success) and the pool by the sum of its successes passing 32767, which
// large totals make likelier.
#pragma once

#include "engine/odds.h"

namespace engine {

// exactly[t] is the chance that a roll of `request` can be counted and its
// highest total is t, atLeast[t] that it can be counted and its highest
// total is t or more; atLeast[0] is the chance that it can be counted at
// all (0, in a one-entry list, when it never can). Exact where no sum of
// successes can pass 32767; where one can, each chance is the sum of the
// counted part of an n-fold convolution, accurate to about 1e-12.
// Requires a dice count of 0 or more.
Distribution countedHighestTotal(const RollRequest& request);

}  // namespace engine
