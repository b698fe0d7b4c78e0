// The network a table's client works over, behind one interface, so that
// the client's rules (joining, retrying a roll with the same nonce, paging
// the log) are tested with a scripted network and the real one
// (beast_network.h) is a thin layer. Every call is blocking and bounded in
// time.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "table_client/room_link.h"

namespace table_client {

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string target{};        // "/api/rooms/CODE/log?from=1&limit=500"
    std::string body{};          // sent as application/json when not empty
    std::string bearer{};        // Authorization: Bearer, when not empty
};

struct HttpResponse {
    int status = 0;
    std::string body{};
};

// Why a call failed, one sentence; `retry` when trying again may help (the
// connection failed or timed out), not when the server refused.
struct NetworkError {
    std::string sentence{};
    bool retry = false;
};

template <class T>
struct NetworkResult {
    std::optional<T> value{};
    NetworkError error{};
    bool ok() const { return value.has_value(); }
};

// One WebSocket to a room.
class Socket {
  public:
    virtual ~Socket() = default;
    // Sends one text message; false when the connection is lost.
    virtual bool send(const std::string& text) = 0;
    // The next text message, or empty when none comes within `timeout` or
    // the connection is lost (closed() then says so).
    virtual std::optional<std::string> receive(std::chrono::milliseconds timeout) = 0;
    virtual bool closed() const = 0;
};

class Network {
  public:
    virtual ~Network() = default;
    // One HTTP request to `server`'s host and port, with its Host and Origin.
    virtual NetworkResult<HttpResponse> http(const RoomLink& server,
                                             const HttpRequest& request) = 0;
    // The room's WebSocket, /api/rooms/CODE/socket, upgraded.
    virtual NetworkResult<std::unique_ptr<Socket>> openSocket(const RoomLink& room) = 0;
    // Waits before trying again (a test's network does not).
    virtual void pause(std::chrono::milliseconds delay) = 0;
};

}  // namespace table_client
