// The transform on its own: against a direct sum, as an inverse of itself,
// and as the convolution the odds take powers of.
#include "engine/fft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using engine::detail::Complex;
using engine::detail::fft;
using engine::detail::nextPowerOfTwo;
using engine::detail::powerOf;

// Zero gives 1, the smallest power, and exact powers stay as they are instead of doubling.
TEST(NextPowerOfTwo, RoundsUp) {
    EXPECT_EQ(nextPowerOfTwo(0), 1u);
    EXPECT_EQ(nextPowerOfTwo(1), 1u);
    EXPECT_EQ(nextPowerOfTwo(5), 8u);
    EXPECT_EQ(nextPowerOfTwo(64), 64u);
    EXPECT_EQ(nextPowerOfTwo(65), 128u);
}

TEST(Fft, MatchesTheDirectSum) {
    std::vector<Complex> a(16);
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = Complex(std::sin(i * 1.3), 0.25 * i);
    // fft overwrites its argument, so the direct sum needs a copy of the input.
    const std::vector<Complex> input = a;
    fft(a, false);
    const double n = static_cast<double>(a.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        Complex direct = 0;
        for (std::size_t j = 0; j < input.size(); ++j) {
            // Fixes the convention: the forward transform has a negative exponent and no scaling
            // factor.
            direct +=
                input[j] * std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(j * k) / n);
        }
        EXPECT_NEAR(std::abs(a[k] - direct), 0.0, 1e-12) << "k = " << k;
    }
}

TEST(Fft, InverseUndoesItUpToTheSize) {
    std::vector<Complex> a(1024);
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = Complex(1.0 / (1 + i), std::cos(i));
    const std::vector<Complex> input = a;
    fft(a, false);
    fft(a, true);
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Neither direction divides by the size, so a round trip returns the input times 1024 and
        // the caller has to divide.
        EXPECT_NEAR(std::abs(a[i] / 1024.0 - input[i]), 0.0, 1e-15) << "i = " << i;
    }
}

TEST(Fft, PowerOfTheSpectrumIsRepeatedConvolution) {
    // Three fair coins: 1, 3, 3, 1 eighths.
    std::vector<Complex> coin(8);
    // One coin as a polynomial: probability 1/2 for 0 heads and for 1 head. Three coins need four
    // coefficients, which fit in 8 slots; with too few slots the convolution, being cyclic, would
    // wrap high counts onto low ones.
    coin[0] = coin[1] = 0.5;
    fft(coin, false);
    for (Complex& z : coin) z = powerOf(z, 3);
    fft(coin, true);
    const double expected[] = {0.125, 0.375, 0.375, 0.125, 0, 0, 0, 0};
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_NEAR(coin[k].real() / 8, expected[k], 1e-16) << "k = " << k;
        EXPECT_NEAR(coin[k].imag() / 8, 0.0, 1e-16) << "k = " << k;
    }
}

// Exact comparison works here because these small powers are exactly representable. An exponent of
// 0 gives 1.
TEST(PowerOf, SquaresAndMultiplies) {
    EXPECT_EQ(powerOf(Complex(2, 0), 10), Complex(1024, 0));
    EXPECT_EQ(powerOf(Complex(0, 1), 3), Complex(0, -1));
    EXPECT_EQ(powerOf(Complex(0.5, 0.5), 0), Complex(1, 0));
}

}  // namespace
