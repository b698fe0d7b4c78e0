// The roll, korvessan-roll's command when no other is given: the pool
// rolled --repeat times exactly as the window's Roll command rolls it, each
// roll printed as the window's result text or as JSON, with its luck when
// asked.
#pragma once

#include <string>

#include "engine/dice.h"
#include "engine/roll.h"
#include "roll_cli/options.h"
#include "roll_cli/terminal.h"

namespace history {
class RollLog;
}

namespace roll_cli {

// Rolls `request` with `dice`. With a `log` (--log), every roll is added to
// it; a log that cannot be written costs no roll, and says so on standard
// error.
Output runRoll(const Options& options, const engine::RollRequest& request,
               engine::UniformSource& dice, history::RollLog* log, const std::string& lineEnd);

}  // namespace roll_cli
