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
    int zeroFace;   // the face that counts 0 (D8's 8), or 0 for none

    // What a face shown counts: D8's 8 counts 0, every other face itself.
    constexpr int valueOf(int face) const { return face == zeroFace ? 0 : face; }
};

// The two dice: D6 shows 1 to 6 and explodes on 6; D8 shows 1 to 8, its 8
// counting 0, and explodes on 7.
constexpr DieShape shapeOf(DieMode mode) {
    return mode == DieMode::D8 ? DieShape{DieMode::D8, 7, 0, 6, 8, 8}
                               : DieShape{DieMode::D6, 6, 1, 5, 6, 0};
}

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

// P(the highest total of n dice is at least t): one less the chance that
// every die stays at most t - 1, directly; 1 for t <= 0.
double chanceHighestAtLeast(const DieShape& die, long long n, long long t);

// The chance that one die's total reaches `target`, and the chance that it
// does not, each computed directly.
std::pair<double, double> dieSuccessChance(const DieShape& die, double target);

}  // namespace engine::detail
