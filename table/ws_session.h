// One WebSocket at /api/rooms/CODE/socket: it must join within
// kJoinTimeout, then its messages go to its room and the room's messages
// come back in order. What waits to be sent is bounded (--send-queue-limit):
// a client that stops reading is disconnected rather than slowing the
// room. Idle connections are pinged (--idle-ping-seconds); a message over kMaxMessageBytes is
// refused by Beast's read_message_max, which closes with 1009.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "table/address_limits.h"
#include "table/peer.h"
#include "table/room.h"
#include "table/server_context.h"

namespace table {

class WsSession final : public Peer, public std::enable_shared_from_this<WsSession> {
  public:
    WsSession(boost::asio::ip::tcp::socket&& socket, ServerContext& context,
              std::shared_ptr<Room> room, std::unique_ptr<ConnectionTicket> ticket);
    ~WsSession() override;
    WsSession(const WsSession&) = delete;
    WsSession& operator=(const WsSession&) = delete;

    // Answers the upgrade request and starts reading.
    void start(const boost::beast::http::request<boost::beast::http::string_body>& request);

    void send(std::shared_ptr<const std::string> message) override;
    void closeWith(std::shared_ptr<const std::string> lastMessage) override;

  private:
    void onAccept(boost::beast::error_code error);
    void read();
    void onRead(boost::beast::error_code error, std::size_t bytes);
    void take(const std::string& text);
    void queue(std::shared_ptr<const std::string> message);
    void write();
    void onWrite(boost::beast::error_code error, std::size_t bytes);
    void closeGracefully();
    // The connection is over: out of its room, its socket closed.
    void finish();

    boost::beast::websocket::stream<boost::beast::tcp_stream> m_ws;
    boost::beast::flat_buffer m_buffer;
    boost::asio::steady_timer m_joinTimer;
    ServerContext& m_context;
    std::shared_ptr<Room> m_room;
    std::unique_ptr<ConnectionTicket> m_ticket;
    std::optional<std::int64_t> m_player;
    std::deque<std::shared_ptr<const std::string>> m_queue;
    std::size_t m_queuedBytes = 0;
    bool m_writing = false;
    bool m_closing = false;  // sends what is queued, then closes
    bool m_finished = false;
};

}  // namespace table
