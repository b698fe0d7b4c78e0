// One TCP connection's HTTP requests: the page (GET / and /r/CODE, and
// its files), POST /api/rooms, GET /api/rooms/CODE/log, GET /healthz
// (200 while the store answers, 503 when not), and the upgrade of /api/rooms/CODE/socket to a
// WebSocket (handed on to WsSession). Host and Origin are checked before
// anything else is done.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <memory>
#include <optional>
#include <string>

#include "table/server_context.h"

namespace table {

class HttpSession final : public std::enable_shared_from_this<HttpSession> {
  public:
    HttpSession(boost::asio::ip::tcp::socket&& socket, ServerContext& context);
    void start();

  private:
    using Request = boost::beast::http::request<boost::beast::http::string_body>;
    using Response = boost::beast::http::response<boost::beast::http::string_body>;

    void read();
    void onRead(boost::beast::error_code error, std::size_t bytes);
    void upgrade(const Request& request, const std::string& address);
    Response answer(const Request& request, const std::string& address);
    Response health(const Request& request);
    Response createRoom(const Request& request, const std::string& address);
    Response roomLog(const Request& request, const std::string& address, const std::string& code,
                     const std::string& query);
    void respond(Response response);
    void onWrite(bool keepAlive, boost::beast::error_code error, std::size_t bytes);
    std::string clientAddress(const Request& request) const;

    boost::beast::tcp_stream m_stream;
    boost::beast::flat_buffer m_buffer;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> m_parser;
    ServerContext& m_context;
};

}  // namespace table
