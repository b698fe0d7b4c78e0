// What the program entry learns about the running process, turned into a
// StartupContext. Kept apart from the settings logic so that tests can build
// contexts of their own.
#pragma once

#include <string>

#include "startup/startup_context.h"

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
// ~/.config/korvessan-dice.
std::string chooseSettingsFolder(const std::string& programFolder, bool programFolderWritable,
                                 const std::string& xdgConfigHome, const std::string& home);

// The same on Windows: the program's folder when it is writable; otherwise
// (installed under Program Files) "Korvessan Dice Roller" in the user's
// roaming application data folder (%APPDATA%).
std::string chooseWindowsSettingsFolder(const std::string& programFolder,
                                        bool programFolderWritable, const std::string& appData);

// Whether this process may create files in the folder. On Windows this is
// tried for real, since access rights there are not file mode bits.
bool folderIsWritable(const std::string& folder);

// The settings folder by this platform's rule (one of the two above), with
// the variables it needs read from the environment.
std::string perUserSettingsFolder(const std::string& programFolder, bool programFolderWritable);

// Where the per-user data (the roll log) lives: $XDG_DATA_HOME/korvessan-dice
// when that is absolute, else ~/.local/share/korvessan-dice; empty with
// neither.
std::string chooseDataFolder(const std::string& xdgDataHome, const std::string& home);

// The same on Windows: "Korvessan Dice Roller" in %LOCALAPPDATA%; empty
// without it.
std::string chooseWindowsDataFolder(const std::string& localAppData);

// This platform's data folder, with the variables it needs read from the
// environment.
std::string perUserDataFolder();

// All of the above for this process.
StartupContext makeStartupContext(int argc, const char* const* argv);

}  // namespace startup
