/*
 * Builds the server from its parts, runs it until a signal comes, and takes it down in order. The
 * parts live as locals of runServer and refer to one another, so each is made after what it uses,
 * and C++ destroys them in the reverse order. Connections and timers share one I/O context run by
 * several threads, while room maintenance goes to the worker pool. A signal closes the listener
 * and the sockets first; once the context has stopped, the relay, the workers and the committer
 * are ended in that order.
 */
#include "table/server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <csignal>
#include <functional>
#include <thread>
#include <vector>

#include "table/committer.h"
#include "table/limits.h"
#include "table/listener.h"
#include "table/open_files.h"
#include "table/replies.h"
#include "table/room_relay.h"
#include "table/sqlite_store.h"
#include "table/work_pool.h"
#include "table_core/seed_source.h"

namespace table {

namespace net = boost::asio;

namespace {

std::string shown(const net::ip::tcp::endpoint& endpoint) {
    const std::string address = endpoint.address().to_string();
    return (endpoint.address().is_v6() ? "[" + address + "]" : address) + ":" +
           std::to_string(endpoint.port());
}

// Runs `work` now and every `interval` until the context stops.
void every(net::steady_timer& timer, std::chrono::milliseconds interval,
           const std::function<void()>& work) {
    // The first round runs on the caller's thread, before any wait. The timer is held by reference
    // and must outlive the waits; a cancelled wait arrives with an error, which ends the chain.
    work();
    timer.expires_after(interval);
    timer.async_wait([&timer, interval, work](boost::system::error_code error) {
        if (!error) every(timer, interval, work);
    });
}

}  // namespace

std::unique_ptr<Store> openSqliteStore(const ServerOptions& options) {
    auto store = std::make_unique<SqliteStore>(options.dataDir);
    store->open();
    return store;
}

int runServer(const ServerOptions& options, const OpenStore& openStore, const OpenBus& openBus,
              EventLog& log) {
    // Raised before any file or socket is opened; the number is kept for the start line of the
    // log.
    const std::uint64_t openFiles = raiseOpenFilesLimit();
    SystemClock clock;
    try {
        SodiumSecrets secrets;
        table_core::SodiumSeedSource seeds;
        const std::unique_ptr<Store> opened = openStore(options);
        Store& store = *opened;
        // An empty openBus and one that returns null both mean no bus.
        const std::unique_ptr<Bus> bus = openBus ? openBus(options) : nullptr;
        // This server's name to the others of its table, new at each start.
        const std::string server = secrets.newToken();
        // The other servers of the table, where the store is shared.
        std::unique_ptr<RoomRelay> relay;
        // Without a bus or a shared store the relay stays null, and the rooms and the context are
        // given that null.
        if (bus || store.shared()) {
            relay = std::make_unique<RoomRelay>(store, bus.get(), clock, server, log);
        }
        Committer committer(store);
        WorkPool workers(options.luckWorkers, kMaxQueuedRolls);
        RoomRegistry rooms(
            {store, committer, clock, seeds, secrets, workers, options.maxDice, relay.get()}, log);
        // The rooms need the relay's address when they are made and the relay needs the rooms to
        // start, hence the two steps.
        if (relay) relay->start(rooms);
        AddressLimits limits(options.connectionsPerAddress, options.roomsPerHour);
        const HostPolicy hosts(options.listenHost, options.allowedHosts);
        OpenSockets sockets;
        ServerContext context{rooms,
                              store,
                              limits,
                              hosts,
                              log,
                              clock,
                              sockets,
                              {options.maxDice},
                              options.trustedProxy,
                              options.sendQueueLimit,
                              std::chrono::seconds(options.idlePingSeconds),
                              relay.get(),
                              bus != nullptr};

        net::io_context io(options.threads);
        const net::ip::tcp::endpoint endpoint(net::ip::make_address(options.listenHost),
                                              options.listenPort);
        const auto listener = std::make_shared<Listener>(io, endpoint, context);
        listener->start();
        log.event("listening on " + shown(listener->endpoint()) + ", rooms in " + store.where() +
                  (bus ? ", servers told through " + bus->where() : std::string()) + ", " +
                  std::to_string(options.threads) + " threads, " + std::to_string(openFiles) +
                  " open files");

        net::steady_timer maintenance(io);
        every(maintenance, kMaintenanceInterval, [&] {
            limits.forgetIdle(clock.now());
            // Given to a worker so that the I/O thread running the timer does not wait for the
            // rooms.
            workers.submit([&rooms, &server] { rooms.maintain(server); });
        });

        net::signal_set signals(io, SIGINT, SIGTERM);
        net::steady_timer stopping(io);
        // Waits for one signal only. The set stays registered, so a second SIGINT during the grace
        // period does not kill the process.
        signals.async_wait([&](boost::system::error_code error, int number) {
            if (error) return;
            log.event(std::string("stopping on ") + (number == SIGINT ? "SIGINT" : "SIGTERM"));
            listener->stop();
            maintenance.cancel();
            sockets.closeAll(errorReply(errors::kShutdown, "The table is stopping."));
            const auto deadline = std::chrono::steady_clock::now() + kShutdownGrace;
            // Looks every 20 ms whether the sockets are gone, and stops the context at the
            // deadline even if some remain.
            every(stopping, std::chrono::milliseconds(20), [&io, &sockets, deadline] {
                if (sockets.empty() || std::chrono::steady_clock::now() > deadline) io.stop();
            });
        });

        std::vector<std::thread> threads;
        // Counts from 1 because this thread runs the context too: with 4 threads, three are
        // started here.
        for (int i = 1; i < options.threads; ++i) threads.emplace_back([&io] { io.run(); });
        io.run();
        for (std::thread& thread : threads) thread.join();
        // The committer goes last, since work still running in the relay or the workers may need
        // it.
        if (relay) relay->stop();
        workers.join();
        committer.stop();
        const Committer::Counts commits = committer.counts();
        log.event("stopped after " + std::to_string(commits.changes) + " rooms' changes in " +
                  std::to_string(commits.groups) + " commits" +
                  (commits.stale > 0 ? " (" + std::to_string(commits.stale) +
                                           " built again on another server's records)"
                                     : std::string()));
        return 0;
    } catch (const StoreError& error) {
        log.event(std::string("cannot start: ") + error.what());
    } catch (const std::invalid_argument& error) {
        log.event(std::string("cannot start: ") + error.what());
    } catch (const boost::system::system_error& error) {
        // The system's message does not name the address, so it is added here.
        log.event("cannot listen on " + options.listenHost + ":" +
                  std::to_string(options.listenPort) + ": " + error.code().message());
    } catch (const std::exception& error) {
        log.event(std::string("cannot start: ") + error.what());
    }
    return 1;
}

}  // namespace table
