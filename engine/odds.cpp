#include "engine/odds.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "engine/bonus_rule.h"
#include "engine/conversions.h"

namespace engine {

namespace {

using Complex = std::complex<double>;

// Die totals whose probability falls below this are not enumerated: their
// mass together is far below the accuracy the odds promise.
constexpr double kNegligible = 1e-40;
constexpr double kReportThreshold = 1e-12;

// The successes one die earns, as a sub-stochastic distribution: p[j] is
// the probability of (offset + j) successes; the rest of the mass fails.
struct DieDistribution {
    int offset = 0;
    std::vector<double> p;
};

// -1 when the die makes the roll fail.
int dieSuccesses(int total, const RollRequest& request) {
    int successes = static_cast<double>(total) >= request.targetNumber ? 1 : 0;
    if (request.allowSuccess) {
        if (request.overNum == 0) return -1;
        std::optional<int> bonus =
            detail::bonusSuccesses(total, request.targetNumber, request.overNum);
        if (!bonus) return -1;
        successes += *bonus;
    }
    return successes > kInt16Max ? -1 : successes;
}

DieDistribution oneDie(const RollRequest& request) {
    const bool d8 = request.mode == DieMode::D8;
    const int step = d8 ? 7 : 6;
    const int firstFace = d8 ? 0 : 1;
    const int lastFace = d8 ? 6 : 5;
    const double perExplosion = d8 ? 1.0 / 8.0 : 1.0 / 6.0;

    std::vector<double> bySuccesses;
    double probability = perExplosion;  // of m explosions, then one face
    for (int m = 0; probability >= kNegligible; ++m) {
        for (int face = firstFace; face <= lastFace; ++face) {
            int total = step * m + face;
            if (total > kInt16Max) continue;  // a total past 32767 fails
            int s = dieSuccesses(total, request);
            if (s < 0) continue;
            if (static_cast<std::size_t>(s) >= bySuccesses.size()) bySuccesses.resize(s + 1, 0.0);
            bySuccesses[static_cast<std::size_t>(s)] += probability;
        }
        probability *= perExplosion;
    }
    DieDistribution die;
    auto first =
        std::find_if(bySuccesses.begin(), bySuccesses.end(), [](double v) { return v > 0; });
    if (first == bySuccesses.end()) return die;
    die.offset = static_cast<int>(first - bySuccesses.begin());
    die.p.assign(first, bySuccesses.end());
    return die;
}

std::size_t nextPowerOfTwo(std::size_t n) {
    std::size_t size = 1;
    while (size < n) size <<= 1;
    return size;
}

// In-place iterative radix-2 FFT; `inverse` uses the conjugate roots and
// does not scale.
void fft(std::vector<Complex>& a, bool inverse) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Roots computed directly, not by repeated multiplication, to keep the
    // error at the level of one rounding.
    std::vector<Complex> roots(n / 2);
    const double sign = inverse ? 1.0 : -1.0;
    for (std::size_t k = 0; k < n / 2; ++k) {
        roots[k] = std::polar(
            1.0, sign * 2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n));
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::size_t stride = n / len;
        for (std::size_t i = 0; i < n; i += len) {
            for (std::size_t k = 0; k < len / 2; ++k) {
                Complex u = a[i + k];
                Complex v = a[i + k + len / 2] * roots[k * stride];
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

Complex powerOf(Complex z, long long n) {
    Complex result(1.0, 0.0);
    while (n > 0) {
        if (n & 1) result *= z;
        z *= z;
        n >>= 1;
    }
    return result;
}

}  // namespace

OddsOutcome computeOdds(const RollRequest& request) {
    OddsOutcome outcome;
    if (request.diceCount < 0) {
        outcome.error = RollError::NegativeDiceCount;
        return outcome;
    }
    const long long n = request.diceCount;

    // byCount[k]: the probability of exactly k successes without failing,
    // for k in 0..32767.
    std::vector<double> byCount(static_cast<std::size_t>(kInt16Max) + 1, 0.0);
    if (n == 0) {
        byCount[0] = 1.0;
    } else {
        DieDistribution die = oneDie(request);
        const long long lowest = n * die.offset;
        if (!die.p.empty() && lowest <= kInt16Max) {
            const long long span = static_cast<long long>(die.p.size()) - 1;
            double mass = 0, mean = 0, square = 0;
            for (std::size_t j = 0; j < die.p.size(); ++j) {
                double x = static_cast<double>(j);
                mass += die.p[j];
                mean += x * die.p[j];
                square += x * x * die.p[j];
            }
            mean /= mass;
            const double variance = std::max(0.0, square / mass - mean * mean);

            // The sum, less n x offset, lies in [0, n x span]. Where that is
            // too wide, keep a window around the mean: by Bernstein's bound
            // the mass beyond it is below 1e-16, so wrapping it around the
            // circular convolution cannot disturb the result.
            const long long full = n * span + 1;
            long long windowStart = 0;
            long long windowSize = full;
            const double half = 9.0 * std::sqrt(static_cast<double>(n) * variance) +
                                26.0 * static_cast<double>(span) + 8.0;
            if (static_cast<double>(full) > 2.0 * half + 1.0) {
                windowSize = static_cast<long long>(2.0 * half) + 1;
                windowStart = std::max(0LL, static_cast<long long>(n * mean - half));
                windowStart = std::min(windowStart, full - windowSize);
            }
            // Nothing of the window lies at or below 32767 successes: all fail.
            if (lowest + windowStart <= kInt16Max) {
                const std::size_t size = nextPowerOfTwo(
                    static_cast<std::size_t>(std::max<long long>(windowSize, span + 1)));
                std::vector<Complex> spectrum(size);
                for (std::size_t j = 0; j < die.p.size(); ++j) spectrum[j] = die.p[j];
                fft(spectrum, false);
                for (Complex& z : spectrum) z = powerOf(z, n);
                fft(spectrum, true);
                const double scale = 1.0 / static_cast<double>(size);
                for (long long x = windowStart; x < windowStart + windowSize; ++x) {
                    long long k = lowest + x;
                    if (k > kInt16Max) break;
                    double value = spectrum[static_cast<std::size_t>(x) % size].real() * scale;
                    // Rounding noise of the transform is about 1e-16.
                    byCount[static_cast<std::size_t>(k)] = value > 1e-17 ? value : 0.0;
                }
            }
        }
    }

    Odds& odds = outcome.odds;
    double total = 0;
    double weighted = 0;
    for (std::size_t k = 0; k < byCount.size(); ++k) {
        total += byCount[k];
        weighted += static_cast<double>(k) * byCount[k];
    }
    odds.fail = std::clamp(1.0 - total, 0.0, 1.0);
    if (total > 0) odds.mean = weighted / total;

    std::size_t last = 0;
    for (std::size_t k = 0; k < byCount.size(); ++k) {
        if (byCount[k] >= kReportThreshold) last = k;
    }
    odds.exactly.assign(byCount.begin(), byCount.begin() + static_cast<long>(last) + 1);
    odds.atLeast.assign(last + 1, 0.0);
    double tail = 0;
    for (std::size_t k = byCount.size(); k-- > 0;) {
        tail += byCount[k];
        if (k <= last) odds.atLeast[k] = std::min(tail, 1.0);
    }
    return outcome;
}

}  // namespace engine
