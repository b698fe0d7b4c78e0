#include "table_core/seed_source.h"

#include <sodium.h>

#include <stdexcept>

namespace table_core {

SodiumSeedSource::SodiumSeedSource() {
    // sodium_init is idempotent and thread-safe; it opens the system's
    // random device once, before the first seed is drawn.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not be started");
}

Seed SodiumSeedSource::newSeed() {
    Seed seed{};
    randombytes_buf(seed.data(), seed.size());
    return seed;
}

}  // namespace table_core
