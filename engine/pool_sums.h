// The successes of pools of n dice as cumulative distributions, for any n,
// without building each pool's whole distribution: what the planner asks of
// thousands of pools where the odds would convolve each one anew.
//
// One die's successes are transformed once (per transform size, kept for
// later calls). The chance that n dice add up to at most x is then a sum
// over the frequencies whose n-th power is not negligible, each term the
// die's transform to the n-th power times the transform of "at most x" over
// a frame that holds the sum. For a large pool only the few low
// frequencies count, and a block of consecutive pools shares one frame, so
// that each further pool costs one multiplication per frequency. Accurate
// to about 1e-12 absolute, as the odds' convolution is.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "engine/die_successes.h"

namespace engine::detail {

class PoolSums {
  public:
    explicit PoolSums(DieSuccesses die);

    // Where the successes of n dice lie against a range lo..hi, no die
    // failing the roll: P(sum < lo) and P(sum <= hi), so that the chance of
    // the range is their difference.
    struct Split {
        double belowLow = 0.0;
        double upToHigh = 0.0;
        double inRange() const { return upToHigh > belowLow ? upToHigh - belowLow : 0.0; }
    };

    // The split for each n of first..last (1 <= first <= last, lo <= hi):
    // element i is the pool of first + i dice. A sum outside where it lies
    // but for 1e-16 counts as none.
    std::vector<Split> split(long long first, long long last, long long lo, long long hi);

    // P(lo <= the successes of n dice <= hi, and no die fails the roll).
    double between(long long n, long long lo, long long hi) {
        return split(n, n, lo, hi).front().inRange();
    }

    // P(the successes of n dice add up to at most x, and no die fails).
    double atMost(long long n, long long x);

    // P(no die of n fails the roll) as the sums count it: the dice's
    // left-out totals (below 1e-40 each) count as failing.
    double total(long long n) const;

    // P(no die of n fails the roll).
    double noneFails(long long n) const;

  private:
    // One die's transform at the frequencies 0..size/2, as a logarithm of
    // the modulus and a phase less the turn of the die's rounded mean.
    struct Transform {
        std::vector<double> logModulus;
        std::vector<double> phase;
        std::vector<double> halfStepSine;  // sin(pi w / size)
    };
    const Transform& transformOf(std::size_t size);

    DieSuccesses m_die;
    double m_mass = 0.0;       // the die's chances added up
    long long m_meanStep = 0;  // its mean successes, rounded
    std::map<std::size_t, Transform> m_transforms;
};

}  // namespace engine::detail
