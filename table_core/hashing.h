// SHA-256 and HMAC-SHA256, from libsodium, and the lower-case hex they are
// shown in. Nothing here is a hand-written primitive.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace table_core {

// A SHA-256 or HMAC-SHA256 value.
using Digest = std::array<std::uint8_t, 32>;

Digest sha256(std::span<const std::uint8_t> bytes);
Digest sha256(std::string_view bytes);

// HMAC-SHA256 with a 32-byte key.
Digest hmacSha256(std::span<const std::uint8_t, 32> key, std::string_view message);

// Lower-case hex, two digits a byte.
std::string toHex(std::span<const std::uint8_t> bytes);

// The 32 bytes that exactly 64 lower-case hex digits spell; empty for any
// other text (upper case included: one value, one spelling).
std::optional<Digest> digestFromHex(std::string_view hex);

}  // namespace table_core
