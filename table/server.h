// The whole server: the store opened, the rooms, the workers, the listener
// on its threads, the maintenance, and a clean stop on SIGTERM or SIGINT.
#pragma once

#include <functional>
#include <memory>

#include "table/bus.h"
#include "table/event_log.h"
#include "table/options.h"
#include "table/store.h"

namespace table {

// Makes and opens the store the options name (the entry chooses between
// SQLite and a database server); throws StoreError when it cannot.
using OpenStore = std::function<std::unique_ptr<Store>(const ServerOptions&)>;

// Makes the bus the options name (Redis), or none; throws
// std::invalid_argument with a sentence when its URI cannot be used.
using OpenBus = std::function<std::unique_ptr<Bus>(const ServerOptions&)>;

// The SQLite file in the options' data folder.
std::unique_ptr<Store> openSqliteStore(const ServerOptions& options);

// Runs until a signal stops it; the process's exit status.
int runServer(const ServerOptions& options, const OpenStore& openStore, const OpenBus& openBus,
              EventLog& log);

}  // namespace table
