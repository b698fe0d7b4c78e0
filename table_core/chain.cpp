/*
 * Folds a room's records into one running SHA-256 value that starts from the room code, so the
 * head depends on each entry and on the order of the append calls.
 */
#include "table_core/chain.h"

#include <array>

#include "table_core/derivation.h"
#include "table_core/limits.h"

namespace table_core {

Digest entryOf(const Record& record) { return sha256(canonicalText(record)); }

Digest chainStart(std::string_view room) {
    return sha256(std::string(kProtocolName) + "|" + std::string(room));
}

Digest chainNext(const Digest& previous, const Digest& entry) {
    std::array<std::uint8_t, 64> both{};
    std::copy(previous.begin(), previous.end(), both.begin());
    // The entry fills bytes 32 to 63, after the previous value; the other order would give
    // different chain values.
    std::copy(entry.begin(), entry.end(), both.begin() + previous.size());
    return sha256(both);
}

std::string fingerprintOf(const Digest& chain) {
    return toHex(chain).substr(0, kFingerprintDigits);
}

Chain::Chain(std::string_view room) : m_head(chainStart(room)) {}

void Chain::append(const Digest& entry) {
    m_head = chainNext(m_head, entry);
    ++m_length;
}

}  // namespace table_core
