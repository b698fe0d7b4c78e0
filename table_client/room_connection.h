// A live seat at a room, for a program that stays at the table (the window
// program): it joins, keeps every record and hidden view the room sends, in
// order and once each, sends rolls and the game master's commands, and
// reconnects by itself with `since` after a dropped connection, sending
// again, with the same nonces, the rolls not yet answered (the server rolls
// a nonce once per seat, so nothing is rolled twice).
//
// The seat's token is kept across runs where the join names a file for it
// (seat_tokens.h): read on the connection's thread when the join brings no
// token, written there once the table has given or accepted one, before
// any roll is sent.
//
// All of it runs on a thread of its own, so that a window's thread never
// waits on the network; what happens is told through RoomListener, called
// on that thread (a window hands each call on to its own thread).
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "table_client/network.h"
#include "table_client/room_link.h"
#include "table_core/roll_spec.h"
#include "table_core/server_message.h"

namespace table_client {

// What the welcome says about the seat and the room.
struct Welcome {
    std::string roomName{};
    std::int64_t player = -1;
    std::string name{};
    bool gameMaster = false;
    bool locked = false;
    bool closed = false;
    std::int64_t latest = 0;
    int maxDice = 0;
    std::string token{};  // the seat's (new, or the one the join gave)
    // Why the seat's token could not be kept for the next run, or empty.
    std::string tokenProblem{};
};

struct Person {
    std::int64_t player = -1;
    std::string name{};
    bool connected = false;
    friend bool operator==(const Person&, const Person&) = default;
};

// The connection as the player should hear of it.
enum class LinkState {
    Connecting,    // the first connection is being made
    Connected,     // joined
    Reconnecting,  // the connection was lost or could not be made; trying again
    Ended,         // for good: refused, removed, the room closed, or left
};

// Told on the connection's own thread. A roll's answer is also told as an
// ordinary record (or hidden view) before `rollAnswered`.
class RoomListener {
  public:
    virtual ~RoomListener() = default;
    // `sentence` says why, for Reconnecting and Ended; empty otherwise.
    virtual void stateChanged(LinkState state, const std::string& sentence) = 0;
    virtual void welcomed(const Welcome& welcome) = 0;
    // Everyone at the table, after a join and whenever someone comes or goes.
    virtual void peopleChanged(const std::vector<Person>& people) = 0;
    // A record or hidden view with a seq not told before.
    virtual void recordReceived(const table_core::RecordMessage& message) = 0;
    // The table answered the roll sent with `nonce`: its record, or for a
    // blind roll of a player its hidden view.
    virtual void rollAnswered(const std::string& nonce,
                              const table_core::RecordMessage& message) = 0;
    // The table refused a message: `nonce` names the roll refused, empty for
    // anything else (a game master's command).
    virtual void refused(const std::string& nonce, const std::string& code,
                         const std::string& sentence) = 0;
    // The room was locked to new players.
    virtual void lockedChanged(bool locked) = 0;
};

struct JoinRequest {
    RoomLink room{};
    std::string name{};
    std::optional<std::string> token{};  // the seat's, to sit in it again
    std::int64_t since = 0;              // the last seq already held
    // Where the seat's token is kept across runs (tokenPath()); empty: not
    // kept. Read when `token` is not given.
    std::string tokenFile{};
};

struct ConnectionTiming {
    std::chrono::milliseconds poll{100};        // how often the thread looks at its queue
    std::chrono::milliseconds retry{1'000};     // between connections
    std::chrono::milliseconds keepAlive{20'000};  // a ping after this long without a message
};

class RoomConnection {
  public:
    // Starts the thread; `network` and `listener` must outlive the object.
    RoomConnection(Network& network, RoomListener& listener, JoinRequest join,
                   ConnectionTiming timing = {});
    // Leaves the table: the thread ends and is joined.
    ~RoomConnection();
    RoomConnection(const RoomConnection&) = delete;
    RoomConnection& operator=(const RoomConnection&) = delete;

    // Sends `request` (with its nonce, from makeNonce()) now or once
    // connected, and again after each reconnection until it is answered.
    void roll(const table_core::RollRequest& request);
    // The game master's commands; the table refuses them from anyone else.
    void ask(std::int64_t player, const table_core::RollSpec& dicePool);
    void reveal();
    void remove(std::int64_t player);
    void lock();
    void close();

  private:
    void run();
    // One connection's life; false when the seat is lost for good.
    bool session(Socket& socket);
    bool handle(Socket& socket, const std::string& text);
    void sendPending(Socket& socket);
    bool waitOrStop(std::chrono::milliseconds delay);
    void queue(std::string message);

    Network& m_network;
    RoomListener& m_listener;
    JoinRequest m_join;
    ConnectionTiming m_timing;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::deque<std::string> m_outbox;  // commands waiting for a connection
    struct Pending {
        table_core::RollRequest request;
        std::string text;
    };
    std::deque<Pending> m_newRolls;  // rolls the thread has not taken yet

    // The thread's own.
    std::vector<Pending> m_unanswered;
    std::int64_t m_lastSeq = 0;
    std::int64_t m_player = -1;
    bool m_everJoined = false;
    bool m_rejoin = false;  // a record was skipped: join again from the last held
    bool m_tokenKept = false;  // the seat's token is in the join's token file
    std::vector<Person> m_people;

    std::thread m_thread;  // last: started once everything above is ready
};

}  // namespace table_client
