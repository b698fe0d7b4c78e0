/*
 * Checks that a change's records are numbered without a gap up to its state's last seq.
 */
#include "table/store.h"

namespace table {

std::int64_t seqBefore(const RoomChange& change) {
    if (change.records.empty()) return change.after.lastSeq;
    const std::int64_t first = change.records.front().record.seq;
    std::int64_t expected = first;
    for (const StoredRecord& stored : change.records) {
        if (stored.record.seq != expected++) {
            throw StoreError("room " + change.after.code + "'s records skip a seq");
        }
    }
    // Seqs 5, 6 and 7 leave `expected` at 8, so lastSeq must be 7 and the result is 4.
    if (expected - 1 != change.after.lastSeq) {
        throw StoreError("room " + change.after.code + "'s records do not end at its last seq");
    }
    return first - 1;
}

}  // namespace table
