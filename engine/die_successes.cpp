/*
 * Turns one die into a distribution of successes and finds the window that a sum of many such dice
 * needs. dieTotals lists totals with their chances, successesOfTotal decides what one total earns
 * or why it fails the roll, and dieSuccesses gathers the chances by count. Failing chance stays
 * out of p, so with bonus successes p may sum to less than 1, which sumWindow allows for by
 * dividing by the mass.
 */
#include "engine/die_successes.h"

#include <algorithm>
#include <cmath>

#include "engine/bonus_rule.h"
#include "engine/conversions.h"
#include "engine/die_shape.h"

namespace engine::detail {

namespace {

// D6 stops after 50 explosions, at a total of 305, and D8 after 43, at 307.
constexpr double kNegligible = 1e-40;

// The window around the mean of a sum: this many standard deviations, plus
// this many spans of one die's successes and counts of slack; by Bernstein's
// bound the mass beyond it is below 1e-16.
constexpr double kWindowSigmas = 9.0;
constexpr double kWindowSpans = 26.0;
constexpr double kWindowSlack = 8.0;

}  // namespace

SumWindow sumWindow(const DieSuccesses& die, long long n) {
    const long long span = static_cast<long long>(die.p.size()) - 1;
    double mass = 0, mean = 0, square = 0;
    for (std::size_t j = 0; j < die.p.size(); ++j) {
        const auto x = static_cast<double>(j);
        mass += die.p[j];
        mean += x * die.p[j];
        square += x * x * die.p[j];
    }
    // An empty p, from a die that always fails the roll, has no mean and gets the default window
    // of one count.
    if (!(mass > 0)) return {};
    mean /= mass;
    // Rounding could push the variance just below 0, and the square root would then be NaN.
    const double variance = std::max(0.0, square / mass - mean * mean);
    // The sum, less n x offset, lies in [0, n x span]; where that is wider
    // than the window, the window.
    const long long full = n * span + 1;
    const double half = kWindowSigmas * std::sqrt(static_cast<double>(n) * variance) +
                        kWindowSpans * static_cast<double>(span) + kWindowSlack;
    // For 10000 dice at an even chance of 0 or 1, half is 9 x 50 + 26 + 8 = 484, so the window is
    // 969 counts from 4516 instead of 10001 from 0.
    if (!(static_cast<double>(full) > 2.0 * half + 1.0)) return {0, full};
    SumWindow window;
    window.size = static_cast<long long>(2.0 * half) + 1;
    window.start = std::max(0LL, static_cast<long long>(static_cast<double>(n) * mean - half));
    // Keeps the window's end within the last possible sum; full is at least size here, so start
    // never turns negative.
    window.start = std::min(window.start, full - window.size);
    return window;
}

std::vector<TotalChance> dieTotals(DieMode mode) {
    const DieShape shape = shapeOf(mode);
    std::vector<TotalChance> totals;
    double probability = 1.0 / shape.faces;  // of m explosions, then one face
    for (int m = 0; probability >= kNegligible; ++m) {
        for (int face = shape.firstFace; face <= shape.lastFace; ++face) {
            totals.push_back({shape.step * m + face, probability});
        }
        probability /= shape.faces;
    }
    return totals;
}

TotalSuccesses successesOfTotal(const RollRequest& request, int total) {
    if (total > kInt16Max) return {.fail = RollError::DieTotalOverflow};
    const int reached = static_cast<double>(total) >= request.targetNumber ? 1 : 0;
    const std::optional<int> bonus = bonusSuccesses(total, request.targetNumber, request.overNum);
    if (!bonus) return {.fail = RollError::BonusOutOfRange};
    if (reached + *bonus > kInt16Max) return {.fail = RollError::SuccessesOverflow};
    return {.successes = reached + *bonus};
}

DieSuccesses dieSuccesses(const RollRequest& request) {
    const DieShape shape = shapeOf(request.mode);
    DieSuccesses die;
    if (!request.allowSuccess) {
        const auto [p, q] = dieSuccessChance(shape, request.targetNumber);
        die.p = {q, p};
        die.failTotal = chanceAbove(shape, kInt16Max);
        return die;
    }
    if (request.overNum == 0) {
        die.failBonus = 1.0;
        return die;
    }
    std::vector<double> bySuccesses;
    for (const auto [total, probability] : dieTotals(request.mode)) {
        const TotalSuccesses counted = successesOfTotal(request, total);
        switch (counted.fail) {
            case RollError::DieTotalOverflow:
                die.failTotal += probability;
                continue;
            case RollError::BonusOutOfRange:
                die.failBonus += probability;
                continue;
            case RollError::SuccessesOverflow:
                die.failSuccess += probability;
                continue;
            default:
                break;
        }
        const auto successes = static_cast<std::size_t>(counted.successes);
        if (successes >= bySuccesses.size()) bySuccesses.resize(successes + 1, 0.0);
        bySuccesses[successes] += probability;
    }
    // Leading counts with no chance become the offset: {0, 0, 0.3, 0.7} gives offset 2 and p {0.3,
    // 0.7}. The end needs no trimming, as the list grows only to take a chance above 0.
    auto first =
        std::find_if(bySuccesses.begin(), bySuccesses.end(), [](double v) { return v > 0; });
    if (first == bySuccesses.end()) return die;
    die.offset = static_cast<int>(first - bySuccesses.begin());
    die.p.assign(first, bySuccesses.end());
    return die;
}

}  // namespace engine::detail
