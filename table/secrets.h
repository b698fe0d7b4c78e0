// The server's random texts, from libsodium's system generator: players'
// and game masters' tokens (32 random bytes, base64url), room codes (read
// aloud easily: upper case, no 0/O, 1/I/L), and what a token is kept as.
#pragma once

#include <string>
#include <string_view>

#include "table_core/hashing.h"

namespace table {

// Letters and digits that cannot be taken for one another.
inline constexpr std::string_view kRoomCodeAlphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
inline constexpr std::size_t kRoomCodeLength = 10;
inline constexpr std::size_t kTokenBytes = 32;

class Secrets {
  public:
    virtual ~Secrets() = default;
    virtual std::string newToken() = 0;
    virtual std::string newRoomCode() = 0;
};

// The constructor throws std::runtime_error where libsodium cannot start.
class SodiumSecrets final : public Secrets {
  public:
    SodiumSecrets();
    std::string newToken() override;
    std::string newRoomCode() override;
};

// Only a token's SHA-256 is stored.
table_core::Digest tokenHash(std::string_view token);

}  // namespace table
