/*
 * Turns Beast's asynchronous operations into blocking calls by running an io_context on the
 * caller's own thread until the awaited handler has run. An HTTP request has a context of its own,
 * while a BeastSocket keeps one for its whole life, and its operations advance just while one of
 * its methods runs that context. A read may therefore stay pending between calls, and its message
 * lands in m_inbox whichever call happens to run its handler. Nothing here is locked, so a socket
 * belongs to one thread at a time.
 */
#include "table_client/beast_network.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <thread>

#include "table_core/limits.h"

namespace table_client {

namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;

// A server's answer is bounded: a log page of 500 records, each at most
// one roll of the largest pool, stays far below this.
constexpr std::size_t kMaxResponseBytes = std::size_t{256} * 1024 * 1024;
// What the server sends on a socket: a join's records come in messages of
// their own, each far below this.
constexpr std::size_t kMaxSocketMessage = std::size_t{64} * 1024 * 1024;

// Marks the failure as worth another try; open() builds the server's refusals itself, because some
// of those are final.
NetworkError lost(const std::string& what, const beast::error_code& error) {
    return {what + " failed: " + error.message(), true};
}

// Resolves and connects `stream` to the server within its expiry.
beast::error_code connect(net::io_context& io, beast::tcp_stream& stream, const RoomLink& server) {
    tcp::resolver resolver(io);
    // Stands until a handler replaces it, so a step that never reports back reads as a failure.
    beast::error_code result = net::error::timed_out;
    bool done = false;
    resolver.async_resolve(server.host, std::to_string(server.port),
                           [&](beast::error_code error, const tcp::resolver::results_type& found) {
                               if (error) {
                                   result = error;
                                   done = true;
                                   return;
                               }
                               // Started inside the resolver's handler, so the context still has
                               // work and a single run() covers both steps.
                               stream.async_connect(found,
                                                    [&](beast::error_code e, const tcp::endpoint&) {
                                                        result = e;
                                                        done = true;
                                                    });
                           });
    // A context that has run out of work stays stopped, and run() would return at once without
    // this. The handlers refer to locals here, which is sound because run() returns after they are
    // done.
    io.restart();
    io.run();
    if (!done) resolver.cancel();
    return result;
}

class BeastSocket final : public Socket {
  public:
    BeastSocket(Timeouts timeouts) : m_timeouts(timeouts), m_ws(m_io) {}

    NetworkError open(const RoomLink& room) {
        auto& lowest = beast::get_lowest_layer(m_ws);
        // One deadline spans the connect and the upgrade: if connecting takes 3 of 10 seconds, 7
        // are left for the handshake.
        lowest.expires_after(m_timeouts.connect);
        if (const beast::error_code error = connect(m_io, lowest, room)) {
            return lost("connecting to " + hostHeader(room), error);
        }
        const std::string origin = originOf(room);
        m_ws.set_option(websocket::stream_base::decorator([origin](websocket::request_type& r) {
            r.set(http::field::origin, origin);
            r.set(http::field::user_agent, "korvessan-roll");
        }));
        m_ws.read_message_max(kMaxSocketMessage);
        websocket::response_type response;
        beast::error_code result = net::error::timed_out;
        m_ws.async_handshake(response, hostHeader(room), "/api/rooms/" + room.code + "/socket",
                             [&](beast::error_code error) { result = error; });
        m_io.restart();
        m_io.run();
        if (result) {
            // A response that was never filled in has status 200, so a timeout or a broken
            // connection falls through to lost(). A real 503 is a refusal worth retrying, as is
            // 429; a 403 or 404 is final.
            const int status = static_cast<int>(response.result_int());
            if (status >= 400) {
                const auto code = response.find("X-Table-Error");
                std::string sentence =
                    "the table refused the connection (HTTP " + std::to_string(status);
                if (code != response.end()) sentence += ", " + std::string(code->value());
                // Replaces the sentence begun above, which is why the closing bracket is left out
                // for 404.
                if (status == 404) sentence = "the table has no such room";
                return {sentence + (status == 404 ? "" : ")"), status == 429 || status >= 500};
            }
            return lost("the WebSocket upgrade", result);
        }
        // From here on the WebSocket's own pings and the calls' deadlines
        // bound the waits.
        lowest.expires_never();
        m_ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        m_ws.text(true);
        return {};
    }

    bool send(const std::string& text) override {
        if (m_closed) return false;
        bool done = false;
        beast::error_code result;
        // The handler writes to this call's locals and the write reads from the caller's text, so
        // neither may be left pending on return; hence drop() when time runs out.
        m_ws.async_write(net::buffer(text), [&](beast::error_code error, std::size_t) {
            result = error;
            done = true;
        });
        const auto end = std::chrono::steady_clock::now() + m_timeouts.send;
        // One step may run the handler of a read left over from receive() instead, so the loop
        // goes on until the write itself is done or its time is up.
        while (!done && std::chrono::steady_clock::now() < end) {
            m_io.restart();
            m_io.run_one_until(end);
        }
        // A message cut off halfway cannot be resumed on the same WebSocket, so a failed or late
        // write ends the connection.
        if (!done || result) drop();
        return !m_closed;
    }

    std::optional<std::string> receive(std::chrono::milliseconds timeout) override {
        // Beast allows one read at a time; m_reading stops a second from starting while an earlier
        // call's read is still pending.
        if (m_inbox.empty() && !m_closed && !m_reading) {
            m_reading = true;
            m_ws.async_read(m_buffer, [this](beast::error_code error, std::size_t) {
                m_reading = false;
                if (error) {
                    m_closed = true;
                    return;
                }
                m_inbox.push_back(beast::buffers_to_string(m_buffer.data()));
                m_buffer.consume(m_buffer.size());
            });
        }
        // A read that does not end in time is left running for the next call.
        const auto end = std::chrono::steady_clock::now() + timeout;
        // A failed read clears m_reading and so ends the wait early. With a timeout of zero the
        // loop does not run, and just a message already in the inbox is returned.
        while (m_inbox.empty() && m_reading && std::chrono::steady_clock::now() < end) {
            m_io.restart();
            m_io.run_one_until(end);
        }
        if (m_inbox.empty()) return std::nullopt;
        std::string message = std::move(m_inbox.front());
        m_inbox.pop_front();
        return message;
    }

    // Messages that arrived before the loss are handed out first; until the inbox is empty the
    // socket does not count as closed.
    bool closed() const override { return m_closed && m_inbox.empty(); }

  private:
    void drop() {
        beast::error_code ignored;
        beast::get_lowest_layer(m_ws).socket().close(ignored);
        // Closing the socket aborts what is pending, and polling runs the handlers that are ready,
        // while what they refer to still exists.
        m_io.restart();
        m_io.poll();
        m_closed = true;
    }

    Timeouts m_timeouts;
    // Declared before m_ws, which is built on it, so that it is also destroyed after it.
    net::io_context m_io;
    websocket::stream<beast::tcp_stream> m_ws;
    beast::flat_buffer m_buffer;
    std::deque<std::string> m_inbox{};
    bool m_reading = false;
    bool m_closed = false;
};

}  // namespace

NetworkResult<HttpResponse> BeastNetwork::http(const RoomLink& server, const HttpRequest& request) {
    net::io_context io;
    beast::tcp_stream stream(io);
    // Set once for the connect, the write and the read together, not anew for each.
    stream.expires_after(m_timeouts.http);
    if (const beast::error_code error = connect(io, stream, server)) {
        return {std::nullopt, lost("connecting to " + hostHeader(server), error)};
    }
    // Any method other than "POST" goes out as GET; 11 means HTTP/1.1.
    http::request<http::string_body> out{
        request.method == "POST" ? http::verb::post : http::verb::get, request.target, 11};
    out.set(http::field::host, hostHeader(server));
    out.set(http::field::user_agent, "korvessan-roll");
    if (request.method == "POST") out.set(http::field::origin, originOf(server));
    if (!request.bearer.empty()) out.set(http::field::authorization, "Bearer " + request.bearer);
    if (!request.body.empty()) out.set(http::field::content_type, "application/json");
    out.body() = request.body;
    // Has to follow the body, since it works out Content-Length from it.
    out.prepare_payload();
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    // Without this the parser keeps Beast's default limit for a response, 8 MB.
    parser.body_limit(kMaxResponseBytes);
    beast::error_code result = net::error::timed_out;
    http::async_write(stream, out, [&](beast::error_code error, std::size_t) {
        if (error) {
            result = error;
            return;
        }
        // The read starts once the request is written; until it ends, or the write fails, result
        // keeps its timeout value.
        http::async_read(stream, buffer, parser,
                         [&](beast::error_code e, std::size_t) { result = e; });
    });
    io.restart();
    io.run();
    if (result) return {std::nullopt, lost("the request to " + hostHeader(server), result)};
    beast::error_code ignored;
    stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    // An answer such as 404 is still a value here, so callers must look at the status and not just
    // at ok().
    return {HttpResponse{static_cast<int>(parser.get().result_int()), parser.get().body()}, {}};
}

NetworkResult<std::unique_ptr<Socket>> BeastNetwork::openSocket(const RoomLink& room) {
    auto socket = std::make_unique<BeastSocket>(m_timeouts);
    NetworkError error = socket->open(room);
    // An empty sentence is how open() reports success, so each of its failures needs some text.
    if (!error.sentence.empty()) return {std::nullopt, std::move(error)};
    return {std::unique_ptr<Socket>(std::move(socket)), {}};
}

void BeastNetwork::pause(std::chrono::milliseconds delay) { std::this_thread::sleep_for(delay); }

}  // namespace table_client
