// korvessan-roll at a shared table: --table rolls there (the request with a
// fresh nonce, sent again with it until the table acknowledges it, the
// seat's token kept for the room, the roll and its request logged), and
// --verify checks a room's log, saved or fetched, against the requests the
// roll log kept. Where the build has no table (Windows, for now), both are
// refused (table_command_none.cpp).
#pragma once

#include "engine/roll.h"
#include "roll_cli/options.h"
#include "roll_cli/terminal.h"

namespace history {
class RollLog;
}

namespace roll_cli {

Output runTableRoll(const Options& options, const engine::RollRequest& request,
                    const Environment& environment, history::RollLog& log);

// Status 0 everything verified, 1 something differs, 2 not a room log (or
// none could be read), 3 some rolls' epochs not yet revealed.
Output runVerify(const Options& options, const Environment& environment, history::RollLog& log);

}  // namespace roll_cli
