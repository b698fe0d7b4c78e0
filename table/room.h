// One room at the table: its seats and their connections, its records in
// order, its epoch's seed, and the game master's rights. Every change is
// committed to the store before anyone is told of it, and everyone is told
// in the room's order: changes wait in the room for the committer, which
// takes all of them at once and commits them with other rooms' in one
// group; the room hands in no more until that group is settled, its
// records are sent out under the room's lock, and each connection sends
// what it is given in order.
//
// Where several servers share the store, each holds the room for its own
// connections and follows the store: what the others commit is read and
// sent on here in seq order (when the bus says so, when this server's own
// change finds the room moved on, or when a join comes), a change that
// lost its seq to another server is built again on what the store holds,
// and who is connected counts the others' connections as their servers
// report them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/luck.h"
#include "table/clock.h"
#include "table/committer.h"
#include "table/peer.h"
#include "table/replies.h"
#include "table/room_news.h"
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
    Committer& committer;
    Clock& clock;
    table_core::SeedSource& seeds;
    Secrets& secrets;
    WorkPool& workers;
    int maxDice = 1000;
    // The other servers of the table, if any.
    RoomNews* news = nullptr;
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
    // deleted. Waits for the reveal's commit: never on a thread the
    // committer waits for.
    bool maintain(std::int64_t epochBefore, std::int64_t idleBefore);

    // The store may hold records of this room that another server
    // committed after `seq` (none: it may hold anything new): they are
    // read and sent on now, or after the change at the store settles.
    void follow(std::optional<std::int64_t> seq = std::nullopt);
    // Server `server` has these players of the room connected, until
    // `until` (milliseconds) unless it says so again; none: it has none.
    void heardHere(const std::string& server, const std::vector<std::int64_t>& players,
                   std::int64_t until);
    // Forgets what other servers said of their connections before `now`.
    void forgetPresence(std::int64_t now);
    // The players connected through this server, for the others.
    std::vector<std::int64_t> playersHere();
    std::int64_t lastSeq();
    // Nobody has been connected to the room through this server since
    // before `before` (milliseconds), and it has no work under way.
    bool quietSince(std::int64_t before);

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

    // A record body, with the luck of a roll.
    struct Entry {
        table_core::RecordBody body;
        std::optional<engine::RollLuck> luck{};
    };
    enum class Outcome { Committed, Refused, Failed };
    // A change waiting for the committer.
    struct Change {
        // Under the lock, when the group is formed, on the room's state
        // after the changes before it in the group (which it may change):
        // its records, or none when it is refused (having said why).
        std::function<std::vector<Entry>(RoomState& next)> build;
        // Under the lock, after the commit (its records sent) or its
        // failure, or after its refusal; the seq of its first record.
        std::function<void(Outcome outcome, std::int64_t seq)> settle;
    };

    void roll(std::int64_t player, const std::shared_ptr<Peer>& peer,
              const table_core::RollRequest& request);
    // On a worker: the roll's dice and luck, then handed to the committer.
    void finishRoll(std::int64_t player, const table_core::RollRequest& request, std::int64_t epoch,
                    const table_core::Seed& seed);
    void ask(const std::shared_ptr<Peer>& peer, const table_core::AskMessage& message);
    void remove(const std::shared_ptr<Peer>& peer, std::int64_t player);
    void lock(const std::shared_ptr<Peer>& peer);
    // The reveal of the epoch, and a new epoch unless the room closes;
    // `settle` as a change's.
    void endEpoch(bool close, const std::shared_ptr<Peer>& peer,
                  std::function<void(Outcome)> settle = {});

    // Under the lock: `change` waits for the next group.
    void submit(Change change);
    void handIn();
    // The committer's side of the room's job.
    std::optional<RoomChange> gather();
    void settle(CommitOutcome outcome);
    // Under the lock: takes in what the store holds past m_state (records
    // other servers committed, or this server's own whose commit's answer
    // was lost), sending the records on in order and taking the store's
    // seats, asks, epoch and seed. The records taken in, or none when the
    // store cannot be read.
    std::optional<std::vector<StoredRecord>> followStore();
    // Under the lock: followStore() when the store may be ahead.
    void followIfBehind();
    // Seats the store holds that this server has not seen, and the game
    // master's name given elsewhere.
    void takeSeats(const std::vector<StoredPlayer>& players);
    // A removed player's seat: its connections told and closed.
    void dropSeat(std::int64_t player);
    // Under the lock, around a change of who is connected: "joined" and
    // "left" for each seat whose connection changed, and this server's
    // connections reported to the others.
    std::map<std::int64_t, bool> whoIsConnected() const;
    void tellPresenceChanges(const std::map<std::int64_t, bool>& before, bool reportHere);
    void tellSeat(std::int64_t player, const Message& message);
    void closeAll(const Message& lastMessage);
    void sendRecord(const StoredRecord& stored);
    // Whether `peer` holds the record of `seq` already (m_heldAhead).
    bool holdsAlready(const Peer* peer, std::int64_t seq);
    void sendToAll(const Message& message, std::optional<std::int64_t> except = std::nullopt);
    void sendView(const std::shared_ptr<Peer>& peer, std::int64_t viewer,
                  const StoredRecord& stored);
    table_core::Json presence() const;
    int peopleCount() const;
    // Connected here or, as their servers report, through another server.
    bool connected(const Seat& seat) const;
    static bool connectedHere(const Seat& seat);
    // playersHere() under the lock.
    std::vector<std::int64_t> localPlayers() const;
    Seat& seatOf(const StoredPlayer& player);

    std::mutex m_mutex;
    RoomServices m_services;
    RoomState m_state;
    std::map<std::int64_t, Seat> m_seats;
    std::map<std::int64_t, OpenAsk> m_asks;                    // by the ask's seq
    std::set<std::pair<std::int64_t, std::string>> m_rolling;  // player and nonce
    std::vector<Change> m_waiting;                             // for the next group
    std::vector<Change> m_committing;                          // in the group at the disk
    RoomChange m_inGroup{};                  // their records and the state after them
    std::vector<std::size_t> m_recordsOf{};  // how many of those each made
    std::set<std::int64_t> m_removing{};     // players whose removal is in the group
    bool m_handedIn = false;                 // a job of this room is with the committer
    // A commit failed, yet may have reached the store (its answer lost as
    // the database went down): the store's seq may be ahead of m_state's.
    bool m_mayBeBehind = false;
    // Another server may have committed to the room while its job was with
    // the committer: followed before the next group.
    bool m_followWanted = false;
    // Groups in a row that found the room moved on by another server.
    int m_staleRounds = 0;
    // Rolls waiting here whose seat and nonce another server rolled: their
    // records came from the store, and they are not rolled again.
    std::set<std::pair<std::int64_t, std::string>> m_madeElsewhere;
    // Other servers' connected players, by server.
    struct SeatsThere {
        std::set<std::int64_t> players{};
        std::int64_t until = 0;
    };
    std::map<std::string, SeatsThere> m_elsewhere;
    // Connections that joined holding records past the room's seq here,
    // with the last seq each holds.
    std::map<const Peer*, std::int64_t> m_heldAhead;
    // When the room last had a connection here (or was loaded).
    std::int64_t m_lastHere = 0;
};

}  // namespace table
