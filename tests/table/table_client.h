// A small client of the table for tests, over real loopback sockets: HTTP
// requests, and a WebSocket whose every wait is bounded, so that a server
// that says nothing fails the test instead of hanging it.
#pragma once

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace table_test {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using Json = nlohmann::json;
using namespace std::chrono_literals;

struct HttpReply {
    int status = 0;
    std::string body{};
    std::map<std::string, std::string> headers{};
    Json json() const { return Json::parse(body, nullptr, false); }
};

// One HTTP request; headers given replace the defaults (Host included).
inline HttpReply httpRequest(std::uint16_t port, http::verb method, const std::string& target,
                             const std::string& body = {},
                             const std::map<std::string, std::string>& headers = {}) {
    net::io_context io;
    beast::tcp_stream stream(io);
    stream.expires_after(10s);
    stream.connect(net::ip::tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
    http::request<http::string_body> request{method, target, 11};
    request.set(http::field::host, "127.0.0.1:" + std::to_string(port));
    if (!body.empty()) request.set(http::field::content_type, "application/json");
    for (const auto& [name, value] : headers) {
        if (value.empty()) {
            request.erase(name);
        } else {
            request.set(name, value);
        }
    }
    request.body() = body;
    request.prepare_payload();
    http::write(stream, request);
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    beast::error_code error;
    http::read(stream, buffer, response, error);
    HttpReply reply{static_cast<int>(response.result_int()), response.body(), {}};
    for (const auto& field : response) {
        reply.headers[std::string(field.name_string())] = std::string(field.value());
    }
    return reply;
}

struct CreatedRoom {
    std::string code{};
    std::string gmToken{};
};

inline CreatedRoom createRoom(std::uint16_t port, const std::string& name = "Thursday game") {
    const HttpReply reply =
        httpRequest(port, http::verb::post, "/api/rooms", Json{{"name", name}}.dump());
    const Json json = reply.json();
    if (reply.status != 201 || !json.is_object()) return {};
    return {json.value("room", ""), json.value("gmToken", "")};
}

class TableClient {
  public:
    TableClient() : m_ws(m_io) {
        // Beast answers pings by itself while a read runs; counting them
        // shows the server's keep-alive.
        m_ws.control_callback([this](websocket::frame_type kind, beast::string_view) {
            if (kind == websocket::frame_type::ping) ++m_pings;
        });
    }

    // The upgrade's HTTP status: 101 when it was accepted.
    int connect(std::uint16_t port, const std::string& code,
                const std::map<std::string, std::string>& headers = {}) {
        auto& tcp = beast::get_lowest_layer(m_ws);
        beast::error_code error;
        tcp.socket().connect(net::ip::tcp::endpoint(net::ip::make_address("127.0.0.1"), port),
                             error);
        if (error) return 0;
        m_ws.set_option(websocket::stream_base::decorator([headers](websocket::request_type& r) {
            for (const auto& [name, value] : headers) r.set(name, value);
        }));
        m_ws.read_message_max(16 * 1024 * 1024);
        websocket::response_type response;
        // The asynchronous handshake keeps a refusal's response; the
        // synchronous one does not.
        m_ws.async_handshake(response, "127.0.0.1:" + std::to_string(port),
                             "/api/rooms/" + code + "/socket", [](beast::error_code) {});
        m_io.restart();
        m_io.run_for(10s);
        m_ws.text(true);
        return static_cast<int>(response.result_int());
    }

    // Bounded like the reads: a server that stops reading fails the test
    // instead of blocking it in a write.
    void sendText(const std::string& text) {
        // Held by the write itself, in case it outlives this call.
        auto held = std::make_shared<std::string>(text);
        auto written = std::make_shared<bool>(false);
        m_ws.async_write(net::buffer(*held), [held, written](beast::error_code, std::size_t) {
            *written = true;
        });
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!*written && std::chrono::steady_clock::now() < end) {
            m_io.restart();
            m_io.run_one_until(end);
        }
        // A write that cannot end in time ends the connection.
        if (!*written) {
            beast::error_code ignored;
            beast::get_lowest_layer(m_ws).socket().close(ignored);
        }
    }
    void send(const Json& message) { sendText(message.dump()); }

    // The next message, or empty when none comes in `timeout` or the
    // connection has closed (closeCode() then says how). A read that does
    // not end in time is left running for the next call.
    std::optional<Json> receive(std::chrono::milliseconds timeout = 5000ms) {
        if (m_inbox.empty() && !m_closed && !m_reading) {
            m_reading = true;
            m_ws.async_read(m_buffer, [this](beast::error_code error, std::size_t) {
                m_reading = false;
                if (error) {
                    m_closed = true;
                    m_closeCode = m_ws.reason().code;
                    return;
                }
                m_inbox.push_back(
                    Json::parse(beast::buffers_to_string(m_buffer.data()), nullptr, false));
                m_buffer.consume(m_buffer.size());
            });
        }
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (m_inbox.empty() && m_reading && std::chrono::steady_clock::now() < end) {
            m_io.restart();
            m_io.run_one_until(end);
        }
        if (m_inbox.empty()) return std::nullopt;
        Json message = m_inbox.front();
        m_inbox.pop_front();
        return message;
    }
    // The next message of `type`, passing over the others (kept in
    // skipped()).
    std::optional<Json> receiveType(const std::string& type,
                                    std::chrono::milliseconds timeout = 5000ms) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            auto message = receive(std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now()));
            if (!message) return std::nullopt;
            if (message->value("type", "") == type) return message;
            m_skipped.push_back(*message);
        }
        return std::nullopt;
    }
    // Joins and returns the welcome (or the refusal).
    std::optional<Json> join(const std::string& name,
                             const std::optional<std::string>& token = std::nullopt,
                             std::optional<std::int64_t> since = std::nullopt) {
        Json message{{"type", "join"}, {"name", name}};
        if (token) message["token"] = *token;
        if (since) message["since"] = *since;
        send(message);
        auto reply = receive();
        if (reply && reply->value("type", "") == "welcome") m_welcome = *reply;
        return reply;
    }
    // No message within `quiet`.
    bool silent(std::chrono::milliseconds quiet = 300ms) {
        const auto message = receive(quiet);
        if (message) m_skipped.push_back(*message);
        return !message;
    }

    bool closed() const { return m_closed; }
    int closeCode() const { return static_cast<int>(m_closeCode); }
    const Json& welcome() const { return m_welcome; }
    std::vector<Json>& skipped() { return m_skipped; }
    // Pings the server sent that a read has passed (each answered).
    int pings() const { return m_pings; }
    // Reads until `count` pings have come, or `timeout` has passed; the
    // messages read on the way are kept in skipped().
    bool awaitPings(int count, std::chrono::milliseconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (m_pings < count && !m_closed && std::chrono::steady_clock::now() < end) {
            if (auto message = receive(100ms)) m_skipped.push_back(*message);
        }
        return m_pings >= count;
    }

    // Before connect(), for a client that is to stop reading: a small
    // receive window and small segments keep what the two kernels hold for
    // it to some hundred KB (on loopback the server's send buffer would
    // otherwise grow to megabytes), so that the server's own queue is what
    // fills.
    void keepSocketBuffersSmall() {
        auto& socket = beast::get_lowest_layer(m_ws).socket();
        socket.open(net::ip::tcp::v4());
        socket.set_option(net::socket_base::receive_buffer_size(4096));
        const int segment = 536;
        ::setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
    }

  private:
    net::io_context m_io;
    websocket::stream<beast::tcp_stream> m_ws;
    beast::flat_buffer m_buffer;
    bool m_closed = false;
    bool m_reading = false;
    std::deque<Json> m_inbox{};
    std::uint16_t m_closeCode = 0;
    int m_pings = 0;
    Json m_welcome{};
    std::vector<Json> m_skipped{};
};

// A roll request with a fresh nonce unless one is given.
inline Json rollRequest(int dice, const std::string& visibility, const std::string& nonce,
                        const std::string& label = "") {
    return {{"type", "roll"},           {"dice", dice},          {"target", 5},  {"mode", "D6"},
            {"openTest", false},        {"allowSuccess", false}, {"overNum", 6}, {"label", label},
            {"visibility", visibility}, {"nonce", nonce}};
}

}  // namespace table_test
