// One room at the table: its seats and their connections, its records in
// order, its epoch's seed, and the game master's rights. Every change is
// committed to the store before anyone is told of it, and everyone is told
// in the room's order: each change is made and sent out under the room's
// lock, and each connection sends what it is given in order.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "table/clock.h"
#include "table/peer.h"
#include "table/replies.h"
#include "table/secrets.h"
#include "table/store.h"
#include "table/token_bucket.h"
#include "table/work_pool.h"
#include "table_core/client_message.h"
#include "table_core/seed_source.h"

namespace table {

// What every room is given by the server.
struct RoomServices {
    Store& store;
    Clock& clock;
    table_core::SeedSource& seeds;
    Secrets& secrets;
    WorkPool& workers;
    int maxDice = 1000;
};

// A seat taken, or why not.
struct JoinOutcome {
    std::optional<std::int64_t> player{};
    Message refusal{};
};

class Room : public std::enable_shared_from_this<Room> {
  public:
    Room(LoadedRoom loaded, RoomServices services);

    const std::string& code() const { return m_state.code; }

    // A new room's state, game master and first record (its first epoch).
    static LoadedRoom startNew(const std::string& code, const std::string& name,
                               const std::string& gameMasterToken, RoomServices& services,
                               StoredRecord& firstRecord);

    // Seats `peer` and sends it the welcome, who is here and the records
    // after `since`.
    JoinOutcome join(const std::shared_ptr<Peer>& peer, const table_core::JoinMessage& message);
    void leave(std::int64_t player, const Peer* peer);
    // A message after the join, from `peer` of seat `player`.
    void handle(std::int64_t player, const std::shared_ptr<Peer>& peer,
                const table_core::ClientMessage& message);

    // The log as the holder of `token` may see it ({"room", "records"}), or
    // empty for a token of no seat.
    std::optional<table_core::Json> logFor(const std::string& token, std::int64_t from,
                                           std::int64_t limit);

    // Reveals the epoch if it began before `epochBefore`; true when the
    // room has been idle since before `idleBefore`, revealed and may be
    // deleted.
    bool maintain(std::int64_t epochBefore, std::int64_t idleBefore);

  private:
    struct Seat {
        StoredPlayer stored{};
        std::string nameKey{};
        std::vector<std::weak_ptr<Peer>> peers{};
        TokenBucket rolls;
    };
    struct OpenAsk {
        std::int64_t player = 0;
        table_core::RollSpec dicePool{};
        bool answering = false;
    };

    void roll(std::int64_t player, const std::shared_ptr<Peer>& peer,
              const table_core::RollRequest& request);
    // On a worker: the roll's dice and luck, then committed and sent.
    void finishRoll(std::int64_t player, const table_core::RollRequest& request, std::int64_t epoch,
                    const table_core::Seed& seed);
    void ask(const std::shared_ptr<Peer>& peer, const table_core::AskMessage& message);
    void remove(const std::shared_ptr<Peer>& peer, std::int64_t player);
    void lock(const std::shared_ptr<Peer>& peer);
    // The reveal of the epoch, and a new epoch unless the room closes; under
    // the lock. False when the store failed.
    bool endEpoch(bool close);

    // Under the lock: seq, time and chain given to each body in turn,
    // committed with the room's state (`after`, or the present one), then
    // sent to every seat. False (nothing sent) when the store failed.
    bool commitAndSend(std::vector<table_core::RecordBody> bodies,
                       std::optional<double> luck = std::nullopt,
                       std::optional<std::int64_t> removedPlayer = std::nullopt,
                       RoomState* after = nullptr);
    void sendRecord(const StoredRecord& stored);
    void sendToAll(const Message& message, std::optional<std::int64_t> except = std::nullopt);
    void sendView(const std::shared_ptr<Peer>& peer, std::int64_t viewer,
                  const StoredRecord& stored);
    table_core::Json presence() const;
    int peopleCount() const;
    bool connected(const Seat& seat) const;
    Seat& seatOf(const StoredPlayer& player);

    std::mutex m_mutex;
    RoomServices m_services;
    RoomState m_state;
    std::map<std::int64_t, Seat> m_seats;
    std::map<std::int64_t, OpenAsk> m_asks;                    // by the ask's seq
    std::set<std::pair<std::int64_t, std::string>> m_rolling;  // player and nonce
};

}  // namespace table
