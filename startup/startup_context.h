// What start-up learns once about where the program runs: the command
// line's text and the folders the settings are read from and written to.
// process_info.h builds it from the real process; tests build their own.
#pragma once

#include <string>

namespace startup {

struct StartupContext {
    // The command line's argument text; when not empty, the whole text is
    // the path of the settings file to read.
    std::string commandLine;
    // The folder of the running program.
    std::string programFolder;
    // Where "velk.ini" is read (without a command line) and written: the
    // program's folder, or the per-user folder when an installed copy's
    // folder is not writable. Decided once at start-up.
    std::string settingsFolder;
};

}  // namespace startup
