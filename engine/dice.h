// Die generators: one uniform value in [0, 1) becomes one face; or a source
// that gives faces themselves.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

// A source of uniformly distributed values r with 0 <= r < 1. The program
// uses ClockSeededSource; tests inject sources that return scripted values
// to fix exact faces.
class UniformSource {
  public:
    virtual ~UniformSource() = default;
    virtual double next() = 0;
};

// The program's generator: a 64-bit Mersenne Twister turned into 53-bit
// doubles, seeded once from the clock, so every run draws a new sequence.
class ClockSeededSource final : public UniformSource {
  public:
    ClockSeededSource();
    explicit ClockSeededSource(std::uint64_t seed);
    double next() override;

  private:
    std::mt19937_64 m_generator;
};

// A source of faces: each call gives one face of a die of `sides` sides, 1
// to sides. The shared table draws its faces from a keyed byte stream this
// way; a roll from it is evaluated exactly as one from a UniformSource.
class FaceSource {
  public:
    virtual ~FaceSource() = default;
    virtual int nextFace(int sides) = 0;
};

// The face for r: n = r x 2e9 rounded half-to-even to an integer, then
// (n mod faces) + 1. Requires 0 <= r < 1 and faces > 0.
std::int16_t faceFromUniform(double r, int faces);

// One face each, drawing exactly one value from `source`: 1..6 and 1..8.
std::int16_t rollD6(UniformSource& source);
std::int16_t rollD8(UniformSource& source);

}  // namespace engine
