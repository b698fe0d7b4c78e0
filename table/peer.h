// One connection of a seat as a room sees it: something to send messages
// to, in the order given, and to close. The WebSocket session is one; a
// room never waits for it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace table {

class Peer {
  public:
    virtual ~Peer() = default;
    // Queues one text message; never blocks.
    virtual void send(std::shared_ptr<const std::string> message) = 0;
    // Sends the error message and closes the connection after it.
    virtual void closeWith(std::shared_ptr<const std::string> lastMessage) = 0;
};

}  // namespace table
