/*
 * Decides on plain values, with no database at hand, who gets a seat, which name the game master
 * may take and where a change must join a room's records. The answers hold only while the room
 * passed in stays as it was read, so a store has to keep it held until it has written the result.
 */
#include "table/store.h"

#include <algorithm>

#include "table/limits.h"
#include "table_core/limits.h"
#include "table_core/names.h"

namespace table {

namespace {

// Removed players free their names. `except` is a seat whose own name does not count; seats start
// at 0, so -1 leaves nobody out.
bool nameTaken(const std::vector<StoredPlayer>& players, const std::string& key,
               std::int64_t except) {
    return std::any_of(players.begin(), players.end(), [&](const StoredPlayer& player) {
        return player.number != except && !player.removed && !player.name.empty() &&
               table_core::nameKey(player.name) == key;
    });
}

}  // namespace

SeatOutcome decideSeat(bool closed, bool locked, std::vector<StoredPlayer> players,
                       const std::string& name, const table_core::Digest& tokenHash) {
    SeatOutcome outcome;
    const auto people = std::count_if(players.begin(), players.end(),
                                      [](const StoredPlayer& player) { return !player.removed; });
    if (closed) {
        outcome.seating = Seating::Closed;
    } else if (locked) {
        outcome.seating = Seating::Locked;
    } else if (people >= kMaxPeoplePerRoom) {
        outcome.seating = Seating::Full;
    } else if (nameTaken(players, table_core::nameKey(name), -1)) {
        outcome.seating = Seating::NameTaken;
    } else {
        // Removed seats count here, so that no number is given twice: seats 0, 1 and a removed 2
        // make the new one 3.
        std::int64_t last = 0;
        for (const StoredPlayer& player : players) last = std::max(last, player.number);
        outcome.number = last + 1;
        players.push_back({outcome.number, name, tokenHash, false});
    }
    outcome.players = std::move(players);
    return outcome;
}

bool mayNameGameMaster(const std::vector<StoredPlayer>& players, const std::string& name) {
    const auto master = std::find_if(
        players.begin(), players.end(),
        [](const StoredPlayer& player) { return player.number == table_core::kGameMaster; });
    return master != players.end() && master->name.empty() &&
           !nameTaken(players, table_core::nameKey(name), table_core::kGameMaster);
}

// Records 5, 6, 7 with lastSeq 7 give 4; records 5, 7 throw at 7, where 6 was expected.
std::int64_t seqBefore(const RoomChange& change) {
    if (change.records.empty()) return change.after.lastSeq;
    const std::int64_t first = change.records.front().record.seq;
    std::int64_t expected = first;
    for (const StoredRecord& stored : change.records) {
        if (stored.record.seq != expected++) {
            throw StoreError("room " + change.after.code + "'s records skip a seq");
        }
    }
    if (expected - 1 != change.after.lastSeq) {
        throw StoreError("room " + change.after.code + "'s records do not end at its last seq");
    }
    return first - 1;
}

}  // namespace table
