/*
 * Draws tokens and room codes from libsodium, which the constructor starts before either can be
 * drawn, and hashes tokens for keeping.
 */
#include "table/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace table {

SodiumSecrets::SodiumSecrets() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string SodiumSecrets::newToken() {
    std::array<unsigned char, kTokenBytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    // The length counts the closing NUL: 32 bytes make 43 characters in a buffer of 44, cut back
    // below.
    std::string text(
        sodium_base64_ENCODED_LEN(kTokenBytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(),
                      sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    text.resize(text.find('\0'));
    return text;
}

std::string SodiumSecrets::newRoomCode() {
    std::string code;
    for (std::size_t i = 0; i < kRoomCodeLength; ++i) {
        // Uniform over the 31 characters, where a plain remainder would favour some.
        code += kRoomCodeAlphabet[randombytes_uniform(kRoomCodeAlphabet.size())];
    }
    return code;
}

table_core::Digest tokenHash(std::string_view token) { return table_core::sha256(token); }

}  // namespace table
