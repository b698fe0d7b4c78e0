// korvessan-roll: rolls a pool from the command line exactly as the window's
// Roll command does (adding it to the roll log when asked), prints its exact
// odds, lists the roll log, or keeps the saved pools.
//
// Arguments are parsed strictly; settings come from the settings file the
// window program would read (or --settings FILE) and may be overridden; the
// whole output is built before anything is printed, so a failure never
// leaves half an answer.
#pragma once

#include <string>
#include <vector>

#include "engine/dice.h"
#include "startup/file_layer.h"
#include "startup/settings_store.h"

namespace roll_cli {

struct Environment {
    engine::UniformSource& dice;
    // Over the settings file the window program beside this tool reads;
    // loaded here, from that file or the one --settings names.
    startup::SettingsStore& settings;
    // Writes the pools file --export-pools asks for.
    startup::FileLayer& files;
    std::string workingFolder;   // makes --settings paths absolute
    std::string lineEnd = "\n";  // "\r\n" on Windows
    // The roll log's file, shared with the window program; opened only when
    // an option asks for the log.
    std::string logPath;
};

struct Output {
    int status = 0;  // 0 done, 1 the roll failed, 2 bad arguments
    std::string out;
    std::string err;
};

// `args` excludes the program's name.
Output run(const std::vector<std::string>& args, const Environment& environment);

}  // namespace roll_cli
