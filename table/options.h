// The server's command line: where it listens, where it keeps its rooms,
// how many threads it runs, and the limits an operator may change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace table {

inline constexpr const char* kDefaultListen = "127.0.0.1:8470";
// Connections one address may hold open at once.
inline constexpr int kDefaultConnectionsPerAddress = 20;
// Rooms one address may create in an hour.
inline constexpr int kDefaultRoomsPerHour = 10;
// What may wait to be sent to one connection before it is closed as a
// client that stopped reading, so that it cannot hold the room's memory or
// pace. The default holds a join's catch-up (kMaxCatchUpBytes) with room
// to spare; well below it, a client catching up on a long room may be
// closed as though it had stopped reading.
inline constexpr std::size_t kDefaultSendQueueBytes = std::size_t{1024} * 1024;
inline constexpr std::size_t kMinSendQueueBytes = std::size_t{64} * 1024;
// A WebSocket is pinged after this many seconds, and closed when as many
// again pass after a ping with nothing from it: a peer that vanished
// without closing does not hold its seat and its socket for ever.
inline constexpr int kDefaultIdlePingSeconds = 30;

struct ServerOptions {
    std::string listenHost = "127.0.0.1";
    std::uint16_t listenPort = 8470;
    std::string dataDir{};
    // A PostgreSQL connection string ("postgresql://..."): the rooms kept
    // there instead of in dataDir's SQLite file. A secret: it may hold a
    // password, so it is never logged.
    std::string database{};
    // A Redis URI ("redis://..."): the servers sharing `database` tell
    // each other of their rooms through it. A secret too (a password).
    std::string bus{};
    int threads = 1;
    int luckWorkers = 1;
    int maxDice = 1000;
    std::optional<std::string> trustedProxy{};
    std::vector<std::string> allowedHosts{};
    int connectionsPerAddress = kDefaultConnectionsPerAddress;
    int roomsPerHour = kDefaultRoomsPerHour;
    std::size_t sendQueueLimit = kDefaultSendQueueBytes;
    int idlePingSeconds = kDefaultIdlePingSeconds;
};

// What the start-up needs from the system to fill in the defaults.
struct OptionDefaults {
    std::string xdgDataHome{};  // $XDG_DATA_HOME, may be empty
    std::string home{};         // $HOME
    int cores = 1;
    std::string database{};  // $KORVESSAN_TABLE_DATABASE, may be empty
    std::string bus{};       // $KORVESSAN_TABLE_BUS, may be empty
};

struct ParsedOptions {
    std::optional<ServerOptions> options{};  // empty: exit with `status`
    int status = 0;
    std::string output{};  // --help's text, or the refusal (for standard error)
};

ParsedOptions parseOptions(const std::vector<std::string>& args, const OptionDefaults& defaults);

// Whether `text` is a PostgreSQL connection URI ("postgresql://" or
// "postgres://").
bool isPostgresUri(const std::string& text);
// Whether `text` is a Redis URI ("redis://").
bool isRedisUri(const std::string& text);

// "127.0.0.1:8470", "[::1]:8470" into host and port; empty when it is not
// an address and a port.
std::optional<std::pair<std::string, std::uint16_t>> splitListenAddress(const std::string& text);

}  // namespace table
