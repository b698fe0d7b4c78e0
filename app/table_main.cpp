// korvessan-table: the shared table's server. Reads its options and the
// environment here, chooses where the rooms are kept (the SQLite file, or
// PostgreSQL when a database is named) and the bus its servers talk
// through (Redis, when one is named), and hands them to the server.
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/environment.h"
#include "table/event_log.h"
#include "table/options.h"
#include "table/server.h"
#include "table_postgres/postgres_store.h"
#include "table_redis/redis_bus.h"

namespace {

std::unique_ptr<table::Store> openStore(const table::ServerOptions& options) {
    if (options.database.empty()) return table::openSqliteStore(options);
    auto store = std::make_unique<table_postgres::PostgresStore>(options.database);
    store->open();
    return store;
}

std::unique_ptr<table::Bus> openBus(const table::ServerOptions& options) {
    if (options.bus.empty()) return nullptr;
    return std::make_unique<table_redis::RedisBus>(options.bus);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const table::OptionDefaults defaults{base::environmentVariable("XDG_DATA_HOME"),
                                         base::environmentVariable("HOME"),
                                         static_cast<int>(std::thread::hardware_concurrency()),
                                         base::environmentVariable("KORVESSAN_TABLE_DATABASE"),
                                         base::environmentVariable("KORVESSAN_TABLE_BUS")};
    const table::ParsedOptions parsed = table::parseOptions(args, defaults);
    if (!parsed.options) {
        std::fputs(parsed.output.c_str(), parsed.status == 0 ? stdout : stderr);
        return parsed.status;
    }
    table::StderrLog log;
    return table::runServer(*parsed.options, openStore, openBus, log);
}
