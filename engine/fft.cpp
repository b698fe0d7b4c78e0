/*
 * Reorders a power-of-two array by reversed index bits, then merges blocks of doubling length in
 * place; a forward and an inverse pass together multiply by the size, which callers divide out.
 */
#include "engine/fft.h"

#include <numbers>
#include <utility>

namespace engine::detail {

std::size_t nextPowerOfTwo(std::size_t n) {
    std::size_t size = 1;
    while (size < n) size <<= 1;
    return size;
}

void fft(std::vector<Complex>& a, bool inverse) {
    const std::size_t n = a.size();
    // j is i with its bits reversed, counted up by carrying from the top bit down: for n = 8 it
    // runs 4, 2, 6, 1.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        // Without i < j each pair would be swapped twice, back to where it began.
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
        // The table holds roots for length n, so shorter blocks skip through it: n = 8, len = 4, k
        // = 1 reads roots[2].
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
        // For n = 5 (binary 101) this takes z and z^4.
        if (n & 1) result *= z;
        z *= z;
        n >>= 1;
    }
    return result;
}

}  // namespace engine::detail
