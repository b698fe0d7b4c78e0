#include "engine/die_shape.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

// The chance of m explosions followed by one given last face.
double explosionChance(const DieShape& die, long long m) { return chanceOfFaces(die, m + 1); }

}  // namespace

double chanceOfFaces(const DieShape& die, long long k) {
    // 8^-k is a power of two: ldexp is exact where pow may round.
    if (die.mode == DieMode::D8) {
        return std::ldexp(1.0, static_cast<int>(std::max(-3 * k, -2000LL)));
    }
    return std::pow(static_cast<double>(die.faces), -static_cast<double>(k));
}

double chanceAbove(const DieShape& die, long long t) {
    // The totals of the same explosion count above t, and every total of
    // more explosions, in one product.
    const long long m = t / die.step;
    const long long r = t % die.step;
    return static_cast<double>(die.lastFace + 1 - std::max<long long>(r, die.firstFace - 1)) *
           explosionChance(die, m);
}

double chanceAtMost(const DieShape& die, long long t) {
    const long long m = t / die.step;
    if (m == 0) {
        const long long r = t % die.step;
        return static_cast<double>(std::max<long long>(0, r - die.firstFace + 1)) / die.faces;
    }
    return 1.0 - chanceAbove(die, t);
}

double logChanceAtMost(const DieShape& die, long long t) {
    // From the small side past the first explosion.
    if (t < die.step) return std::log(chanceAtMost(die, t));
    return std::log1p(-chanceAbove(die, t));
}

double chanceHighestAtLeast(const DieShape& die, long long n, long long t) {
    if (t <= 0) return 1.0;
    return -std::expm1(static_cast<double>(n) * std::log1p(-chanceAbove(die, t - 1)));
}

double chanceOf(const DieShape& die, long long t) {
    const long long r = t % die.step;
    if (r < die.firstFace) return 0.0;
    return explosionChance(die, t / die.step);
}

std::pair<double, double> dieSuccessChance(const DieShape& die, double target) {
    const double first = std::ceil(target);  // the smallest total that succeeds
    if (!(first > die.firstFace)) return {1.0, 0.0};
    if (first > 1e6) return {0.0, 1.0};
    const auto below = static_cast<long long>(first) - 1;
    return {chanceAbove(die, below), chanceAtMost(die, below)};
}

}  // namespace engine::detail
