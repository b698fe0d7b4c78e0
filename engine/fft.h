// The discrete Fourier transform the convolution of many dice is taken
// through.
#pragma once

#include <complex>
#include <cstddef>
#include <vector>

namespace engine::detail {

using Complex = std::complex<double>;

// The smallest power of two that is at least n (1 for n <= 1).
std::size_t nextPowerOfTwo(std::size_t n);

// In-place iterative radix-2 transform of `a`, whose size must be a power of
// two; `inverse` uses the conjugate roots and does not scale by 1/size. Each
// root is computed directly, so the error stays at the level of one
// rounding per stage.
void fft(std::vector<Complex>& a, bool inverse);

// z^n by squaring, n >= 0.
Complex powerOf(Complex z, long long n);

}  // namespace engine::detail
