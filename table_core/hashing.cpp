/*
 * Wraps libsodium's SHA-256 and HMAC-SHA256 in fixed-size Digest values and converts between bytes
 * and hex. Text is hashed as its raw bytes through the span overload, so both overloads agree.
 */
#include "table_core/hashing.h"

#include <sodium.h>

#include <algorithm>

namespace table_core {

Digest sha256(std::span<const std::uint8_t> bytes) {
    Digest digest{};
    crypto_hash_sha256(digest.data(), bytes.data(), bytes.size());
    return digest;
}

Digest sha256(std::string_view bytes) {
    return sha256(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

Digest hmacSha256(std::span<const std::uint8_t, 32> key, std::string_view message) {
    static_assert(crypto_auth_hmacsha256_KEYBYTES == 32);
    static_assert(crypto_auth_hmacsha256_BYTES == std::tuple_size_v<Digest>);
    Digest digest{};
    crypto_auth_hmacsha256(digest.data(), reinterpret_cast<const unsigned char*>(message.data()),
                           message.size(), key.data());
    return digest;
}

std::string toHex(std::span<const std::uint8_t> bytes) {
    // One char more than the digits, because sodium_bin2hex also writes a terminating NUL;
    // pop_back() then drops it. 32 bytes need 65 chars and leave 64.
    std::string hex(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    hex.pop_back();
    return hex;
}

std::optional<Digest> digestFromHex(std::string_view hex) {
    Digest digest{};
    if (hex.size() != digest.size() * 2) return std::nullopt;
    // Checked beforehand because sodium_hex2bin would accept upper-case digits too.
    if (!std::all_of(hex.begin(), hex.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); })) {
        return std::nullopt;
    }
    std::size_t written = 0;
    if (sodium_hex2bin(digest.data(), digest.size(), hex.data(), hex.size(), nullptr, &written,
                       nullptr) != 0 ||
        written != digest.size()) {
        return std::nullopt;
    }
    return digest;
}

}  // namespace table_core
