// --odds: the exact odds of a pool, of each number of successes or (with
// --open-test) of each highest total, as text or JSON.
#pragma once

#include <string>

#include "engine/roll.h"
#include "roll_cli/options.h"
#include "roll_cli/terminal.h"

namespace roll_cli {

Output runOdds(const Options& options, const engine::RollRequest& request,
               const std::string& lineEnd);

}  // namespace roll_cli
