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
//
// What a crash loses (bench/table_kill9.sh runs it): with --acks FILE it
// writes each room's code and game-master token, and every roll told to
// the room (its room, seq and nonce) as it arrives; after the server is
// killed and started again on the same data,
//
//   table_load --port 8470 --check FILE
//
// reads every room's log with the game master's token and counts the rolls
// told that the log has, with their seq and nonce, and those it lost.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

struct Settings {
    std::uint16_t port = 8470;
    int rooms = 400;
    int perRoom = 5;
    int seconds = 30;
    int dice = 10;
    // 0 means no server process to measure; its CPU and memory are then neither read nor, for
    // memory, printed.
    long serverPid = 0;
    int rollsPerSecond = 1;
    std::string acks{};
    std::string check{};
};

// A roll on its way to its room. `waiting` starts at the number of members and drops by one with
// each message that carries the roll's nonce.
struct Pending {
    Clock::time_point scheduled;
    int waiting = 0;
};

// Declared ahead because Client holds a reference to it; the Client methods that use its fields
// are defined after Load is complete.
struct Load;

// One member's WebSocket connection. Its handlers hold shared_from_this(), so it must be owned by
// a shared_ptr before start() is called. The handlers run on the single thread that runs the
// io_context, so the counts and maps in Load need no lock.
struct Client : std::enable_shared_from_this<Client> {
    Client(net::io_context& io, Load& owner, int roomIndex)
        : ws(io), load(owner), room(roomIndex) {}
    void start(const net::ip::tcp::endpoint& endpoint, const std::string& code,
               const std::string& join);
    // Only a text that finds the queue empty starts a write; the others wait for write()'s handler
    // to reach them. A Beast stream allows one asynchronous write at a time.
    void send(std::string text) {
        out.push_back(std::move(text));
        if (out.size() == 1) write();
    }
    void write() {
        // The buffer refers to the front string without copying it, so the string is popped only
        // once the write is done. Pushing to the back of a deque leaves references to its elements
        // valid.
        ws.async_write(net::buffer(out.front()),
                       [self = shared_from_this()](beast::error_code error, std::size_t) {
                           // The failed text stays at the front, so later calls to send() add to
                           // the queue without starting another write.
                           if (error) return;
                           self->out.pop_front();
                           if (!self->out.empty()) self->write();
                       });
    }
    void read();

    websocket::stream<beast::tcp_stream> ws;
    beast::flat_buffer buffer;
    std::deque<std::string> out;
    // main declares its Load before the io_context and the clients, so it outlives them and their
    // handlers.
    Load& load;
    int room;
};

struct Load {
    Settings settings;
    int joined = 0;
    int failed = 0;
    // A roll is entered just before it is sent and erased when the last member has been told; what
    // remains at the end was not answered in full.
    std::unordered_map<std::string, Pending> pending;  // by nonce
    // One value for each roll told to every member, so the size is also the count of such rolls.
    std::vector<double> delays;                        // milliseconds
    std::vector<std::string> codes;                    // by room
    std::FILE* acks = nullptr;
};

// Connects, upgrades to WebSocket, then sends the join and starts the reading loop. A failure at
// either of the first two steps is counted, because main waits until joined and failed clients add
// up to the total.
void Client::start(const net::ip::tcp::endpoint& endpoint, const std::string& code,
                   const std::string& join) {
    beast::get_lowest_layer(ws).async_connect(
        endpoint, [self = shared_from_this(), code, join](beast::error_code error) {
            if (error) {
                ++self->load.failed;
                return;
            }
            self->ws.async_handshake("127.0.0.1", "/api/rooms/" + code + "/socket",
                                     [self, join](beast::error_code handshakeError) {
                                         if (handshakeError) {
                                             ++self->load.failed;
                                             return;
                                         }
                                         self->ws.text(true);
                                         self->send(join);
                                         self->read();
                                     });
        });
}

// Handles one message and then asks for the next, so a client has a single read outstanding. An
// error ends the loop and is not added to `failed`.
void Client::read() {
    ws.async_read(buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
        if (error) return;
        const std::string text = beast::buffers_to_string(self->buffer.data());
        // async_read appends to the buffer; without this the next message would be searched
        // together with the old one.
        self->buffer.consume(self->buffer.size());
        // Matches compact JSON, with no space after the colon; the nonce search below depends on
        // the same form.
        if (text.find(R"("type":"welcome")") != std::string::npos) ++self->load.joined;
        // Found by its text: parsing every message would cost the load
        // program more than the server.
        constexpr std::string_view kNonce = R"("nonce":")";
        if (const std::size_t at = text.find(kNonce); at != std::string::npos) {
            const std::size_t start = at + kNonce.size();
            const std::string nonce = text.substr(start, text.find('"', start) - start);
            const auto found = self->load.pending.find(nonce);
            // This test has to come before the count is lowered. With five members `waiting` is 5
            // at the first message and 4 at the second, so each roll gets one ack line.
            if (self->load.acks != nullptr && found != self->load.pending.end() &&
                found->second.waiting == self->load.settings.perRoom) {
                // The first member told: the roll is acknowledged.
                const Json message = Json::parse(text);
                std::fprintf(self->load.acks, "ack %s %lld %s\n",
                             self->load.codes[static_cast<std::size_t>(self->room)].c_str(),
                             message["record"]["seq"].get<long long>(), nonce.c_str());
                // Hands the line to the system at once, so it does not sit in this program's
                // buffer if the run is cut short.
                std::fflush(self->load.acks);
            }
            // The order of the conditions keeps the count from being touched for an unknown nonce.
            // The message that brings it to 0 is the last member's and ends the delay.
            if (found != self->load.pending.end() && --found->second.waiting == 0) {
                self->load.delays.push_back(std::chrono::duration<double, std::milli>(
                                                Clock::now() - found->second.scheduled)
                                                .count());
                self->load.pending.erase(found);
            }
        }
        self->read();
    });
}

// One blocking HTTP exchange on a connection of its own. Beast's calls without an error_code throw
// on failure, and nothing here catches that, so a refused connection ends the program.
std::string request(std::uint16_t port, http::verb verb, const std::string& target,
                    const std::string& body, const std::string& token = "") {
    net::io_context io;
    beast::tcp_stream stream(io);
    stream.connect(net::ip::tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
    // 11 is Beast's way of writing HTTP/1.1.
    http::request<http::string_body> request{verb, target, 11};
    request.set(http::field::host, "127.0.0.1");
    if (verb == http::verb::post) request.set(http::field::content_type, "application/json");
    if (!token.empty()) request.set(http::field::authorization, "Bearer " + token);
    request.body() = body;
    // Sets Content-Length from the body, so it must follow the body's assignment.
    request.prepare_payload();
    http::write(stream, request);
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(stream, buffer, response);
    return response.body();
}

std::string post(std::uint16_t port, const std::string& body) {
    return request(port, http::verb::post, "/api/rooms", body);
}

// Every roll the file says was told, looked for in its room's log.
int check(const Settings& s) {
    std::ifstream file(s.check);
    std::map<std::string, std::string> tokens;                             // by room
    std::map<std::string, std::map<long long, std::string>> acknowledged;  // nonces by seq
    std::string kind;
    // Lines are `room CODE TOKEN`, written by main, or `ack CODE SEQ NONCE`, written by
    // Client::read(); a change to either format must be made here too.
    while (file >> kind) {
        std::string room;
        std::string value;
        if (kind == "room") {
            file >> room >> value;
            tokens[room] = value;
        } else if (kind == "ack") {
            long long seq = 0;
            file >> room >> seq >> value;
            acknowledged[room][seq] = value;
        }
    }
    long told = 0;
    long found = 0;
    long inLogs = 0;
    for (const auto& [room, token] : tokens) {
        std::map<long long, std::string> logged;
        // Reads the log in steps of 500 sequence numbers, counting on records being numbered
        // without gaps. With 1,200 records the pages hold 500, 500 and 200, and the short third
        // page ends the loop.
        for (long long from = 1;;) {
            const Json page = Json::parse(
                request(s.port, http::verb::get,
                        "/api/rooms/" + room + "/log?from=" + std::to_string(from) + "&limit=500",
                        "", token));
            for (const Json& record : page["records"]) {
                const Json& body = record["record"];
                // Records of other types are left out here but still count towards the page's size
                // below.
                if (body["type"] == "roll") logged[body["seq"]] = body["request"]["nonce"];
            }
            if (page["records"].size() < 500) break;
            from += 500;
        }
        inLogs += static_cast<long>(logged.size());
        for (const auto& [seq, nonce] : acknowledged[room]) {
            ++told;
            const auto kept = logged.find(seq);
            // The same seq with a different nonce is another roll, so the one that was told counts
            // as lost.
            if (kept != logged.end() && kept->second == nonce) ++found;
        }
    }
    std::printf(
        "rooms %zu, rolls told %ld, found in the logs %ld, lost %ld (rolls in the logs "
        "%ld)\n",
        tokens.size(), told, found, told - found, inLogs);
    return told == found ? 0 : 1;
}

// User and system CPU time together, since the process began, so callers subtract an earlier
// reading. Process 0 stands for this program. Another process's times come from /proc in clock
// ticks: 250 ticks at 100 a second make 2.5 seconds.
double cpuSeconds(long pid) {
    if (pid == 0) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    // utime and stime are the 14th and 15th fields.
    for (int i = 1; i < 14; ++i) stat >> field;
    double utime = 0;
    double stime = 0;
    stat >> utime >> stime;
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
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

}  // namespace

int main(int argc, char** argv) {
    Load load;
    Settings& s = load.settings;
    // Options are read as pairs of name and value. Unknown names are passed over, and so is a last
    // name with no value after it.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const long value = std::atol(argv[i + 1]);
        if (name == "--port") s.port = static_cast<std::uint16_t>(value);
        if (name == "--rooms") s.rooms = static_cast<int>(value);
        if (name == "--per-room") s.perRoom = static_cast<int>(value);
        if (name == "--seconds") s.seconds = static_cast<int>(value);
        if (name == "--dice") s.dice = static_cast<int>(value);
        if (name == "--server-pid") s.serverPid = value;
        if (name == "--rolls-per-second") s.rollsPerSecond = static_cast<int>(value);
        if (name == "--acks") s.acks = argv[i + 1];
        if (name == "--check") s.check = argv[i + 1];
    }
    if (!s.check.empty()) return check(s);
    if (!s.acks.empty()) load.acks = std::fopen(s.acks.c_str(), "w");
    // A socket a client: the soft limit of open files is raised to the hard.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    // Read before any client connects, as the baseline for the memory a client takes.
    const long idleRss = s.serverPid != 0 ? rssKilobytes(s.serverPid) : 0;
    net::io_context io;
    const net::ip::tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), s.port);
    std::vector<std::vector<std::shared_ptr<Client>>> rooms(static_cast<std::size_t>(s.rooms));
    for (int r = 0; r < s.rooms; ++r) {
        // Creating a room blocks, while the connections started below only make progress once the
        // io_context runs, after all rooms exist.
        const Json created = Json::parse(post(s.port, R"({"name":"Load"})"));
        load.codes.push_back(created["room"]);
        if (load.acks != nullptr) {
            std::fprintf(load.acks, "room %s %s\n", load.codes.back().c_str(),
                         created["gmToken"].get<std::string>().c_str());
        }
        for (int m = 0; m < s.perRoom; ++m) {
            Json join{{"type", "join"}, {"name", "P" + std::to_string(m)}};
            // The first member of each room joins with the game master's token; the others join
            // without one.
            if (m == 0) join["token"] = created["gmToken"];
            auto client = std::make_shared<Client>(io, load, r);
            client->start(endpoint, created["room"], join.dump());
            rooms[static_cast<std::size_t>(r)].push_back(client);
        }
    }
    const int clients = s.rooms * s.perRoom;
    // Runs one handler at a time until every client has joined or failed. run_one() returns 0 when
    // no work is left, which ends the wait if some clients did neither.
    while (load.joined + load.failed < clients && io.run_one() > 0) {
    }
    std::printf("%d clients joined (%d failed)\n", load.joined, load.failed);
    std::fflush(stdout);
    // Let the joins' catch-up and presence settle.
    io.run_for(std::chrono::seconds(2));

    // Taken after the joins have settled, so their cost stays out of the CPU figures.
    const double serverCpu0 = s.serverPid != 0 ? cpuSeconds(s.serverPid) : 0;
    const double ownCpu0 = cpuSeconds(0);
    // A little ahead, to leave time for setting every room's timer before the first roll is due.
    const auto start = Clock::now() + std::chrono::milliseconds(100);
    long rollsSent = 0;
    long sequence = 0;
    std::vector<std::unique_ptr<net::steady_timer>> timers;
    // Each room's rolls in their own slots of the period.
    const auto period = std::chrono::microseconds(1'000'000LL / s.rollsPerSecond);
    const int ticks = s.seconds * s.rollsPerSecond;
    for (int r = 0; r < s.rooms; ++r) {
        auto timer = std::make_unique<net::steady_timer>(io);
        // Spreads the rooms evenly over the period: with 400 rooms and one second, room 1 starts
        // 2.5 ms after room 0, and room 399 at 997.5 ms.
        const auto offset = period * r / s.rooms;
        // `timers` owns the timer. Moving the unique_ptr into it does not move the timer itself,
        // so this pointer stays valid.
        auto* raw = timer.get();
        auto tick = std::make_shared<std::function<void(int)>>();
        *tick = [&, r, raw, tick, offset](int turn) {
            if (turn >= ticks) return;
            // Counted from the common start and not from the present, so a late turn does not push
            // back those after it; a timer already overdue fires at once.
            const auto scheduled = start + offset + period * turn;
            char nonce[40];
            // The running number keeps nonces distinct within a run, as the keys of `pending` must
            // be.
            std::snprintf(nonce, sizeof nonce, "load-%08ld-xxxxxxxxxxxxx", sequence++);
            load.pending[nonce] = {scheduled, s.perRoom};
            auto& members = rooms[static_cast<std::size_t>(r)];
            const Json roll{{"type", "roll"}, {"dice", s.dice},    {"target", 5},
                            {"mode", "D6"},   {"openTest", false}, {"allowSuccess", false},
                            {"overNum", 6},   {"label", ""},       {"visibility", "public"},
                            {"nonce", nonce}};
            // Members take turns: in a room of five, turn 7 is sent by member 2.
            members[static_cast<std::size_t>(turn % s.perRoom)]->send(roll.dump());
            ++rollsSent;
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
    // Returns at the end of the run even with reads still outstanding, so the memory is read while
    // the clients are connected.
    io.run_until(start + std::chrono::seconds(s.seconds));
    const long loadRss = s.serverPid != 0 ? rssKilobytes(s.serverPid) : 0;
    io.run_for(std::chrono::seconds(2));  // the last rolls' answers
    const double wall = s.seconds;
    const double serverCpu = s.serverPid != 0 ? cpuSeconds(s.serverPid) - serverCpu0 : 0;
    const double ownCpu = cpuSeconds(0) - ownCpu0;
    std::printf("rolls sent %ld, answered to every member %zu (%.1f a second)\n", rollsSent,
                load.delays.size(), static_cast<double>(load.delays.size()) / wall);
    std::printf("delay to the last member: median %.2f ms, 99th percentile %.2f ms, max %.2f ms\n",
                percentile(load.delays, 0.5), percentile(load.delays, 0.99),
                percentile(load.delays, 1.0));
    std::printf("CPU: server %.0f %%, load program %.0f %%\n", 100 * serverCpu / wall,
                100 * ownCpu / wall);
    if (s.serverPid != 0) {
        std::printf("server RSS idle %ld KB, under load %ld KB: %.1f KB a client\n", idleRss,
                    loadRss, static_cast<double>(loadRss - idleRss) / clients);
    }
    // Succeeds only if every roll sent was told to all members of its room.
    return load.delays.size() == static_cast<std::size_t>(rollsSent) ? 0 : 1;
}
