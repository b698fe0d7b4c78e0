#include "engine/pool_sums.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/exact_sum.h"
#include "engine/fft.h"

namespace engine::detail {

namespace {

// A frequency whose n-th power is below e^-69 (1e-30) adds less than that
// times the frame's length to a sum: far below the 1e-12 promised.
constexpr double kNegligibleLog = -69.0;

// pi x turns / size, the whole number of half turns taken modulo a full
// circle first, so that a phase of millions of turns keeps its precision.
double halfTurns(long long turns, std::size_t size) {
    const auto circle = 2 * static_cast<long long>(size);
    long long r = turns % circle;
    if (r < 0) r += circle;
    return std::numbers::pi * static_cast<double>(r) / static_cast<double>(size);
}

}  // namespace

PoolSums::PoolSums(DieSuccesses die) : m_die(std::move(die)) {
    ExactSum mass;
    double weighted = 0.0;
    for (std::size_t j = 0; j < m_die.p.size(); ++j) {
        mass.add(m_die.p[j]);
        weighted += static_cast<double>(j) * m_die.p[j];
    }
    m_mass = mass.value();
    if (m_mass > 0.0) m_meanStep = m_die.offset + std::llround(weighted / m_mass);
}

double PoolSums::total(long long n) const {
    if (!(m_mass > 0.0)) return 0.0;
    return std::exp(static_cast<double>(n) * std::log(m_mass));
}

double PoolSums::noneFails(long long n) const {
    return std::exp(static_cast<double>(n) * std::log1p(-m_die.fails()));
}

const PoolSums::Transform& PoolSums::transformOf(std::size_t size) {
    auto found = m_transforms.find(size);
    if (found != m_transforms.end()) return found->second;
    // The die folded onto a circle of this size: the sum of n dice folded
    // the same way has the n-th power for its transform.
    std::vector<Complex> values(size);
    const auto circle = static_cast<long long>(size);
    for (std::size_t j = 0; j < m_die.p.size(); ++j) {
        values[static_cast<std::size_t>((m_die.offset + static_cast<long long>(j)) % circle)] +=
            m_die.p[j];
    }
    fft(values, false);
    Transform t;
    const std::size_t half = size / 2;
    t.logModulus.resize(half + 1);
    t.phase.resize(half + 1);
    t.halfStepSine.resize(half + 1);
    for (std::size_t w = 0; w <= half; ++w) {
        // Turned back by the mean's own phase, what is left is small, and
        // its n-th multiple stays precise.
        const auto turns = 2 * static_cast<long long>(w) * (m_meanStep % circle);
        const Complex residual = values[w] * std::polar(1.0, halfTurns(turns, size));
        t.logModulus[w] = std::log(std::abs(values[w]));
        t.phase[w] = std::arg(residual);
        t.halfStepSine[w] = std::sin(halfTurns(static_cast<long long>(w), size));
    }
    return m_transforms.emplace(size, std::move(t)).first->second;
}

std::vector<PoolSums::Split> PoolSums::split(long long first, long long last, long long lo,
                                             long long hi) {
    const auto count = static_cast<std::size_t>(last - first + 1);
    std::vector<Split> splits(count);
    if (!(m_mass > 0.0)) return splits;

    // Where each pool's sum lies, and one frame that holds them all.
    struct Span {
        long long low, high;
    };
    std::vector<Span> spans(count);
    long long frameLow = 0, frameHigh = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto n = first + static_cast<long long>(i);
        const SumWindow window = sumWindow(m_die, n);
        spans[i].low = n * m_die.offset + window.start;
        spans[i].high = spans[i].low + window.size - 1;
        frameLow = i == 0 ? spans[i].low : std::min(frameLow, spans[i].low);
        frameHigh = i == 0 ? spans[i].high : std::max(frameHigh, spans[i].high);
    }

    // "At most x" for the two ends, over the frame: a Dirichlet kernel,
    // whose phase joins the power's in whole half turns. An end outside
    // the frame needs no transform.
    const std::size_t size = nextPowerOfTwo(static_cast<std::size_t>(frameHigh - frameLow + 1));
    const std::array<long long, 2> ends{lo - 1, hi};
    std::array<long long, 2> lengths{};
    std::array<std::vector<ExactSum>, 2> sums;
    for (std::size_t e = 0; e < 2; ++e) {
        lengths[e] = std::clamp(ends[e] - frameLow + 1, 0LL, static_cast<long long>(size));
        sums[e].resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            sums[e][i].add(total(first + static_cast<long long>(i)) *
                           static_cast<double>(lengths[e]));
        }
    }
    if (size > 1) {
        const Transform& t = transformOf(size);
        const auto circle = static_cast<long long>(size);
        const auto firstTurn = first % circle * (m_meanStep % circle) % circle;
        const std::size_t half = size / 2;
        for (std::size_t w = 1; w <= half; ++w) {
            const double logModulus = t.logModulus[w];
            if (static_cast<double>(first) * logModulus < kNegligibleLog) continue;
            const auto wl = static_cast<long long>(w);
            // Each frequency and its mirror are conjugates: twice the real
            // part, but for the middle one, which has no mirror.
            const double weight = w == half ? 1.0 : 2.0;
            std::array<Complex, 2> kernels;
            for (std::size_t e = 0; e < 2; ++e) {
                const double modulus =
                    std::sin(halfTurns(wl * lengths[e], size)) / t.halfStepSine[w];
                const long long turns = 2 * (frameLow % circle) + lengths[e] - 1;
                kernels[e] =
                    std::polar(weight * modulus, halfTurns(wl * (turns % (2 * circle)), size));
            }
            // The first pool's power directly; each next one a step on.
            const auto fd = static_cast<double>(first);
            Complex power = std::polar(std::exp(fd * logModulus),
                                       fd * t.phase[w] + halfTurns(-2 * wl * firstTurn, size));
            const Complex step =
                std::polar(std::exp(logModulus),
                           t.phase[w] + halfTurns(-2 * wl * (m_meanStep % circle), size));
            for (std::size_t i = 0; i < count; ++i) {
                if (i > 0) power *= step;
                for (std::size_t e = 0; e < 2; ++e) {
                    sums[e][i].add(power.real() * kernels[e].real() -
                                   power.imag() * kernels[e].imag());
                }
            }
        }
    }

    for (std::size_t i = 0; i < count; ++i) {
        const double all = total(first + static_cast<long long>(i));
        std::array<double, 2> atMost{};
        for (std::size_t e = 0; e < 2; ++e) {
            // Below where the sum lies, none; above it, all: exactly, not a
            // transform's remainder.
            if (ends[e] < spans[i].low) {
                atMost[e] = 0.0;
            } else if (ends[e] >= spans[i].high) {
                atMost[e] = all;
            } else {
                atMost[e] = std::clamp(sums[e][i].value() / static_cast<double>(size), 0.0, all);
            }
        }
        splits[i] = {.belowLow = atMost[0], .upToHigh = atMost[1]};
    }
    return splits;
}

double PoolSums::atMost(long long n, long long x) {
    // Everything from below the lowest sum up to x.
    return split(n, n, n * m_die.offset - 1, x).front().upToHigh;
}

}  // namespace engine::detail
