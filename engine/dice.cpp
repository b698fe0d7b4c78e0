#include "engine/dice.h"

#include <chrono>

namespace engine {

ClockSeededSource::ClockSeededSource()
    : m_generator(static_cast<std::uint64_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

ClockSeededSource::ClockSeededSource(std::uint64_t seed) : m_generator(seed) {}

double ClockSeededSource::next() {
    // The top 53 bits give every double in [0, 1) on a 2^-53 grid.
    return static_cast<double>(m_generator() >> 11) * 0x1.0p-53;
}

std::int16_t faceFromUniform(double r, int faces) {
    // The face is the remainder of the scaled and rounded value, not the
    // integer part of r x faces: that is how faces have always been drawn
    // here, and scripted tests depend on the exact mapping.
    //
    // Adding and removing 2^52 rounds a value in [0, 2^52) to the nearest
    // integer, halves to even, in the default rounding mode; unlike
    // nearbyint it needs no library call, and this runs once per face.
    double scaled = r * 2e9;
    auto n = static_cast<std::int32_t>((scaled + 0x1p52) - 0x1p52);
    return static_cast<std::int16_t>(n % faces + 1);
}

std::int16_t rollD6(UniformSource& source) { return faceFromUniform(source.next(), 6); }

std::int16_t rollD8(UniformSource& source) { return faceFromUniform(source.next(), 8); }

}  // namespace engine
