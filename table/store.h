// Where the rooms are kept: one interface, with SQLite (one server) or
// PostgreSQL (servers sharing one database) behind it. Every method either
// does all of its work, committed to the disk, or throws StoreError and
// does none.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "table_core/hashing.h"
#include "table_core/record.h"
#include "table_core/seed_source.h"

namespace table {

class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A room's own values, besides its people and records.
struct RoomState {
    std::string code{};
    std::string name{};
    std::int64_t created = 0;       // milliseconds since the Unix epoch
    std::int64_t lastActivity = 0;  // the last record's time
    bool locked = false;
    bool closed = false;
    std::int64_t epoch = 0;
    table_core::Seed seed{};  // the current epoch's, secret until revealed
    std::int64_t epochStarted = 0;
    std::int64_t lastSeq = 0;
    table_core::Digest chain{};  // after the last record
    std::int64_t bytes = 0;      // of the records kept
};

struct StoredPlayer {
    std::int64_t number = 0;  // the game master 0
    std::string name{};       // empty until the game master first joins
    table_core::Digest tokenHash{};
    bool removed = false;
};

struct StoredRecord {
    table_core::Record record{};
    table_core::Digest chain{};
    std::optional<double> luck{};
    // Beside the luck; empty for a roll kept before it was kept too.
    std::optional<double> luckVariance{};
};

// One room's records in order, with its state after them; the seats of
// players they remove marked so with them.
struct RoomChange {
    RoomState after{};
    std::vector<StoredRecord> records{};
    std::vector<std::int64_t> removedPlayers{};
};

// The room's last seq the store must hold for `change` to follow it: the
// one before its first record, or its own when it has none. Throws
// StoreError when its records do not run on without a gap to its state.
std::int64_t seqBefore(const RoomChange& change);

struct LoadedRoom {
    RoomState state{};
    std::vector<StoredPlayer> players{};
    // Asks no roll has answered yet.
    std::vector<table_core::Record> openAsks{};
};

// Why a seat was not given (Store::seatPlayer).
enum class Seating { Seated, Closed, Locked, Full, NameTaken };

struct SeatOutcome {
    Seating seating = Seating::Seated;
    std::int64_t number = 0;  // the new seat's, when seated
    // The room's seats as the store holds them after it, others' included.
    std::vector<StoredPlayer> players{};
};

// The seat a store gives: the room's seats as they stand and whether it
// is closed or locked decide (Store::seatPlayer). Seated, the new player
// is the last of `outcome.players`.
SeatOutcome decideSeat(bool closed, bool locked, std::vector<StoredPlayer> players,
                       const std::string& name, const table_core::Digest& tokenHash);
// Whether the game master, among these seats, may take that name.
bool mayNameGameMaster(const std::vector<StoredPlayer>& players, const std::string& name);

class Store {
  public:
    virtual ~Store() = default;

    // False when a room of that code exists already.
    virtual bool createRoom(const RoomState& state, const StoredPlayer& gameMaster,
                            const StoredRecord& firstRecord) = 0;
    virtual std::optional<LoadedRoom> loadRoom(const std::string& code) = 0;
    // Seats a new player named `name` (as names are kept) with that token,
    // numbered after the room's last seat, unless the room is closed or
    // locked, seats kMaxPeoplePerRoom people already (removed players do
    // not count), or has a player whose name has the same key
    // (table_core::nameKey). Decided with the room held, so that servers
    // seating players at once never give one number or one name twice.
    virtual SeatOutcome seatPlayer(const std::string& code, const std::string& name,
                                   const table_core::Digest& tokenHash) = 0;
    // Gives the game master the name of their first join. False, changing
    // nothing, when the game master has a name already or another player's
    // name has the same key.
    virtual bool nameGameMaster(const std::string& code, const std::string& name) = 0;
    virtual void lockRoom(const std::string& code) = 0;
    // Every change, of one room or many, in one commit. A room's state kept
    // is its records' part (seq, chain, epoch, seed, closed, activity,
    // bytes); its name and lock are not touched. A change whose room does
    // not hold seqBefore(change) when it is written, or whose records
    // another server has kept already (a roll of that seat and nonce, an
    // epoch begun with another seed), is left out: another server wrote to
    // the room meanwhile, and its records, not these, hold those seqs. The
    // others are committed. Returns, change by change, whether it was
    // kept; throws StoreError, keeping none, when the commit fails.
    virtual std::vector<bool> appendMany(const std::vector<RoomChange>& changes) = 0;
    // The roll `player` made with `nonce`, if any.
    virtual std::optional<StoredRecord> findRoll(const std::string& code, std::int64_t player,
                                                 const std::string& nonce) = 0;
    // Records after seq `after`, at most `limit`, in order.
    virtual std::vector<StoredRecord> records(const std::string& code, std::int64_t after,
                                              std::int64_t limit) = 0;
    // The last seq of each of these rooms that exists, in no order.
    virtual std::vector<std::pair<std::string, std::int64_t>> lastSeqs(
        const std::vector<std::string>& codes) = 0;
    // Rooms not closed whose epoch started before `epochBefore`, and rooms
    // with no activity since `idleBefore`.
    virtual std::vector<std::string> dueRooms(std::int64_t epochBefore,
                                              std::int64_t idleBefore) = 0;
    virtual void deleteRoom(const std::string& code) = 0;
    // Whether `holder` holds the lease `name` until `until` (milliseconds
    // since the Unix epoch): taken when nobody holds it or it ran out
    // before `now`, renewed when `holder` holds it. Of the servers sharing
    // the rooms, one at a time does the work of a lease.
    virtual bool holdLease(const std::string& name, const std::string& holder, std::int64_t now,
                           std::int64_t until) = 0;

    // Whether other servers may write these rooms too (one database for
    // several servers), so that a room must follow what they commit.
    virtual bool shared() const = 0;
    // Throws StoreError unless the store answers now (the health check).
    virtual void check() = 0;
    // Where the rooms are, for the log: never a password.
    virtual std::string where() const = 0;
};

}  // namespace table
