// A small client of the table for tests, over real loopback sockets: HTTP
// requests, and a WebSocket whose every wait is bounded, so that a server
// that says nothing fails the test instead of hanging it.
#pragma once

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
    TableClient() : m_ws(m_io) {}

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

    void sendText(const std::string& text) {
        beast::error_code ignored;
        m_ws.write(net::buffer(text), ignored);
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
    // Lets the socket's receive buffer stay small, for a client that
    // stops reading.
    void shrinkReceiveBuffer() {
        beast::get_lowest_layer(m_ws).socket().set_option(
            net::socket_base::receive_buffer_size(4096));
    }

  private:
    net::io_context m_io;
    websocket::stream<beast::tcp_stream> m_ws;
    beast::flat_buffer m_buffer;
    bool m_closed = false;
    bool m_reading = false;
    std::deque<Json> m_inbox{};
    std::uint16_t m_closeCode = 0;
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
