/*
 * Serves one connection's requests in a loop: read waits for a request, onRead either hands it to
 * upgrade or has answer build a response, respond writes that, and onWrite reads again or closes.
 * One operation is pending at a time, so the buffer and the parser need no lock. Each pending
 * handler holds a shared pointer to the session, which therefore lives as long as it waits for
 * something and ends when a step starts nothing new. Refusals come before work: host and origin
 * first, then the address's limits, then the rooms and their store.
 */
#include "table/http_session.h"

#include <boost/asio/dispatch.hpp>
#include <boost/beast/websocket.hpp>
#include <charconv>

#include "base/ascii.h"
#include "table/limits.h"
#include "table/replies.h"
#include "table/web_files.h"
#include "table/ws_session.h"
#include "table_core/names.h"

namespace table {

namespace beast = boost::beast;
namespace http = beast::http;
using table_core::Json;

namespace {

constexpr std::string_view kRoomsPath = "/api/rooms";
constexpr std::string_view kHealthPath = "/healthz";
// The slash at the end keeps this prefix from matching kRoomsPath itself, where rooms are created.
constexpr std::string_view kRoomPrefix = "/api/rooms/";
constexpr std::size_t kMaxHeaderBytes = std::size_t{8} * 1024;
// The error code of a refused upgrade.
constexpr std::string_view kErrorHeader = "X-Table-Error";

// "/api/rooms/CODE/<what>" gives CODE, or empty.
std::string roomCodeIn(std::string_view path, std::string_view what) {
    // With "log", "/api/rooms/AB12/log" is cut to "AB12/log", the slash is found at 4, and "AB12"
    // comes back. "/api/rooms/AB12/x/log" leaves "x/log" after the first slash and does not match.
    // "/api/rooms//log" gives an empty code, which callers take as no match. The code's own
    // characters are not checked here.
    if (!path.starts_with(kRoomPrefix)) return {};
    path.remove_prefix(kRoomPrefix.size());
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos || path.substr(slash + 1) != what) return {};
    return std::string(path.substr(0, slash));
}

// The value of `name` in a query "a=1&b=2"; empty when absent.
std::optional<std::string_view> queryValue(std::string_view query, std::string_view name) {
    // Takes one pair at a time off the front, so the first of two equal names wins. The value is
    // returned as it was sent, with no percent-decoding, and it points into the caller's query,
    // which must outlive it.
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        // The '=' must follow the name at once, so "fromage=1" is not taken for "from". The size
        // is compared first to keep the index inside the pair.
        if (pair.starts_with(name) && pair.size() > name.size() && pair[name.size()] == '=') {
            return pair.substr(name.size() + 1);
        }
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return std::nullopt;
}

// The whole text must be digits: "12x" stops before the end and a number too big for 64 bits sets
// the error, so both give nothing. The sign is tested apart because from_chars would itself accept
// "-5". Callers can thus count on a value of 0 or more.
std::optional<std::int64_t> decimal(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
        text.front() == '-' || text.front() == '+') {
        return std::nullopt;
    }
    return value;
}

using HttpResponse = http::response<http::string_body>;

HttpResponse jsonResponse(http::status status, const Json& body, unsigned version) {
    HttpResponse response{status, version};
    response.set(http::field::server, "korvessan-table");
    response.set(http::field::content_type, "application/json");
    // Answers built here can carry a game master's token or a room's log, which no cache should
    // keep.
    response.set(http::field::cache_control, "no-store");
    response.body() = body.dump();
    // Must come after the body is set, since it works out Content-Length from it.
    response.prepare_payload();
    return response;
}

HttpResponse errorResponse(http::status status, std::string_view code, std::string_view sentence,
                           unsigned version) {
    return jsonResponse(status, Json{{"error", code}, {"message", sentence}}, version);
}

// The page's file, with the headers that keep it to this server: no
// script, style or connection from elsewhere, no framing, no referrer.
HttpResponse pageResponse(const WebFile& file, std::string_view host, unsigned version) {
    // The host is written into the policy header as it stands, so the caller must have put it
    // through isPlainHost first.
    HttpResponse response{http::status::ok, version};
    response.set(http::field::server, "korvessan-table");
    response.set(http::field::content_type, file.contentType);
    // A browser may keep the file but has to ask again before it uses its copy.
    response.set(http::field::cache_control, "no-cache");
    response.set("Content-Security-Policy", contentSecurityPolicy(host));
    response.set("Referrer-Policy", "no-referrer");
    response.set("X-Content-Type-Options", "nosniff");
    response.body() = std::string(file.body);
    response.prepare_payload();
    return response;
}

}  // namespace

HttpSession::HttpSession(boost::asio::ip::tcp::socket&& socket, ServerContext& context)
    : m_stream(std::move(socket)), m_context(context) {}

// The first read is started on the stream's own executor, whichever thread calls this. It cannot
// be done in the constructor: shared_from_this works only once a shared pointer owns the session.
void HttpSession::start() {
    boost::asio::dispatch(m_stream.get_executor(),
                          beast::bind_front_handler(&HttpSession::read, shared_from_this()));
}

void HttpSession::read() {
    // A parser serves a single message, so each request gets a new one. The buffer is kept,
    // because it may already hold the start of the next request.
    m_parser.emplace();
    m_parser->body_limit(kMaxHttpBodyBytes);
    m_parser->header_limit(kMaxHeaderBytes);
    // The time also runs while a kept connection waits for its next request, so one that stays
    // quiet for kHttpTimeout is closed. It has to be set anew for each read.
    m_stream.expires_after(kHttpTimeout);
    http::async_read(m_stream, m_buffer, *m_parser,
                     beast::bind_front_handler(&HttpSession::onRead, shared_from_this()));
}

// Gives the address that the limits count by and the log names. A connection whose peer can no
// longer be read counts as "unknown", together with the others like it.
std::string HttpSession::clientAddress(const Request& request) const {
    beast::error_code error;
    const auto peer = m_stream.socket().remote_endpoint(error);
    std::string address = error ? std::string("unknown") : peer.address().to_string();
    // From any other peer the header is ignored, or clients could pick the address they are
    // counted under. The comparison is of text, so the option must be spelled as Asio prints the
    // address.
    if (m_context.trustedProxy && address == *m_context.trustedProxy) {
        // The proxy adds the address it saw last, after any the client sent.
        std::string_view forwarded = request["X-Forwarded-For"];
        // From "a, b" only "b" is taken, the part after the last comma. If nothing is left after
        // trimming, the proxy's own address stands.
        const std::size_t comma = forwarded.rfind(',');
        if (comma != std::string_view::npos) forwarded.remove_prefix(comma + 1);
        forwarded = base::trim(forwarded);
        if (!forwarded.empty()) address = std::string(forwarded);
    }
    return address;
}

void HttpSession::onRead(beast::error_code error, std::size_t /*bytes*/) {
    // The client closed between two requests. The sending side is closed in turn, and with no new
    // read the session ends.
    if (error == http::error::end_of_stream) {
        beast::error_code ignored;
        m_stream.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
        return;
    }
    if (error == http::error::body_limit) {
        // The request is never released from the parser here, so its version is not at hand and
        // 11, HTTP/1.1, is used.
        auto response = errorResponse(http::status::payload_too_large, "too-large",
                                      "The request is too large.", 11);
        // Part of the body is still unread and would be taken for the next request if the
        // connection were kept.
        response.keep_alive(false);
        return respond(std::move(response));
    }
    // Any other failure, such as a timeout or a header over its limit, ends the session without an
    // answer.
    if (error) return;
    Request request = m_parser->release();
    const std::string address = clientAddress(request);
    if (beast::websocket::is_upgrade(request)) return upgrade(request, address);
    Response response = answer(request, address);
    // Must be set before respond, which reads from the response whether to go on with the
    // connection.
    response.keep_alive(request.keep_alive());
    respond(std::move(response));
}

void HttpSession::upgrade(const Request& request, const std::string& address) {
    // Every refused upgrade goes through here, so each is logged with its address and closes the
    // connection. It captures by reference and must not be kept beyond this call.
    const auto refuse = [&](http::status status, std::string_view code, std::string_view sentence) {
        m_context.log.event("refused an upgrade from " + address + ": " + std::string(sentence));
        // No body: a WebSocket client reads none with a refused upgrade (a
        // browser shows it to no page), so the code goes in a header.
        Response response{status, request.version()};
        response.set(http::field::server, "korvessan-table");
        response.set(kErrorHeader, code);
        response.set(http::field::cache_control, "no-store");
        response.keep_alive(false);
        response.prepare_payload();
        respond(std::move(response));
    };
    const std::string_view target = request.target();
    const std::string code = roomCodeIn(target.substr(0, target.find('?')), "socket");
    if (code.empty()) return refuse(http::status::not_found, "not-found", "There is nothing here.");
    if (!m_context.hosts.hostAllowed(request[http::field::host])) {
        return refuse(http::status::forbidden, "bad-host",
                      "This server does not answer to that host name.");
    }
    // Counting tells a missing Origin from an empty one: a missing one is let through, while an
    // empty one still has to pass originAllowed.
    if (request.count(http::field::origin) != 0 &&
        !m_context.hosts.originAllowed(request[http::field::origin])) {
        return refuse(http::status::forbidden, "bad-origin",
                      "Pages of another site cannot open this table.");
    }
    const std::int64_t now = m_context.clock.now();
    // Asked before the room is looked for, so an address that has used up its failed lookups is
    // refused even for a room that exists and learns nothing from the answer.
    if (!m_context.limits.mayLookUp(address, now)) {
        return refuse(http::status::too_many_requests, "too-many-lookups",
                      "Too many rooms that do not exist were asked for: wait a minute.");
    }
    std::shared_ptr<Room> room;
    try {
        room = m_context.rooms.find(code);
    } catch (const StoreError&) {
        // Not counted as a failed lookup: the store gave no answer, so the room may well exist.
        return refuse(http::status::service_unavailable, "storage",
                      "The table cannot open that room just now.");
    }
    if (!room) {
        m_context.limits.lookupFailed(address, now);
        return refuse(http::status::not_found, "no-room", "There is no room of that code.");
    }
    // Taken last, once nothing else can refuse the upgrade, so that a refused one holds no place
    // among the address's connections.
    auto ticket = m_context.limits.openConnection(address);
    if (!ticket) {
        return refuse(http::status::too_many_requests, "too-many-connections",
                      "Too many connections from your address.");
    }
    // The socket leaves this session for good, so nothing may be read or written through m_stream
    // afterwards. No handler is pending any more, and the session ends when onRead returns.
    std::make_shared<WsSession>(m_stream.release_socket(), m_context, std::move(room),
                                std::move(ticket))
        ->start(request);
}

HttpSession::Response HttpSession::answer(const Request& request, const std::string& address) {
    const unsigned version = request.version();
    const std::string_view target = request.target();
    const std::string_view path = target.substr(0, target.find('?'));
    // Asked by a load balancer, by whatever name it knows the server:
    // exempt from the Host rule, and it tells nothing but up or down.
    if (path == kHealthPath) return health(request);
    if (!m_context.hosts.hostAllowed(request[http::field::host])) {
        m_context.log.event("refused a request from " + address + ": a foreign host name");
        return errorResponse(http::status::forbidden, "bad-host",
                             "This server does not answer to that host name.", version);
    }
    if (request.count(http::field::origin) != 0 &&
        !m_context.hosts.originAllowed(request[http::field::origin])) {
        m_context.log.event("refused a request from " + address + ": a foreign origin");
        return errorResponse(http::status::forbidden, "bad-origin",
                             "Pages of another site cannot use this table.", version);
    }
    const std::string_view query =
        target.find('?') == std::string_view::npos ? "" : target.substr(target.find('?') + 1);
    if (path == kRoomsPath) {
        if (request.method() != http::verb::post) {
            return errorResponse(http::status::method_not_allowed, "method",
                                 "Rooms are created with POST.", version);
        }
        return createRoom(request, address);
    }
    // A path with an empty code is not treated as a log and goes on to the page's files below.
    if (const std::string code = roomCodeIn(path, "log"); !code.empty()) {
        if (request.method() != http::verb::get) {
            return errorResponse(http::status::method_not_allowed, "method",
                                 "The log is read with GET.", version);
        }
        return roomLog(request, address, code, std::string(query));
    }
    if (request.method() == http::verb::get) {
        if (const auto file = webFileFor(embeddedWebFiles(), path)) {
            const std::string_view host = request[http::field::host];
            // The host goes into the policy: nothing but a host's characters.
            if (!isPlainHost(host)) {
                return errorResponse(http::status::bad_request, "bad-host",
                                     "The Host header is not a host name.", version);
            }
            return pageResponse(*file, host, version);
        }
    }
    // Another method on a page's path ends here too, as not found.
    return errorResponse(http::status::not_found, "not-found", "There is nothing here.", version);
}

HttpSession::Response HttpSession::health(const Request& request) {
    const unsigned version = request.version();
    if (request.method() != http::verb::get) {
        return errorResponse(http::status::method_not_allowed, "method",
                             "The health is asked with GET.", version);
    }
    // Without its bus a server still serves every room rightly (it reads
    // the store every second instead), so a bus that is away is said but
    // does not take the server out of a balancer: only the database does.
    table_core::Json health;
    // Without a relay this is false, which matters only where a bus is configured.
    const bool busUp = m_context.relay != nullptr && m_context.relay->busReachable();
    try {
        m_context.store.check();
        // With no bus the status is "ok". With a bus that is away it is "degraded", still sent
        // with 200. A store that throws gives "unavailable" and 503, whatever the bus does.
        health = {{"status", !m_context.hasBus || busUp ? "ok" : "degraded"}, {"database", "ok"}};
    } catch (const StoreError&) {
        health = {{"status", "unavailable"}, {"database", "unreachable"}};
    }
    if (m_context.hasBus) health["bus"] = busUp ? "ok" : "unreachable";
    return jsonResponse(
        health["database"] == "ok" ? http::status::ok : http::status::service_unavailable, health,
        version);
}

HttpSession::Response HttpSession::createRoom(const Request& request, const std::string& address) {
    const unsigned version = request.version();
    const std::string_view type = request[http::field::content_type];
    // The parameters after ';' are cut off, so "Application/JSON; charset=utf-8" passes. An HTML
    // form cannot send this type, so a plain form on another page cannot create a room.
    if (base::asciiLower(base::trim(type.substr(0, type.find(';')))) != "application/json") {
        return errorResponse(http::status::unsupported_media_type, "content-type",
                             "A room is created with Content-Type: application/json.", version);
    }
    std::string name;
    const auto json = table_core::parseJson(request.body());
    if (!json.ok()) {
        return errorResponse(http::status::bad_request, "bad-message",
                             "The request is not JSON: " + json.error, version);
    }
    try {
        // Thrown here to share the one catch below with the reader's own errors, so that each
        // wrong shape of the body gives the same 400 with its own sentence.
        if (!json.value->is_object()) throw table_core::ReadError("a room must be a JSON object");
        table_core::ObjectReader reader(*json.value, "room");
        const auto normalised = table_core::normaliseName(reader.string("name"));
        // The next line reads the value unchecked, so it relies on fail throwing and not
        // returning.
        if (!normalised.ok()) reader.fail("name", normalised.error);
        name = *normalised.value;
        reader.finish();
    } catch (const table_core::ReadError& error) {
        return errorResponse(http::status::bad_request, "bad-message", error.what(), version);
    }
    // Asked only once the body has proved sound, so a malformed request is refused without
    // touching the address's count, and before the store has any work.
    if (!m_context.limits.createRoom(address, m_context.clock.now())) {
        m_context.log.event("refused a room to " + address + ": too many rooms created");
        return errorResponse(http::status::too_many_requests, "too-many-rooms",
                             "Your address has created too many rooms: wait an hour.", version);
    }
    try {
        const CreatedRoom created = m_context.rooms.create(name);
        // The code is logged but the token is not: whoever reads the log must not gain the game
        // master's seat.
        m_context.log.event("room " + created.code + " created by " + address);
        return jsonResponse(http::status::created,
                            {{"room", created.code}, {"gmToken", created.gameMasterToken}},
                            version);
    } catch (const StoreError& error) {
        // The store's own words go to the log alone, and the client gets a fixed sentence.
        m_context.log.event(std::string("a room could not be created: ") + error.what());
        return errorResponse(http::status::service_unavailable, "storage",
                             "The table cannot create a room just now.", version);
    }
}

HttpSession::Response HttpSession::roomLog(const Request& request, const std::string& address,
                                           const std::string& code, const std::string& query) {
    const unsigned version = request.version();
    const auto fromText = queryValue(query, "from");
    const auto limitText = queryValue(query, "limit");
    // A missing parameter takes its default, while one that is present but malformed stays empty
    // and is refused below. So no "limit" means kMaxLogPage, and "limit=abc" is an error.
    const auto from = fromText ? decimal(*fromText) : std::optional<std::int64_t>{1};
    const auto limit = limitText ? decimal(*limitText) : std::optional<std::int64_t>{kMaxLogPage};
    if (!from || !limit || *limit < 1 || *limit > kMaxLogPage) {
        return errorResponse(http::status::bad_request, "bad-query",
                             "from must be a whole number and limit one from 1 to " +
                                 std::to_string(kMaxLogPage) + ".",
                             version);
    }
    const std::string_view authorization = request[http::field::authorization];
    constexpr std::string_view kBearer = "Bearer ";
    // Checked before the limits, so a request without a token is refused without counting as a
    // failed lookup.
    if (!authorization.starts_with(kBearer)) {
        return errorResponse(http::status::unauthorized, "bad-token",
                             "The log is read with Authorization: Bearer and a seat's token.",
                             version);
    }
    const std::string token(authorization.substr(kBearer.size()));
    const std::int64_t now = m_context.clock.now();
    if (!m_context.limits.mayLookUp(address, now)) {
        return errorResponse(http::status::too_many_requests, "too-many-lookups",
                             "Too many failed lookups: wait a minute.", version);
    }
    try {
        const auto room = m_context.rooms.find(code);
        const auto log = room ? room->logFor(token, *from, *limit) : std::nullopt;
        if (!log) {
            // A wrong token counts like a wrong code, so trying out tokens uses up the same
            // allowance as trying out codes, here and in upgrade.
            m_context.limits.lookupFailed(address, now);
            return errorResponse(
                room ? http::status::unauthorized : http::status::not_found,
                room ? "bad-token" : "no-room",
                room ? "That token is not one of this room's." : "There is no room of that code.",
                version);
        }
        return jsonResponse(http::status::ok, *log, version);
    } catch (const StoreError&) {
        return errorResponse(http::status::service_unavailable, "storage",
                             "The log cannot be read just now.", version);
    }
}

void HttpSession::respond(Response response) {
    // Read before the response is moved away on the next line.
    const bool keepAlive = response.keep_alive();
    // async_write keeps only a reference to the message, so the handler holds this pointer until
    // the write is done.
    auto shared = std::make_shared<Response>(std::move(response));
    http::async_write(
        m_stream, *shared,
        [self = shared_from_this(), shared, keepAlive](beast::error_code error, std::size_t bytes) {
            self->onWrite(keepAlive, error, bytes);
        });
}

void HttpSession::onWrite(bool keepAlive, beast::error_code error, std::size_t /*bytes*/) {
    if (error) return;
    if (!keepAlive) {
        beast::error_code ignored;
        m_stream.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
        return;
    }
    // The next request is read only after this answer is written, so answers leave in the order of
    // their requests.
    read();
}

}  // namespace table
