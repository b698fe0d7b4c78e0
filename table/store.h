// Where the rooms are kept: one interface, with SQLite (one server) or
// PostgreSQL (servers sharing one database) behind it. Every method either
// does all of its work, committed to the disk, or throws StoreError and
// does none.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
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

class Store {
  public:
    virtual ~Store() = default;

    // False when a room of that code exists already.
    virtual bool createRoom(const RoomState& state, const StoredPlayer& gameMaster,
                            const StoredRecord& firstRecord) = 0;
    virtual std::optional<LoadedRoom> loadRoom(const std::string& code) = 0;
    virtual void addPlayer(const std::string& code, const StoredPlayer& player) = 0;
    virtual void renamePlayer(const std::string& code, std::int64_t number,
                              const std::string& name) = 0;
    virtual void lockRoom(const std::string& code) = 0;
    // Every change, of one room or many, in one commit: all of them or
    // none. A room's state kept is its records' part (seq, chain, epoch,
    // seed, closed, activity, bytes); its name and lock are not touched.
    // A change whose room does not hold seqBefore(change) when it is
    // written fails them all: another server wrote to the room meanwhile,
    // and its records, not these, hold those seqs.
    virtual void appendMany(const std::vector<RoomChange>& changes) = 0;
    // The roll `player` made with `nonce`, if any.
    virtual std::optional<StoredRecord> findRoll(const std::string& code, std::int64_t player,
                                                 const std::string& nonce) = 0;
    // Records after seq `after`, at most `limit`, in order.
    virtual std::vector<StoredRecord> records(const std::string& code, std::int64_t after,
                                              std::int64_t limit) = 0;
    // Rooms not closed whose epoch started before `epochBefore`, and rooms
    // with no activity since `idleBefore`.
    virtual std::vector<std::string> dueRooms(std::int64_t epochBefore,
                                              std::int64_t idleBefore) = 0;
    virtual void deleteRoom(const std::string& code) = 0;

    // Throws StoreError unless the store answers now (the health check).
    virtual void check() = 0;
    // Where the rooms are, for the log: never a password.
    virtual std::string where() const = 0;
};

}  // namespace table
