// What every connection of the server is given: the rooms and their
// store, the limits, the host rules, the log and the connections open (to
// close them when the server stops).
#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "table/address_limits.h"
#include "table/clock.h"
#include "table/event_log.h"
#include "table/host_policy.h"
#include "table/options.h"
#include "table/peer.h"
#include "table/room_registry.h"
#include "table/room_relay.h"
#include "table/store.h"
#include "table_core/client_message.h"

namespace table {

// The WebSockets open, to be closed when the server stops.
class OpenSockets {
  public:
    void add(const std::shared_ptr<Peer>& peer);
    void remove(const Peer* peer);
    // Sends each the message and closes it after.
    void closeAll(const std::shared_ptr<const std::string>& lastMessage);
    bool empty();

  private:
    std::mutex m_mutex;
    std::map<const Peer*, std::weak_ptr<Peer>> m_peers;
};

struct ServerContext {
    RoomRegistry& rooms;
    // Asked by the health check whether it answers.
    Store& store;
    AddressLimits& limits;
    const HostPolicy& hosts;
    EventLog& log;
    Clock& clock;
    OpenSockets& sockets;
    table_core::MessageLimits messageLimits{};
    // The reverse proxy whose X-Forwarded-For is believed.
    std::optional<std::string> trustedProxy{};
    // What may wait to be sent to one connection before it is closed.
    std::size_t sendQueueLimit = kDefaultSendQueueBytes;
    // A WebSocket is pinged this often; one that answers nothing for as
    // long after a ping is closed.
    std::chrono::seconds idlePing{kDefaultIdlePingSeconds};
    // The other servers of the table (none for a table of one server), and
    // whether they are told through a bus.
    const RoomRelay* relay = nullptr;
    bool hasBus = false;
};

}  // namespace table
