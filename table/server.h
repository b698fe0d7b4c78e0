// The whole server: the store opened, the rooms, the workers, the listener
// on its threads, the maintenance, and a clean stop on SIGTERM or SIGINT.
#pragma once

#include "table/event_log.h"
#include "table/options.h"

namespace table {

// Runs until a signal stops it; the process's exit status.
int runServer(const ServerOptions& options, EventLog& log);

}  // namespace table
