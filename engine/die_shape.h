// One open-ended die of a mode as a distribution of totals, the building
// block of every exact chance (odds, luck, planning): a total is
// step x m + face for m explosions and a last face in [firstFace,
// lastFace], with probability faces^-(m+1).
#pragma once

#include <utility>

#include "engine/roll.h"

namespace engine::detail {

struct DieShape {
    DieMode mode;
    int step;       // the exploding face, added once per explosion
    int firstFace;  // the lowest value a last face counts
    int lastFace;   // the highest value a last face counts
    int faces;      // the die's sides
};

DieShape shapeOf(DieMode mode);

// faces^-k, the chance of k given faces in a row: exact for D8 (a power of
// two) and within an ulp for D6. Requires k >= 0.
double chanceOfFaces(const DieShape& die, long long k);

// P(total > t), P(total <= t) and P(total == t) for t >= 0, each computed
// directly, without cancellation where it is small.
double chanceAbove(const DieShape& die, long long t);
double chanceAtMost(const DieShape& die, long long t);
double chanceOf(const DieShape& die, long long t);

// log P(total <= t) for t >= 0 (-inf where it is 0), precise enough for
// its n-th power.
double logChanceAtMost(const DieShape& die, long long t);

// The chance that one die's total reaches `target`, and the chance that it
// does not, each computed directly.
std::pair<double, double> dieSuccessChance(const DieShape& die, double target);

}  // namespace engine::detail
