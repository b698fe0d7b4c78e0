/*
 * Each command works on the pools through a short-lived PoolStore over the log's database, and
 * answers with an Output holding either what to print or a refusal. Status 2 marks a name or a
 * pools file that cannot be used, status 1 what the store, the log or the writing refuses. Reads
 * are followed by a look at log.available(), because the log's file is opened only on first use
 * and a failure shows only then; changes report theirs through the PoolRefusal they return.
 */
#include "roll_cli/pools_command.h"

#include <vector>

#include "history/pool_store.h"
#include "history/pools_file.h"
#include "history/roll_log.h"
#include "roll_cli/output.h"

namespace roll_cli {

std::optional<history::Pool> findPool(const std::string& name, history::RollLog& log,
                                      const std::string& lineEnd, Output& refusal) {
    history::PoolStore store(log.database());
    std::optional<history::Pool> pool = store.find(name);
    // Asked after the lookup and before its result is used: otherwise a log that cannot be read
    // would be told as a misspelt name, with status 2 instead of 1.
    if (!log.available()) {
        refusal = refused(1, log.pausedReason(), lineEnd);
        return std::nullopt;
    }
    if (pool) return pool;
    const std::vector<history::Pool> pools = store.list();
    // The list helps with a mistyped name: pools A and B give "the saved pools are: A, B", with
    // the comma put before each name but the first.
    std::string choices = pools.empty() ? "there are no saved pools" : "the saved pools are: ";
    for (std::size_t i = 0; i < pools.size(); ++i) {
        choices += (i > 0 ? ", " : "") + pools[i].name;
    }
    refusal = refused(2, "no saved pool is named " + shownQuoted(name) + "; " + choices, lineEnd);
    return std::nullopt;
}

Output listPools(const Options& options, history::RollLog& log, const std::string& lineEnd) {
    const std::vector<history::Pool> pools = history::PoolStore(log.database()).list();
    if (!log.available()) return refused(1, log.pausedReason(), lineEnd);
    if (options.json) return printed(history::writePoolsFile(pools));
    return printed(poolsText(pools, lineEnd));
}

Output savePool(const Options& options, history::RollLog& log, const std::string& lineEnd) {
    // The target is narrowed to 16 bits here, so it must already be in that range.
    history::Pool pool{.name = options.poolName,
                       .dice = options.dice,
                       .target = static_cast<std::int16_t>(options.target),
                       .mode = options.d8 ? engine::DieMode::D8 : engine::DieMode::D6,
                       .openTest = options.openTest};
    if (const history::PoolRefusal refusal = history::PoolStore(log.database()).save(pool)) {
        return refused(1, history::poolRefusalText(refusal), lineEnd);
    }
    return printed({});
}

Output deletePool(const Options& options, history::RollLog& log, const std::string& lineEnd) {
    Output refusal;
    // The store removes by id, so the name is looked up first; findPool has filled in the refusal
    // whenever it returns no pool.
    const std::optional<history::Pool> pool = findPool(options.poolName, log, lineEnd, refusal);
    if (!pool) return refusal;
    if (const history::PoolRefusal error = history::PoolStore(log.database()).remove(pool->id)) {
        return refused(1, history::poolRefusalText(error), lineEnd);
    }
    return printed({});
}

Output importPools(const Options& options, history::RollLog& log, const Environment& environment) {
    const std::string& lineEnd = environment.lineEnd;
    const std::string path = absolutePath(options.poolsFile, environment.workingFolder);
    history::PoolsFileLoad load = history::loadPoolsFile(path);
    if (!load.readError.empty()) return refused(2, "cannot read " + path, lineEnd);
    history::PoolsFileReading& reading = load.reading;
    // The file was read but its content was not accepted; this is settled before the store is
    // touched, so a bad file changes no pool.
    if (reading.refusal) {
        return refused(2, path + ": " + history::poolsFileRefusalText(reading.refusal), lineEnd);
    }
    // The pools are moved out of the reading, which must not be used for them afterwards.
    if (const history::PoolRefusal refusal =
            history::PoolStore(log.database()).importPools(std::move(reading.pools))) {
        return refused(1, history::poolRefusalText(refusal), lineEnd);
    }
    return printed({});
}

Output exportPools(const Options& options, history::RollLog& log, const Environment& environment) {
    const std::string& lineEnd = environment.lineEnd;
    const std::vector<history::Pool> pools = history::PoolStore(log.database()).list();
    // Checked before the file is written, so that a log that cannot be read leaves an existing
    // pools file as it was.
    if (!log.available()) return refused(1, log.pausedReason(), lineEnd);
    const std::string path = absolutePath(options.poolsFile, environment.workingFolder);
    if (std::string error =
            startup::replaceFileContents(environment.files, path, history::writePoolsFile(pools));
        !error.empty()) {
        return refused(1, "the pools could not be written to " + path + ": " + error, lineEnd);
    }
    return printed({});
}

}  // namespace roll_cli
