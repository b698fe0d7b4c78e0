// --history [N]: the newest N rolls of the roll log, oldest first, as
// tab-separated lines or one JSON array; with --csv, every roll as CSV.
#pragma once

#include <string>

#include "roll_cli/options.h"
#include "roll_cli/terminal.h"

namespace history {
class RollLog;
}

namespace roll_cli {

Output runHistory(const Options& options, history::RollLog& log, const std::string& lineEnd);

}  // namespace roll_cli
