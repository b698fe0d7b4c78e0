// The real network: Boost.Beast over Boost.Asio, blocking, every step
// bounded by a timeout (a server that says nothing fails the call, it never
// hangs it). Plain HTTP and WebSocket; TLS is not spoken.
#pragma once

#include <chrono>

#include "table_client/network.h"

namespace table_client {

struct Timeouts {
    std::chrono::milliseconds connect{10'000};  // resolving, connecting, the upgrade
    std::chrono::milliseconds http{20'000};     // one whole HTTP exchange
    std::chrono::milliseconds send{10'000};     // one WebSocket message
};

class BeastNetwork final : public Network {
  public:
    explicit BeastNetwork(Timeouts timeouts = {}) : m_timeouts(timeouts) {}
    NetworkResult<HttpResponse> http(const RoomLink& server, const HttpRequest& request) override;
    NetworkResult<std::unique_ptr<Socket>> openSocket(const RoomLink& room) override;
    void pause(std::chrono::milliseconds delay) override;

  private:
    Timeouts m_timeouts;
};

}  // namespace table_client
