#include "engine/counted_highest.h"

#include <algorithm>
#include <cmath>

#include "engine/conversions.h"
#include "engine/die_successes.h"
#include "engine/fft.h"

namespace engine {

namespace {

using detail::Complex;

// The transform's rounding noise is about 1e-16: values at or below this
// floor are noise, not chance.
constexpr double kTransformNoiseFloor = 1e-17;
// The closed form's table runs until the chance of reaching t falls below
// this share of the countable chance, as the odds' table of every roll does.
constexpr double kHighestTotalTail = 1e-18;
// A part of the countable chance this small changes no luck by a digit it
// shows or keeps: the convolutions stop there.
constexpr double kNegligibleShare = 1e-13;
// Sums passing 32767 less likely than this, against the countable chance,
// are left out; below 1e-15 the transform could not tell them anyway.
constexpr double kOverflowShare = 1e-12;
constexpr double kOverflowFloor = 1e-15;

Distribution neverCounted() { return {{0.0}, {0.0}}; }

// z^n by squaring, with the plain product: every value here is finite, and
// the library's product, which looks after infinities, is several times
// slower, while this runs once a point of every transform.
Complex power(Complex z, long long n) {
    const auto times = [](Complex a, Complex b) {
        return Complex(a.real() * b.real() - a.imag() * b.imag(),
                       a.real() * b.imag() + a.imag() * b.real());
    };
    Complex result(1.0, 0.0);
    for (; n > 0; n >>= 1) {
        if (n & 1) result = times(result, z);
        z = times(z, z);
    }
    return result;
}

// The chance that n dice, each earning successes by `die` (the part of one
// die's distribution of some totals only), can be counted: that no sum
// passes 32767. The sum is laid on a window that holds all but 1e-16 of it
// (of the part's own mass, to the n-th power).
double countedSums(const detail::DieSuccesses& die, long long n) {
    const detail::SumWindow window = detail::sumWindow(die, n);
    const long long lowest = n * die.offset;
    if (die.p.empty() || lowest + window.start > kInt16Max) return 0.0;
    const auto span = static_cast<long long>(die.p.size()) - 1;
    const std::size_t size = detail::nextPowerOfTwo(
        static_cast<std::size_t>(std::max<long long>(window.size, span + 1)));
    std::vector<Complex> spectrum(size);
    std::copy(die.p.begin(), die.p.end(), spectrum.begin());
    detail::fft(spectrum, false);
    for (Complex& z : spectrum) z = power(z, n);
    detail::fft(spectrum, true);
    const double scale = 1.0 / static_cast<double>(size);
    double counted = 0.0;
    const long long last = std::min(window.start + window.size, kInt16Max - lowest + 1);
    for (long long x = window.start; x < last; ++x) {
        const double value = spectrum[static_cast<std::size_t>(x) % size].real() * scale;
        if (value > kTransformNoiseFloor) counted += value;
    }
    return counted;
}

// `bySuccesses` (the chance of each count of successes from 0) as a die's
// distribution, from its first count that has a chance to its last.
detail::DieSuccesses partOf(const std::vector<double>& bySuccesses) {
    detail::DieSuccesses die;
    const auto first =
        std::find_if(bySuccesses.begin(), bySuccesses.end(), [](double v) { return v > 0; });
    if (first == bySuccesses.end()) return die;
    const auto last = std::find_if(bySuccesses.rbegin(), bySuccesses.rend(), [](double v) {
                          return v > 0;
                      }).base();
    die.offset = static_cast<int>(first - bySuccesses.begin());
    die.p.assign(first, last);
    return die;
}

// One total of a die, its chance, and what it earns; `counted` is false
// where the die fails the roll by it.
struct Face {
    int total;
    double chance;
    bool counted;
    int successes;
};

// Where no sum can pass 32767 the dice are independent: the chance of a
// countable roll whose highest total is at most t is a_t^n, a_t one die's
// chance of a countable total of at most t. Taken through the chance of a
// countable total above t, so that both tails keep their precision.
Distribution independentDice(const std::vector<Face>& faces, long long n) {
    const auto dice = static_cast<double>(n);
    // above[i]: one die's chance of a countable total among faces i and on,
    // summed from the smallest.
    std::vector<double> above(faces.size() + 1, 0.0);
    for (std::size_t i = faces.size(); i-- > 0;) {
        above[i] = above[i + 1] + (faces[i].counted ? faces[i].chance : 0.0);
    }
    const double dieMass = above[0];
    const double mass = std::exp(dice * std::log(dieMass));
    if (!(mass > 0.0)) return neverCounted();
    // log((a_t / a)^n), -inf where no countable total is at most t.
    std::size_t next = 0;  // the first face above t
    const auto logShareAtMost = [&](int t) {
        while (next < faces.size() && faces[next].total <= t) ++next;
        return dice * std::log1p(-above[next] / dieMass);
    };
    Distribution d;
    double previous = -INFINITY;  // at t - 1
    for (int t = 0;; ++t) {
        const double current = logShareAtMost(t);
        d.atLeast.push_back(t == 0 ? mass : mass * -std::expm1(previous));
        d.exactly.push_back(current == -INFINITY
                                ? 0.0
                                : mass * std::exp(current) * -std::expm1(previous - current));
        if (d.atLeast.back() < kHighestTotalTail * mass || t >= faces.back().total) break;
        previous = current;
    }
    return d;
}

// Where sums can pass 32767, the counted part of the convolution of the
// dice of totals at most t, for each t: the dice of small totals earn few
// successes, and their sums need a narrow window only.
Distribution convolvedDice(const std::vector<Face>& faces, long long n, double counted) {
    const auto dice = static_cast<double>(n);
    std::vector<double> part;  // by successes, the faces up to t
    double dieAtMost = 0.0;    // a_t, one die's countable chance up to t
    double dieMass = 0.0;      // a, the whole of it
    for (const Face& face : faces) dieMass += face.counted ? face.chance : 0.0;
    const double mass = std::exp(dice * std::log(dieMass));
    Distribution d;
    double previous = 0.0;  // the countable chance of a highest total up to t - 1
    std::size_t i = 0;
    for (int t = 0; i < faces.size(); ++t) {
        bool changed = false;
        for (; i < faces.size() && faces[i].total <= t; ++i) {
            if (!faces[i].counted) continue;
            const auto successes = static_cast<std::size_t>(faces[i].successes);
            if (successes >= part.size()) part.resize(successes + 1, 0.0);
            part[successes] += faces[i].chance;
            dieAtMost += faces[i].chance;
            changed = true;
        }
        double current = previous;
        if (changed) {
            // a_t^n bounds it from above, and a^n - a_t^n what is left:
            // the transform only where neither settles it.
            const double bound = std::exp(dice * std::log(dieAtMost));
            if (bound < kNegligibleShare * counted) {
                current = 0.0;
            } else if (mass - bound < kNegligibleShare * counted || i == faces.size()) {
                current = counted;
            } else {
                current = std::clamp(countedSums(partOf(part), n), previous, counted);
            }
        }
        d.atLeast.push_back(counted - previous);
        d.exactly.push_back(current - previous);
        previous = current;
        if (current >= counted) break;
    }
    return d;
}

}  // namespace

Distribution countedHighestTotal(const RollRequest& request) {
    const long long n = request.diceCount;
    if (n <= 0) return {{1.0}, {1.0}};
    if (!request.allowSuccess) {
        // Only a die total past 32767 fails such a roll: some 6^-5461, none
        // at all in double precision.
        return computeHighestTotalOdds(request)->highest;
    }
    if (request.overNum == 0) return neverCounted();

    std::vector<Face> faces;
    double dieMass = 0.0;
    int most = 0;  // the most successes a countable die earns
    for (const auto [total, chance] : detail::dieTotals(request.mode)) {
        const detail::TotalSuccesses earned = detail::successesOfTotal(request, total);
        const bool counted = earned.fail == RollError::None;
        faces.push_back({total, chance, counted, earned.successes});
        if (counted) {
            dieMass += chance;
            most = std::max(most, earned.successes);
        }
    }
    if (!(dieMass > 0.0)) return neverCounted();
    if (n * most <= kInt16Max) return independentDice(faces, n);

    const double counted = countedSums(detail::dieSuccesses(request), n);
    const double mass = std::exp(static_cast<double>(n) * std::log(dieMass));
    if (mass - counted <= std::max(kOverflowShare * mass, kOverflowFloor)) {
        return independentDice(faces, n);
    }
    if (!(counted > 0.0)) return neverCounted();
    return convolvedDice(faces, n, counted);
}

}  // namespace engine
