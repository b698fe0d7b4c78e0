/*
 * Turns the command line into checked ServerOptions, or into an exit status and a text for the
 * caller to print. parseOptions fills in the system's defaults first, lets CLI11 write the given
 * options over them, and then checks what a single option's range cannot express, such as options
 * that need each other. It only judges the text: whether the address, the folder or the database
 * can be used is not tried here.
 */
#include "table/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>

#include "table_core/limits.h"

namespace table {

std::optional<std::pair<std::string, std::uint16_t>> splitListenAddress(const std::string& text) {
    // The last colon divides, because a bracketed IPv6 address has colons of its own. "[v6]:80"
    // splits into "[v6]" and "80", and the brackets are then dropped.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    std::string host = text.substr(0, colon);
    if (host.front() == '[') {
        // Fewer than three characters would leave nothing between the brackets.
        if (host.size() < 3 || host.back() != ']') return std::nullopt;
        host = host.substr(1, host.size() - 2);
    }
    const std::string portText = text.substr(colon + 1);
    // Wider than a port, so that 65536 is read whole and refused instead of wrapping to 0. An
    // empty port is an error of from_chars, while port 0 passes.
    unsigned port = 0;
    const auto [end, error] =
        std::from_chars(portText.data(), portText.data() + portText.size(), port);
    if (error != std::errc{} || end != portText.data() + portText.size() || port > 65535) {
        return std::nullopt;
    }
    return std::pair{host, static_cast<std::uint16_t>(port)};
}

// Only the scheme is looked at; the rest of the URI is left to whoever connects.
bool isPostgresUri(const std::string& text) {
    return text.starts_with("postgresql://") || text.starts_with("postgres://");
}

bool isRedisUri(const std::string& text) { return text.starts_with("redis://"); }

ParsedOptions parseOptions(const std::vector<std::string>& args, const OptionDefaults& defaults) {
    ServerOptions options;
    // Eight cores give 8 threads and 4 workers. One core halves to 0, and a system may report 0
    // cores, so both are held at 1 or more.
    options.threads = std::max(1, defaults.cores);
    options.luckWorkers = std::max(1, defaults.cores / 2);
    options.dataDir = !defaults.xdgDataHome.empty()
                          ? defaults.xdgDataHome + "/korvessan-table"
                          : defaults.home + "/.local/share/korvessan-table";
    // Set before parsing, so an option on the command line overrides the environment.
    options.database = defaults.database;
    options.bus = defaults.bus;
    std::string listen = kDefaultListen;

    CLI::App app{"korvessan-table: a shared dice table over HTTP and WebSocket"};
    // An option given twice takes its last value, so that a unit file's
    // defaults can be overridden after them.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--listen", listen, "ADDRESS:PORT to listen on (default 127.0.0.1:8470)");
    app.add_option("--data", options.dataDir, "the folder the rooms are kept in");
    app.add_option("--database", options.database,
                   "postgresql://... : keep the rooms in PostgreSQL instead of --data's SQLite "
                   "file (default: $KORVESSAN_TABLE_DATABASE)");
    app.add_option("--bus", options.bus,
                   "redis://... : the servers sharing --database tell each other of their "
                   "rooms through this Redis (default: $KORVESSAN_TABLE_BUS)");
    app.add_option("--threads", options.threads, "network threads (default: the cores)")
        ->check(CLI::Range(1, 256));
    app.add_option("--luck-workers", options.luckWorkers,
                   "threads that work out the rolls (default: half the cores)")
        ->check(CLI::Range(1, 256));
    app.add_option("--max-dice", options.maxDice, "dice in one roll at most (default 1000)")
        ->check(CLI::Range(0, table_core::kMaxDiceLimit));
    app.add_option("--trusted-proxy", options.trustedProxy,
                   "the reverse proxy whose X-Forwarded-For is believed");
    // TakeAll undoes the rule set above for this option, which would otherwise keep only the last
    // host named.
    app.add_option("--allowed-host", options.allowedHosts,
                   "a Host name and Origin answered besides the listen address (repeatable)")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_option("--connections-per-address", options.connectionsPerAddress,
                   "connections one address may hold (default 20)")
        ->check(CLI::Range(1, 1'000'000));
    app.add_option("--rooms-per-hour", options.roomsPerHour,
                   "rooms one address may create in an hour (default 10)")
        ->check(CLI::Range(0, 1'000'000));
    app.add_option("--send-queue-limit", options.sendQueueLimit,
                   "bytes that may wait for one connection before it is closed as not reading "
                   "(default 1048576)")
        ->check(CLI::Range(kMinSendQueueBytes, std::size_t{1} << 30));
    app.add_option("--idle-ping-seconds", options.idlePingSeconds,
                   "a WebSocket is pinged this often, and closed when a ping goes unanswered "
                   "as long (default 30)")
        ->check(CLI::Range(1, 3600));

    // CLI11 takes a vector of arguments from its back, so they are handed over in reverse. They
    // must not include the program's name.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, 0, app.help()};
    } catch (const CLI::ParseError& error) {
        return {std::nullopt, 2, std::string("korvessan-table: ") + error.what() + "\n"};
    }
    const auto address = splitListenAddress(listen);
    if (!address) {
        return {std::nullopt, 2,
                "korvessan-table: --listen must be ADDRESS:PORT, such as 127.0.0.1:8470\n"};
    }
    options.listenHost = address->first;
    options.listenPort = address->second;
    // The value is not repeated: it may hold a password.
    if (!options.database.empty() && !isPostgresUri(options.database)) {
        return {std::nullopt, 2,
                "korvessan-table: --database (or KORVESSAN_TABLE_DATABASE) must be a "
                "postgresql:// connection URI\n"};
    }
    if (!options.bus.empty() && !isRedisUri(options.bus)) {
        return {std::nullopt, 2,
                "korvessan-table: --bus (or KORVESSAN_TABLE_BUS) must be a redis:// URI\n"};
    }
    // One SQLite file is one server's: there is nobody to tell.
    if (!options.bus.empty() && options.database.empty()) {
        return {std::nullopt, 2,
                "korvessan-table: --bus joins servers that share one database: give "
                "--database postgresql://... too\n"};
    }
    // The default is never empty, so this is met only when --data is given an empty value.
    if (options.dataDir.empty()) {
        return {std::nullopt, 2, "korvessan-table: --data must name a folder\n"};
    }
    // The status is 0 for --help as well, so a caller tells the two apart by whether the options
    // are filled.
    return {options, 0, {}};
}

}  // namespace table
