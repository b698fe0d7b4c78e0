// The hash chain of a room's records. A record's entry is the SHA-256 of
// its canonical JSON; the chain starts at SHA-256("korvessan-table/1|" CODE)
// and each record moves it on: chain_n = SHA-256(chain_{n-1} || entry_n),
// over the raw 32-byte values. Everyone who holds the same records (or, for
// a roll hidden from them, its entry) holds the same chain; a client shows
// its first kFingerprintDigits hex digits as the room's fingerprint.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "table_core/hashing.h"
#include "table_core/record.h"

namespace table_core {

// SHA-256 of the record's canonical JSON.
Digest entryOf(const Record& record);

Digest chainStart(std::string_view room);
Digest chainNext(const Digest& previous, const Digest& entry);

// The first kFingerprintDigits hex digits of a chain value.
std::string fingerprintOf(const Digest& chain);

// A room's chain as records arrive.
class Chain {
  public:
    explicit Chain(std::string_view room);

    void append(const Digest& entry);
    void append(const Record& record) { append(entryOf(record)); }

    const Digest& head() const { return m_head; }
    std::string headHex() const { return toHex(m_head); }
    std::string fingerprint() const { return fingerprintOf(m_head); }
    // Records taken in.
    std::int64_t length() const { return m_length; }

  private:
    Digest m_head;
    std::int64_t m_length = 0;
};

}  // namespace table_core
