// The commands that keep the saved pools, which live in the roll log's
// file: --pools lists them (with --json, as a pools file), --save-pool and
// --delete-pool change one, --import-pools and --export-pools read and
// write a pools file. Each prints nothing when done but the list.
#pragma once

#include <optional>
#include <string>

#include "history/pool.h"
#include "roll_cli/options.h"
#include "roll_cli/terminal.h"

namespace history {
class RollLog;
}

namespace roll_cli {

Output listPools(const Options& options, history::RollLog& log, const std::string& lineEnd);
// DICE and TARGET, with --d8 and --open-test, as options.poolName.
Output savePool(const Options& options, history::RollLog& log, const std::string& lineEnd);
Output deletePool(const Options& options, history::RollLog& log, const std::string& lineEnd);
// Adds the pools of options.poolsFile, relative to the working folder.
Output importPools(const Options& options, history::RollLog& log, const Environment& environment);
// Writes every pool to options.poolsFile, through the environment's files.
Output exportPools(const Options& options, history::RollLog& log, const Environment& environment);

// The saved pool named `name`, whatever its case. Without one, `refusal`
// says why: the log cannot be read (status 1), or no pool is named so, with
// the names there are (status 2).
std::optional<history::Pool> findPool(const std::string& name, history::RollLog& log,
                                      const std::string& lineEnd, Output& refusal);

}  // namespace roll_cli
