// Load on korvessan-table, open loop: many WebSocket clients in rooms of a
// few, each room rolling once a second at its scheduled time whatever the
// server's pace, and the delay measured from that time to the last member
// receiving the roll. Pin it to one core and the server to the other:
//
//   taskset -c 1 korvessan-table --listen 127.0.0.1:8470 --data DIR
//       --threads 1 --luck-workers 1 --connections-per-address 100000
//       --rooms-per-hour 100000 &       (one line)
//   taskset -c 0 table_load --port 8470 --server-pid PID
//
// It prints the rolls a second, the delay's median and 99th percentile,
// each side's CPU, and the server's memory a client. --rolls-per-second N
// has each room roll N times a second, to find the highest sustained rate.
// --server-pid takes the PIDs of several servers (P1,P2), --postgres-pid
// PostgreSQL's postmaster (its CPU counts every backend's) and
// --redis-pid the bus's redis-server.
// bench/table_servers.sh sets up one of the configurations measured in
// docs/table.md (SQLite, PostgreSQL, two servers) and runs it.
//
// Several servers of one table (--ports P1,P2,...): member m of room r
// starts on server (r + m) mod n, as a load balancer would spread them
// (with --room-per-server, every member of room r on server r mod n, as a
// balancer that hashes the room's code sends them).
// Each client does what the page does: a connection that drops (or cannot
// be made) is made again after a short delay to the next server of the
// list, round robin and without end; it joins with its seat's token and
// `since` (the last seq it holds in order), and once it holds the
// welcome's `latest` it sends again, with the same nonces, the rolls it
// sent that have not come back. `storage`, `busy` and `rate-limited` are
// tried again the same way after half a second; so is a join refused with
// `shutdown` or `join-timeout`. Every client counts the seqs it receives
// in order, those it had already (duplicates) and those past the next it
// expects (gaps, after which it joins again from the last it holds, as a
// page does). A roll sent again whose record comes back to its sender out
// of order is the server answering the nonce, not the room's feed: it is
// counted apart ("answered again by nonce"). After --seconds of rolls it
// waits (--settle-seconds, 15) until every client holds its room's highest
// seq seen and every roll has come back to its sender.
//
// What a crash loses (bench/table_kill9.sh and the fault tests run it):
// with --acks FILE it writes each room's code and game-master token, and
// every roll told to the room (its room, seq and nonce) as it arrives, and
// exits with 1 when a client saw a duplicate or a gap, ended short of its
// room's last seq, or a roll never came back to its sender; afterwards
//
//   table_load --ports 8470,8471 --check FILE
//
// reads every room's log, paged, from any of the servers that answers,
// with the game master's token, and checks that each roll told is there
// once with its seq and nonce, that no nonce is in a room's log twice, and
// that the log is one unbroken chain (the checker of korvessan-roll
// --verify); it exits with 1 on anything lost or doubled.
//
// --progress prints a line a second while it runs (rolls sent and
// acknowledged, reconnections, the clients behind their room, errors), for
// a test to act on.
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "table_core/verify.h"

namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;
using namespace std::chrono_literals;

// A dropped connection is made again after this (and up to as much again,
// so that a server's clients do not all come back at one moment); a
// refusal to try again after this.
constexpr auto kReconnectDelay = 250ms;
constexpr auto kRetryDelay = 500ms;
// A join whose records stop short of the welcome's latest this long is
// made again from the last seq held.
constexpr auto kCatchUpTimeout = 10s;
constexpr auto kConnectTimeout = 10s;
constexpr auto kHttpTimeout = 10s;
// The first joins of every client, retries included.
constexpr auto kJoinPhaseLimit = 60s;
constexpr int kMaxShortClientsListed = 5;
constexpr int kLogPage = 500;

struct Settings {
    std::vector<std::uint16_t> ports{8470};
    int rooms = 400;
    int perRoom = 5;
    int seconds = 30;
    int dice = 10;
    std::vector<long> serverPids{};
    long postgresPid = 0;
    long redisPid = 0;
    int rollsPerSecond = 1;
    // Each room's members all on server r mod n, as a balancer that hashes
    // the room's code sends them, instead of over every server.
    bool roomPerServer = false;
    int settleSeconds = 15;
    bool progress = false;
    std::string acks{};
    std::string check{};
};

struct Reply {
    int status = 0;
    std::string body{};
};

// One HTTP request, bounded in time; empty when no answer came.
std::optional<Reply> request(std::uint16_t port, http::verb verb, const std::string& target,
                             const std::string& body, const std::string& token = "") {
    try {
        net::io_context io;
        beast::tcp_stream stream(io);
        stream.expires_after(kHttpTimeout);
        stream.connect(net::ip::tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
        http::request<http::string_body> message{verb, target, 11};
        message.set(http::field::host, "127.0.0.1:" + std::to_string(port));
        if (verb == http::verb::post) message.set(http::field::content_type, "application/json");
        if (!token.empty()) message.set(http::field::authorization, "Bearer " + token);
        message.body() = body;
        message.prepare_payload();
        http::write(stream, message);
        beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(stream, buffer, response);
        return Reply{static_cast<int>(response.result_int()), response.body()};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Declared ahead because Client holds a reference to it; the Client methods that use its fields
// are defined after Load is complete.
struct Load;

// A roll as the load program sent it, kept for the whole run by its nonce.
struct Roll {
    int room = 0;
    int sender = 0;  // the member who sends it
    Clock::time_point scheduled{};
    std::string text{};
    int receivedBy = 0;  // members holding it in order
    bool sent = false;   // on some connection, at least once
    bool resent = false;
    bool acknowledged = false;  // its sender got its record
    std::vector<std::int64_t> toldAt{};  // the seqs clients were told it has
};

// One connection of a client: its stream and what waits to be written to
// it, kept alive by the operations on it after the client has moved on.
struct Connection {
    explicit Connection(net::io_context& io) : ws(io) {}
    websocket::stream<beast::tcp_stream> ws;
    beast::flat_buffer buffer;
    std::deque<std::string> out;
};

class Client : public std::enable_shared_from_this<Client> {
  public:
    enum class State { Down, Connecting, Joining, CatchingUp, Ready, GaveUp };

    Client(Load& owner, int room, int member, std::string token, std::size_t server);
    void connect();
    // A new roll of its own: sent now, or once it is joined again.
    void submit(const std::string& nonce);
    // Holds its room's highest seq seen, and every roll it sent came back.
    bool settled() const;
    std::string describe() const;

    std::int64_t inOrder = 0;
    std::int64_t duplicates = 0;
    std::int64_t gaps = 0;
    std::int64_t answeredAgain = 0;

  private:
    void send(std::string text);
    void write(const std::shared_ptr<Connection>& connection);
    void read(const std::shared_ptr<Connection>& connection);
    void take(const std::string& text);
    void onRecord(std::int64_t seq, const std::string& nonce);
    void onWelcome(const Json& welcome);
    void onError(const std::string& code);
    void ready();
    void resendOutstanding();
    void retryLater();
    // The connection is lost (or given up): another is made after `delay`,
    // to the next server unless `sameServer`.
    void drop(std::chrono::milliseconds delay, bool sameServer = false);

    Load& m_load;
    int m_room;
    int m_member;
    std::string m_name;
    std::string m_token;
    std::size_t m_server;
    State m_state = State::Down;
    bool m_joinedOnce = false;
    std::shared_ptr<Connection> m_connection{};
    std::int64_t m_next = 1;    // the seq expected next; all before it held in order
    std::int64_t m_latest = 0;  // the last welcome's
    std::vector<std::string> m_outstanding{};  // nonces sent or to send, not come back
    net::steady_timer m_reconnectTimer;
    net::steady_timer m_retryTimer;
    net::steady_timer m_catchUpTimer;
    bool m_retryWaiting = false;
};

struct RoomState {
    std::string code{};
    std::string gmToken{};
    std::int64_t highest = 0;  // the highest seq any member was sent
    std::vector<std::shared_ptr<Client>> members{};
};

struct Load {
    Settings settings;
    net::io_context io;
    std::vector<net::ip::tcp::endpoint> endpoints{};
    std::vector<RoomState> rooms{};
    std::unordered_map<std::string, Roll> rolls{};  // by nonce
    std::vector<double> delays{};                   // milliseconds
    std::minstd_rand jitter{};
    std::FILE* acks = nullptr;
    int joined = 0;
    long rollsSent = 0;
    long acknowledged = 0;
    long reconnections = 0;       // joins after the first, of all clients
    long connectionAttempts = 0;  // after the first, of all clients
    long resends = 0;
    std::map<std::string, long> errors{};

    std::chrono::milliseconds jittered(std::chrono::milliseconds delay) {
        return delay + std::chrono::milliseconds(jitter() % static_cast<unsigned>(delay.count()));
    }
    // Writes each (room, seq, nonce) once, as the first client is told it.
    void tell(Roll& roll, std::int64_t seq, const std::string& nonce) {
        if (std::find(roll.toldAt.begin(), roll.toldAt.end(), seq) != roll.toldAt.end()) return;
        roll.toldAt.push_back(seq);
        if (acks == nullptr) return;
        std::fprintf(acks, "ack %s %lld %s\n", rooms[static_cast<std::size_t>(roll.room)].code.c_str(),
                     static_cast<long long>(seq), nonce.c_str());
        std::fflush(acks);
    }
    std::string errorsText() const {
        std::string text;
        for (const auto& [code, count] : errors) {
            text += (text.empty() ? "" : ", ") + code + " " + std::to_string(count);
        }
        return text.empty() ? "none" : text;
    }
};

Client::Client(Load& owner, int room, int member, std::string token, std::size_t server)
    : m_load(owner),
      m_room(room),
      m_member(member),
      m_name("P" + std::to_string(member)),
      m_token(std::move(token)),
      m_server(server),
      m_reconnectTimer(owner.io),
      m_retryTimer(owner.io),
      m_catchUpTimer(owner.io) {}

void Client::connect() {
    auto connection = std::make_shared<Connection>(m_load.io);
    m_connection = connection;
    m_state = State::Connecting;
    const net::ip::tcp::endpoint endpoint = m_load.endpoints[m_server];
    auto& tcp = beast::get_lowest_layer(connection->ws);
    tcp.expires_after(kConnectTimeout);
    tcp.async_connect(endpoint, [self = shared_from_this(), connection,
                                 endpoint](beast::error_code error) {
        if (connection != self->m_connection) return;
        if (error) {
            self->drop(kReconnectDelay);
            return;
        }
        const std::string host = "127.0.0.1:" + std::to_string(endpoint.port());
        const std::string target =
            "/api/rooms/" + self->m_load.rooms[static_cast<std::size_t>(self->m_room)].code +
            "/socket";
        connection->ws.async_handshake(host, target, [self, connection](beast::error_code refused) {
            if (connection != self->m_connection) return;
            if (refused) {
                self->drop(kReconnectDelay);
                return;
            }
            beast::get_lowest_layer(connection->ws).expires_never();
            connection->ws.text(true);
            self->m_state = State::Joining;
            Json join{{"type", "join"}, {"name", self->m_name}};
            if (!self->m_token.empty()) join["token"] = self->m_token;
            if (self->m_next > 1) join["since"] = self->m_next - 1;
            self->send(join.dump());
            self->read(connection);
        });
    });
}

void Client::send(std::string text) {
    if (!m_connection) return;
    m_connection->out.push_back(std::move(text));
    if (m_connection->out.size() == 1) write(m_connection);
}

void Client::write(const std::shared_ptr<Connection>& connection) {
    connection->ws.async_write(
        net::buffer(connection->out.front()),
        [self = shared_from_this(), connection](beast::error_code error, std::size_t) {
            if (error) {
                if (connection == self->m_connection) self->drop(kReconnectDelay);
                return;
            }
            connection->out.pop_front();
            if (!connection->out.empty()) self->write(connection);
        });
}

void Client::read(const std::shared_ptr<Connection>& connection) {
    connection->ws.async_read(
        connection->buffer,
        [self = shared_from_this(), connection](beast::error_code error, std::size_t) {
            if (connection != self->m_connection) return;
            if (error) {
                self->drop(kReconnectDelay);
                return;
            }
            const std::string text = beast::buffers_to_string(connection->buffer.data());
            connection->buffer.consume(connection->buffer.size());
            self->take(text);
            if (connection == self->m_connection) self->read(connection);
        });
}

void Client::take(const std::string& text) {
    // Records and hidden views are found by their text: parsing every
    // message would cost the load program more than the server.
    const bool record = text.find(R"("type":"record")") != std::string::npos;
    if (record || text.find(R"("type":"hidden")") != std::string::npos) {
        constexpr std::string_view kSeq = R"("seq":)";
        constexpr std::string_view kNonce = R"("nonce":")";
        const std::size_t at = text.find(kSeq);
        if (at == std::string::npos) return;
        const std::int64_t seq = std::strtoll(text.c_str() + at + kSeq.size(), nullptr, 10);
        std::string nonce;
        if (const std::size_t found = text.find(kNonce); record && found != std::string::npos) {
            const std::size_t start = found + kNonce.size();
            nonce = text.substr(start, text.find('"', start) - start);
        }
        onRecord(seq, nonce);
        return;
    }
    const Json message = Json::parse(text, nullptr, false);
    if (!message.is_object()) return;
    const std::string type = message.value("type", "");
    if (type == "welcome") onWelcome(message);
    if (type == "error") onError(message.value("error", ""));
}

void Client::onRecord(std::int64_t seq, const std::string& nonce) {
    RoomState& room = m_load.rooms[static_cast<std::size_t>(m_room)];
    room.highest = std::max(room.highest, seq);
    Roll* roll = nullptr;
    if (!nonce.empty()) {
        if (const auto found = m_load.rolls.find(nonce); found != m_load.rolls.end()) {
            roll = &found->second;
        }
    }
    const bool mine = roll != nullptr && roll->sender == m_member;
    if (roll != nullptr) {
        m_load.tell(*roll, seq, nonce);
        if (mine && !roll->acknowledged) {
            roll->acknowledged = true;
            ++m_load.acknowledged;
            std::erase(m_outstanding, nonce);
        }
    }
    if (seq == m_next) {
        ++m_next;
        ++inOrder;
        if (roll != nullptr && ++roll->receivedBy == m_load.settings.perRoom) {
            m_load.delays.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - roll->scheduled).count());
        }
        if (m_state == State::CatchingUp && m_next - 1 >= m_latest) ready();
        return;
    }
    // The server answering a nonce sent again (to the connection that sent
    // it alone): the feed brings that seq in its turn.
    if (mine && roll->resent) {
        ++answeredAgain;
        return;
    }
    if (seq < m_next) {
        ++duplicates;
        return;
    }
    ++gaps;
    // As a page does: joins again from the last it holds.
    drop(0ms, true);
}

void Client::onWelcome(const Json& welcome) {
    if (welcome.contains("token")) m_token = welcome["token"];
    m_latest = welcome.value("latest", std::int64_t{0});
    if (m_joinedOnce) {
        ++m_load.reconnections;
    } else {
        m_joinedOnce = true;
        ++m_load.joined;
    }
    m_state = State::CatchingUp;
    if (m_next - 1 >= m_latest) {
        ready();
        return;
    }
    m_catchUpTimer.expires_after(kCatchUpTimeout);
    m_catchUpTimer.async_wait(
        [self = shared_from_this(), connection = m_connection](beast::error_code error) {
            if (!error && connection == self->m_connection &&
                self->m_state == State::CatchingUp) {
                self->drop(0ms, true);
            }
        });
}

void Client::onError(const std::string& code) {
    ++m_load.errors[code];
    const bool again = code == "storage" || code == "busy" || code == "rate-limited" ||
                       code == "shutdown" || code == "join-timeout" || code == "slow-reader";
    if (m_state == State::Joining || m_state == State::CatchingUp) {
        if (code == "name-taken" && m_token.empty()) {
            // A seat made whose welcome was lost with the connection: a new
            // one under another name.
            m_name += "b";
            drop(kRetryDelay, true);
        } else if (again) {
            drop(kRetryDelay, true);
        } else if (m_state == State::Joining) {
            // A refusal that trying again will not change (bad-token,
            // removed, closed, ...).
            m_state = State::GaveUp;
            beast::get_lowest_layer(m_connection->ws).close();
            m_connection.reset();
        }
        return;
    }
    if (m_state != State::Ready) return;
    if (code == "shutdown" || code == "slow-reader") {
        drop(kRetryDelay);
    } else if (again) {
        retryLater();
    }
}

void Client::ready() {
    m_state = State::Ready;
    resendOutstanding();
}

void Client::resendOutstanding() {
    for (const std::string& nonce : m_outstanding) {
        Roll& roll = m_load.rolls.at(nonce);
        if (roll.sent) {
            roll.resent = true;
            ++m_load.resends;
        }
        roll.sent = true;
        send(roll.text);
    }
}

void Client::retryLater() {
    if (m_retryWaiting) return;
    m_retryWaiting = true;
    m_retryTimer.expires_after(m_load.jittered(kRetryDelay));
    m_retryTimer.async_wait(
        [self = shared_from_this(), connection = m_connection](beast::error_code) {
            self->m_retryWaiting = false;
            if (connection == self->m_connection && self->m_state == State::Ready) {
                self->resendOutstanding();
            }
        });
}

void Client::drop(std::chrono::milliseconds delay, bool sameServer) {
    if (m_state == State::Down || m_state == State::GaveUp) return;
    m_state = State::Down;
    if (m_connection) {
        beast::get_lowest_layer(m_connection->ws).close();
        m_connection.reset();
    }
    if (!sameServer) m_server = (m_server + 1) % m_load.endpoints.size();
    m_reconnectTimer.expires_after(delay.count() > 0 ? m_load.jittered(delay) : delay);
    m_reconnectTimer.async_wait([self = shared_from_this()](beast::error_code error) {
        if (error || self->m_state != State::Down) return;
        ++self->m_load.connectionAttempts;
        self->connect();
    });
}

void Client::submit(const std::string& nonce) {
    m_outstanding.push_back(nonce);
    if (m_state != State::Ready) return;
    Roll& roll = m_load.rolls.at(nonce);
    roll.sent = true;
    send(roll.text);
}

bool Client::settled() const {
    return m_state == State::Ready && m_outstanding.empty() &&
           m_next - 1 >= m_load.rooms[static_cast<std::size_t>(m_room)].highest;
}

std::string Client::describe() const {
    static constexpr const char* kStates[] = {"down",        "connecting", "joining",
                                              "catching up", "joined",     "given up"};
    const RoomState& room = m_load.rooms[static_cast<std::size_t>(m_room)];
    return "room " + room.code + " member " + std::to_string(m_member) + ": holds " +
           std::to_string(m_next - 1) + " of " + std::to_string(room.highest) + ", " +
           kStates[static_cast<int>(m_state)] + ", " + std::to_string(m_outstanding.size()) +
           " of its rolls not come back";
}

// A room's whole log from any server that answers each page.
std::optional<Json> fetchLog(const Settings& s, const std::string& room, const std::string& token) {
    Json records = Json::array();
    for (long long from = 1;;) {
        std::optional<Json> page;
        for (const std::uint16_t port : s.ports) {
            const auto reply = request(port, http::verb::get,
                                       "/api/rooms/" + room + "/log?from=" + std::to_string(from) +
                                           "&limit=" + std::to_string(kLogPage),
                                       "", token);
            if (!reply || reply->status != 200) continue;
            Json parsed = Json::parse(reply->body, nullptr, false);
            if (parsed.is_object() && parsed.contains("records") && parsed["records"].is_array()) {
                page = std::move(parsed);
                break;
            }
        }
        if (!page) return std::nullopt;
        const std::size_t count = (*page)["records"].size();
        for (Json& record : (*page)["records"]) records.push_back(std::move(record));
        if (count < static_cast<std::size_t>(kLogPage)) return records;
        from += kLogPage;
    }
}

// Every roll the file says was told, looked for in its room's log.
int check(const Settings& s) {
    std::ifstream file(s.check);
    if (!file) {
        std::fprintf(stderr, "table_load: cannot read %s\n", s.check.c_str());
        return 2;
    }
    std::map<std::string, std::string> tokens;  // by room
    std::map<std::string, std::vector<std::pair<long long, std::string>>> told;
    std::string kind;
    while (file >> kind) {
        std::string room;
        std::string value;
        if (kind == "room") {
            file >> room >> value;
            tokens[room] = value;
        } else if (kind == "ack") {
            long long seq = 0;
            file >> room >> seq >> value;
            told[room].emplace_back(seq, value);
        } else {
            std::fprintf(stderr, "table_load: %s is not an acks file (\"%s\")\n", s.check.c_str(),
                         kind.c_str());
            return 2;
        }
    }
    long toldCount = 0;
    long found = 0;
    long inLogs = 0;
    long doubled = 0;
    long unverified = 0;
    long unanswered = 0;
    int problemsListed = 0;
    const auto listProblem = [&](const std::string& line) {
        if (problemsListed++ < 10) std::printf("%s\n", line.c_str());
    };
    for (const auto& [room, token] : tokens) {
        const std::optional<Json> records = fetchLog(s, room, token);
        if (!records) {
            ++unanswered;
            listProblem("room " + room + ": no server answered for its log");
            continue;
        }
        std::map<std::string, std::vector<long long>> logged;  // seqs by nonce
        for (const Json& item : *records) {
            if (!item.contains("record")) continue;
            const Json& body = item["record"];
            if (body.value("type", "") != "roll") continue;
            logged[body["request"]["nonce"]].push_back(body["seq"]);
            ++inLogs;
        }
        for (const auto& [nonce, seqs] : logged) {
            if (seqs.size() > 1) {
                ++doubled;
                listProblem("room " + room + ": nonce " + nonce + " is in the log " +
                            std::to_string(seqs.size()) + " times");
            }
        }
        const table_core::VerifyReport report =
            table_core::verifyRoomLog(Json{{"room", room}, {"records", *records}}.dump());
        if (report.status == table_core::VerifyStatus::Differs ||
            report.status == table_core::VerifyStatus::NotARoomLog) {
            ++unverified;
            std::string said;
            for (const std::string& line : report.summary) said += " " + line;
            listProblem("room " + room + ": its log does not check:" + said);
        }
        for (const auto& [seq, nonce] : told[room]) {
            ++toldCount;
            const auto kept = logged.find(nonce);
            if (kept != logged.end() && kept->second == std::vector<long long>{seq}) {
                ++found;
            } else {
                listProblem("room " + room + ": seq " + std::to_string(seq) + " nonce " + nonce +
                            " was told and is not in the log so");
            }
        }
    }
    std::printf(
        "rooms %zu, rolls told %ld, found in the logs %ld, lost %ld (rolls in the logs "
        "%ld)\n",
        tokens.size(), toldCount, found, toldCount - found, inLogs);
    std::printf(
        "nonces twice in a room's log %ld, logs that do not check %ld, rooms no server "
        "answered for %ld\n",
        doubled, unverified, unanswered);
    return toldCount == found && doubled == 0 && unverified == 0 && unanswered == 0 ? 0 : 1;
}

struct ProcessTimes {
    double own = 0;       // user and system seconds
    double children = 0;  // of its children that ended and were waited for
    long parent = 0;
};

std::optional<ProcessTimes> processTimes(long pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return std::nullopt;
    // After the command's name, which may hold blanks: the state is field
    // 3, the parent 4, utime, stime, cutime and cstime 14 to 17.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(text.substr(close + 1));
    std::string field;
    ProcessTimes times;
    fields >> field >> times.parent;
    for (int i = 5; i < 14; ++i) fields >> field;
    double utime = 0;
    double stime = 0;
    double cutime = 0;
    double cstime = 0;
    fields >> utime >> stime >> cutime >> cstime;
    const auto ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    times.own = (utime + stime) / ticks;
    times.children = (cutime + cstime) / ticks;
    return times;
}

double cpuSeconds(long pid) {
    if (pid == 0) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    const auto times = processTimes(pid);
    return times ? times->own : 0;
}

// A process and its children, those that ended included: PostgreSQL's
// postmaster and its backends.
double treeCpuSeconds(long pid, int* processes = nullptr) {
    const auto root = processTimes(pid);
    if (!root) return 0;
    double total = root->own + root->children;
    int count = 1;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        const auto child = processTimes(std::atol(name.c_str()));
        if (child && child->parent == pid) {
            total += child->own;
            ++count;
        }
    }
    if (processes != nullptr) *processes = count;
    return total;
}

// Resident memory as /proc gives it, or 0 when the file cannot be opened or has no such line.
long rssKilobytes(long pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // Skips the six characters of the label; atol then passes over the blanks and stops at the
        // unit.
        if (line.starts_with("VmRSS:")) return std::atol(line.c_str() + 6);
    }
    return 0;
}

// Takes a copy, so sorting leaves the caller's order alone. The position is rounded down: for four
// values and p = 0.5 it is 0.5 * 3 = 1.5, so index 1, the second smallest. A p of 1 gives the
// largest.
double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

// Strict: an unknown option, a value that is not a number in range, or
// one given twice is an error.
std::optional<Settings> parseOptions(int argc, char** argv, int& status) {
    Settings s;
    CLI::App app{"table_load: open-loop load on korvessan-table, and what a crash lost"};
    std::uint16_t port = 0;
    auto* portOption = app.add_option("--port", port, "one server's port")
                           ->check(CLI::Range(1, 65535));
    app.add_option("--ports", s.ports, "the servers' ports, P1,P2,...: the rooms spread over them")
        ->delimiter(',')
        ->check(CLI::Range(1, 65535))
        ->excludes(portOption);
    app.add_option("--rooms", s.rooms)->check(CLI::Range(1, 1000000));
    app.add_option("--per-room", s.perRoom, "clients a room, the game master included")
        ->check(CLI::Range(1, 50));
    app.add_option("--seconds", s.seconds, "of rolls")->check(CLI::Range(1, 86400));
    app.add_option("--dice", s.dice, "a roll")->check(CLI::Range(0, 32767));
    app.add_option("--rolls-per-second", s.rollsPerSecond, "a room")
        ->check(CLI::Range(1, 1000));
    app.add_option("--settle-seconds", s.settleSeconds,
                   "waited at most after the rolls for every client to hold its room's last seq")
        ->check(CLI::Range(0, 3600));
    app.add_option("--server-pid", s.serverPids, "the servers' PIDs, for their CPU and memory")
        ->delimiter(',')
        ->check(CLI::PositiveNumber);
    app.add_option("--postgres-pid", s.postgresPid,
                   "PostgreSQL's postmaster, for its and its backends' CPU")
        ->check(CLI::PositiveNumber);
    app.add_option("--redis-pid", s.redisPid, "the bus's redis-server, for its CPU")
        ->check(CLI::PositiveNumber);
    app.add_flag("--room-per-server", s.roomPerServer,
                 "every member of room r on server r mod n, as a balancer hashing the room's code "
                 "sends them (by default member m on server (r + m) mod n)");
    app.add_flag("--progress", s.progress, "a line a second while it runs");
    auto* acksOption = app.add_option("--acks", s.acks, "write every roll told, and fail on a fault");
    app.add_option("--check", s.check, "look for the rolls an acks file holds in the rooms' logs")
        ->check(CLI::ExistingFile)
        ->excludes(acksOption);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        status = app.exit(error);
        return std::nullopt;
    }
    if (port != 0) s.ports = {port};
    return s;
}

void printProgress(Load& load, Clock::time_point start) {
    const auto elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    // Not holding their room's highest seq (or waiting for a roll of
    // their own): where a room's news is slow to reach a server, this
    // says when.
    int behind = 0;
    std::string first;
    for (const RoomState& room : load.rooms) {
        for (const auto& member : room.members) {
            if (member->settled()) continue;
            if (behind++ == 0) first = " (" + member->describe() + ")";
        }
    }
    std::printf(
        "progress %.0f s: rolls sent %ld, acknowledged %ld, reconnections %ld, clients behind "
        "%d%s, errors %s\n",
        elapsed, load.rollsSent, load.acknowledged, load.reconnections, behind,
        behind > 0 ? first.c_str() : "", load.errorsText().c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    int status = 0;
    const std::optional<Settings> parsed = parseOptions(argc, argv, status);
    if (!parsed) return status;
    if (!parsed->check.empty()) return check(*parsed);
    Load load;
    load.settings = *parsed;
    const Settings& s = load.settings;
    if (!s.acks.empty()) {
        load.acks = std::fopen(s.acks.c_str(), "w");
        if (load.acks == nullptr) {
            std::fprintf(stderr, "table_load: cannot write %s\n", s.acks.c_str());
            return 2;
        }
    }
    // A socket a client: the soft limit of open files is raised to the hard.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    std::vector<long> idleRss;
    for (const long pid : s.serverPids) idleRss.push_back(rssKilobytes(pid));
    for (const std::uint16_t port : s.ports) {
        load.endpoints.emplace_back(net::ip::make_address("127.0.0.1"), port);
    }
    const std::size_t servers = s.ports.size();
    load.rooms.resize(static_cast<std::size_t>(s.rooms));
    for (int r = 0; r < s.rooms; ++r) {
        RoomState& room = load.rooms[static_cast<std::size_t>(r)];
        // Made through each server in turn; the first that answers.
        for (std::size_t i = 0; i < servers && room.code.empty(); ++i) {
            const auto reply = request(s.ports[(static_cast<std::size_t>(r) + i) % servers],
                                       http::verb::post, "/api/rooms", R"({"name":"Load"})");
            const Json created =
                reply && reply->status == 201 ? Json::parse(reply->body, nullptr, false) : Json();
            if (created.is_object() && created.contains("room")) {
                room.code = created["room"];
                room.gmToken = created["gmToken"];
            }
        }
        if (room.code.empty()) {
            std::fprintf(stderr, "table_load: no server made room %d\n", r + 1);
            return 2;
        }
        if (load.acks != nullptr) {
            std::fprintf(load.acks, "room %s %s\n", room.code.c_str(), room.gmToken.c_str());
        }
        for (int m = 0; m < s.perRoom; ++m) {
            const std::size_t spread = s.roomPerServer ? 0 : static_cast<std::size_t>(m);
            room.members.push_back(std::make_shared<Client>(
                load, r, m, m == 0 ? room.gmToken : "",
                (static_cast<std::size_t>(r) + spread) % servers));
            room.members.back()->connect();
        }
    }
    if (load.acks != nullptr) std::fflush(load.acks);
    const int clients = s.rooms * s.perRoom;
    const auto joinLimit = Clock::now() + kJoinPhaseLimit;
    while (load.joined < clients && Clock::now() < joinLimit) load.io.run_for(50ms);
    std::printf("%d clients joined (%d failed)\n", load.joined, clients - load.joined);
    std::fflush(stdout);
    // Let the joins' catch-up and presence settle.
    load.io.run_for(std::chrono::seconds(2));

    std::vector<double> serverCpu0;
    for (const long pid : s.serverPids) serverCpu0.push_back(cpuSeconds(pid));
    int postgresProcesses = 0;
    const double postgresCpu0 = s.postgresPid != 0 ? treeCpuSeconds(s.postgresPid) : 0;
    const double redisCpu0 = s.redisPid != 0 ? cpuSeconds(s.redisPid) : 0;
    const double ownCpu0 = cpuSeconds(0);
    const auto rollsFrom = Clock::now();
    const auto start = rollsFrom + std::chrono::milliseconds(100);
    long sequence = 0;
    std::vector<std::unique_ptr<net::steady_timer>> timers;
    // Each room's next roll; owned here, so that the waits that call it
    // hold no cycle.
    std::vector<std::unique_ptr<std::function<void(int)>>> ticks;
    // Each room's rolls in their own slots of the period.
    const auto period = std::chrono::microseconds(1'000'000LL / s.rollsPerSecond);
    const int turns = s.seconds * s.rollsPerSecond;
    for (int r = 0; r < s.rooms; ++r) {
        auto timer = std::make_unique<net::steady_timer>(load.io);
        const auto offset = period * r / s.rooms;
        auto* raw = timer.get();
        ticks.push_back(std::make_unique<std::function<void(int)>>());
        std::function<void(int)>* tick = ticks.back().get();
        *tick = [&, r, raw, tick, offset](int turn) {
            if (turn >= turns) return;
            const auto scheduled = start + offset + period * turn;
            char nonce[40];
            std::snprintf(nonce, sizeof nonce, "load-%08ld-xxxxxxxxxxxxx", sequence++);
            const int sender = turn % s.perRoom;
            const Json roll{{"type", "roll"}, {"dice", s.dice},    {"target", 5},
                            {"mode", "D6"},   {"openTest", false}, {"allowSuccess", false},
                            {"overNum", 6},   {"label", ""},       {"visibility", "public"},
                            {"nonce", nonce}};
            load.rolls[nonce] =
                Roll{.room = r, .sender = sender, .scheduled = scheduled, .text = roll.dump()};
            load.rooms[static_cast<std::size_t>(r)].members[static_cast<std::size_t>(sender)]->submit(
                nonce);
            ++load.rollsSent;
            raw->expires_at(scheduled + period);
            raw->async_wait([tick, turn](beast::error_code error) {
                if (!error) (*tick)(turn + 1);
            });
        };
        timer->expires_at(start + offset);
        timer->async_wait([tick](beast::error_code error) {
            if (!error) (*tick)(0);
        });
        timers.push_back(std::move(timer));
    }
    net::steady_timer progressTimer(load.io);
    std::function<void()> progress = [&] {
        progressTimer.expires_after(1s);
        progressTimer.async_wait([&](beast::error_code error) {
            if (error) return;
            printProgress(load, start);
            progress();
        });
    };
    if (s.progress) progress();
    load.io.run_until(start + std::chrono::seconds(s.seconds));
    const double wall = std::chrono::duration<double>(Clock::now() - rollsFrom).count();
    std::vector<double> serverCpu;
    std::vector<long> loadRss;
    for (std::size_t i = 0; i < s.serverPids.size(); ++i) {
        serverCpu.push_back(cpuSeconds(s.serverPids[i]) - serverCpu0[i]);
        loadRss.push_back(rssKilobytes(s.serverPids[i]));
    }
    const double postgresCpu =
        s.postgresPid != 0 ? treeCpuSeconds(s.postgresPid, &postgresProcesses) - postgresCpu0 : 0;
    const double redisCpu = s.redisPid != 0 ? cpuSeconds(s.redisPid) - redisCpu0 : 0;
    const double ownCpu = cpuSeconds(0) - ownCpu0;

    // The last rolls' answers, and the clients still coming back.
    const auto settledAll = [&] {
        for (const RoomState& room : load.rooms) {
            for (const auto& member : room.members) {
                if (!member->settled()) return false;
            }
        }
        return true;
    };
    const auto settleFrom = Clock::now();
    const auto settleLimit = settleFrom + std::chrono::seconds(s.settleSeconds);
    while (!settledAll() && Clock::now() < settleLimit) load.io.run_for(50ms);
    const double settling = std::chrono::duration<double>(Clock::now() - settleFrom).count();
    progressTimer.cancel();

    std::printf("rolls sent %ld, answered to every member %zu (%.1f a second)\n", load.rollsSent,
                load.delays.size(), static_cast<double>(load.delays.size()) / s.seconds);
    std::printf("delay to the last member: median %.2f ms, 99th percentile %.2f ms, max %.2f ms\n",
                percentile(load.delays, 0.5), percentile(load.delays, 0.99),
                percentile(load.delays, 1.0));
    if (serverCpu.size() <= 1) {
        std::printf("CPU: server %.0f %%, load program %.0f %%\n",
                    serverCpu.empty() ? 0.0 : 100 * serverCpu[0] / wall, 100 * ownCpu / wall);
    } else {
        std::string each;
        for (const double cpu : serverCpu) {
            each += (each.empty() ? "" : " + ") + std::to_string(std::lround(100 * cpu / wall)) + " %";
        }
        std::printf("CPU: servers %s, load program %.0f %%\n", each.c_str(), 100 * ownCpu / wall);
    }
    if (s.postgresPid != 0) {
        std::printf("CPU: PostgreSQL %.0f %% (its postmaster and %d processes under it)\n",
                    100 * postgresCpu / wall, postgresProcesses - 1);
    }
    if (s.redisPid != 0) std::printf("CPU: Redis %.0f %%\n", 100 * redisCpu / wall);
    for (std::size_t i = 0; i < s.serverPids.size(); ++i) {
        // The clients a server started with.
        const int here = clients / static_cast<int>(servers) +
                         (static_cast<int>(i) < clients % static_cast<int>(servers) ? 1 : 0);
        std::printf("%s RSS idle %ld KB, under load %ld KB: %.1f KB a client\n",
                    s.serverPids.size() == 1 ? "server"
                                             : ("server " + std::to_string(i + 1)).c_str(),
                    idleRss[i], loadRss[i], static_cast<double>(loadRss[i] - idleRss[i]) / here);
    }

    std::int64_t inOrder = 0;
    std::int64_t duplicates = 0;
    std::int64_t gaps = 0;
    std::int64_t answeredAgain = 0;
    int shortClients = 0;
    for (const RoomState& room : load.rooms) {
        for (const auto& member : room.members) {
            inOrder += member->inOrder;
            duplicates += member->duplicates;
            gaps += member->gaps;
            answeredAgain += member->answeredAgain;
            if (!member->settled()) {
                if (shortClients < kMaxShortClientsListed) {
                    std::printf("short: %s\n", member->describe().c_str());
                }
                ++shortClients;
            }
        }
    }
    const long unacknowledged = load.rollsSent - load.acknowledged;
    std::printf("rooms %d, clients %d, servers %zu\n", s.rooms, clients, servers);
    std::printf("rolls sent %ld, acknowledged %ld, never acknowledged %ld\n", load.rollsSent,
                load.acknowledged, unacknowledged);
    std::printf(
        "reconnections %ld (connection attempts %ld), rolls sent again %ld, answered again by "
        "nonce %lld\n",
        load.reconnections, load.connectionAttempts, load.resends,
        static_cast<long long>(answeredAgain));
    std::printf("seqs received in order %lld, duplicates %lld, gaps %lld\n",
                static_cast<long long>(inOrder), static_cast<long long>(duplicates),
                static_cast<long long>(gaps));
    std::printf("clients short of their room's last seq %d (settled in %.1f s)\n", shortClients,
                settling);
    std::printf("errors: %s\n", load.errorsText().c_str());
    std::fflush(stdout);
    if (load.acks != nullptr) {
        std::fclose(load.acks);
        return duplicates == 0 && gaps == 0 && shortClients == 0 && unacknowledged == 0 ? 0 : 1;
    }
    return load.delays.size() == static_cast<std::size_t>(load.rollsSent) ? 0 : 1;
}
