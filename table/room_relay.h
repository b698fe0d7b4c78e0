// Keeps one server's rooms in step with the table's other servers, where
// several share one store. What the rooms tell (RoomNews) goes on the bus
// as small JSON messages on the room's channel:
//
//   {"from":SERVER,"seq":N}         the room's records up to N are committed
//   {"from":SERVER,"seats":true}    a seat was taken or the room locked
//   {"from":SERVER,"here":[1,4]}    who is connected through SERVER
//   {"from":SERVER,"hello":true}    SERVER hears the room now: say who is here
//
// and what the bus brings reaches the rooms: a room another server has
// committed to follows the store (on the relay's own thread, once however
// many messages name it), and another server's connected players count as
// connected until that server stops saying so. The bus is only a prompt:
// while it is away, or when there is none, the rooms with connections
// here are looked up in the store every second, and after it comes back
// every room held follows the store once.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "table/bus.h"
#include "table/clock.h"
#include "table/event_log.h"
#include "table/room_news.h"
#include "table/room_registry.h"
#include "table/store.h"
#include "table_core/json_reading.h"

namespace table {

class RoomRelay final : public RoomNews {
  public:
    // `bus` may be null: a store shared without a bus is then polled.
    // `server` names this server to the others (a random token).
    RoomRelay(Store& store, Bus* bus, Clock& clock, std::string server, EventLog& log);
    ~RoomRelay() override;
    RoomRelay(const RoomRelay&) = delete;
    RoomRelay& operator=(const RoomRelay&) = delete;

    // Starts the bus and the relay's thread, for the rooms of `rooms`.
    void start(RoomRegistry& rooms);
    void stop();

    void listen(const std::string& code) override;
    void committed(const std::string& code, std::int64_t seq) override;
    void seatsChanged(const std::string& code) override;
    void here(const std::string& code, const std::vector<std::int64_t>& players) override;

    // For the health check: there is a bus and it is reachable now.
    bool busReachable() const;

  private:
    // A message from the bus, on the bus's thread.
    void heard(const std::string& code, const std::string& text);
    void run();
    // On the relay's thread, every kStorePollInterval while the bus cannot
    // prompt: the rooms with connections here, looked up in the store.
    void poll();
    // On the relay's thread, every kPresenceInterval: who is here, said
    // again, and what silent servers said forgotten.
    void refreshPresence();
    void publish(const std::string& code, const char* member, table_core::Json value);

    Store& m_store;
    Bus* m_bus;
    Clock& m_clock;
    std::string m_server;
    EventLog& m_log;
    RoomRegistry* m_rooms = nullptr;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    // Rooms to follow, with the seq heard (none: whatever is new).
    std::map<std::string, std::optional<std::int64_t>> m_toFollow;
    struct HeardHere {
        std::string code;
        std::string server;
        std::vector<std::int64_t> players;
    };
    std::vector<HeardHere> m_heardHere;
    std::vector<std::string> m_hellos;  // rooms whose newcomer asks who is here
    bool m_followAll = false;           // the bus came back
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace table
