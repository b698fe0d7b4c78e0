// The settings file "velk.ini": its exact bytes, where it is read from and
// written to, and the reader of one value.
#pragma once

#include <string>

#include "startup/startup_context.h"

namespace startup {

inline constexpr const char* kSettingsFileName = "velk.ini";
inline constexpr const char* kSettingsSection = "Settings";

// The exact bytes a save writes: "[Settings]", "AllowSuccess= 1 " (or
// " 0 ") and "OverNum=<text>", each ended by CR LF.
std::string settingsFileContent(bool allowSuccess, const std::string& overNumText);

// The path of the settings file to read: the command-line text whole when
// there is one, else `name` in the settings folder.
std::string iniFilePath(const StartupContext& context, const std::string& name);

// The settings file's path for writing: "velk.ini" in the settings folder,
// whatever the command line says.
std::string settingsFilePath(const StartupContext& context);

// The value of `key` in `section` of the profile file, blanks around it
// removed, cut to 4095 characters; empty when the file, section or key is
// missing, the value is empty, or anything fails. A `file` without a folder
// separator is located by iniFilePath.
std::string readIniValue(const StartupContext& context, const std::string& file,
                         const std::string& section, const std::string& key);

}  // namespace startup
