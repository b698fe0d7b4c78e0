// What the program entry learns about the running process, turned into a
// StartupContext. Kept apart from the settings logic so that tests can build
// contexts of their own.
#pragma once

#include <string>

#include "startup/settings_store.h"

namespace startup {

// The command line's argument text. Linux: the arguments after the program
// name joined by single blanks. Windows: the raw text after the program's
// name and the blanks that follow it (argc/argv are then ignored).
std::string commandLineText(int argc, const char* const* argv);

// The folder of the running executable, symbolic links resolved; empty if
// it cannot be found.
std::string programFolder();

// Where the settings file lives: the program's folder when it is writable;
// otherwise (an installed copy) $XDG_CONFIG_HOME/korvessan-dice, or
// ~/.config/korvessan-dice. Windows keeps the program's folder.
std::string chooseSettingsFolder(const std::string& programFolder, bool programFolderWritable,
                                 const std::string& xdgConfigHome, const std::string& home);

bool folderIsWritable(const std::string& folder);

// All of the above for this process.
StartupContext makeStartupContext(int argc, const char* const* argv);

}  // namespace startup
