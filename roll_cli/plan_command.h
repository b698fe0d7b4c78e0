// --need K --chance P: the fewest dice for at least K successes (or, with
// --open-test, a highest total of at least K) against the target number
// with a chance of at least P; "dice none" and status 1 when no pool
// reaches it.
#pragma once

#include <string>

#include "engine/roll.h"
#include "roll_cli/options.h"
#include "roll_cli/terminal.h"

namespace roll_cli {

// `rule` gives the target number, the die and the success rule; its dice
// are the answer.
Output runPlan(const Options& options, const engine::RollRequest& rule, const std::string& lineEnd);

}  // namespace roll_cli
