// korvessan-roll: rolls a pool from the command line exactly as the window's
// Roll command does (adding it to the roll log when asked), prints its exact
// odds or the fewest dice for a goal, lists the roll log, or keeps the saved
// pools: one command a run, each in a file of its own (*_command.h).
//
// Arguments are parsed strictly (options.h); settings come from the
// settings file the window program would read (or --settings FILE) and may
// be overridden; the whole output is built before anything is printed, so a
// failure never leaves half an answer.
#pragma once

#include <string>
#include <vector>

#include "roll_cli/terminal.h"

namespace roll_cli {

// `args` excludes the program's name.
Output run(const std::vector<std::string>& args, const Environment& environment);

}  // namespace roll_cli
