// Where an epoch's seed comes from: libsodium's system random bytes in the
// server, a fixed seed in tests. Passed in, like the dice and the clock.
#pragma once

#include <array>
#include <cstdint>

#include "table_core/limits.h"

namespace table_core {

using Seed = std::array<std::uint8_t, kSeedBytes>;

class SeedSource {
  public:
    virtual ~SeedSource() = default;
    virtual Seed newSeed() = 0;
};

// randombytes_buf: the operating system's random generator. The
// constructor throws std::runtime_error where libsodium cannot start.
class SodiumSeedSource final : public SeedSource {
  public:
    SodiumSeedSource();
    Seed newSeed() override;
};

}  // namespace table_core
