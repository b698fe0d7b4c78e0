// Start-up and settings: the two process-wide settings of the success rule,
// the start-up context (command-line text and folders), and the settings
// file "velk.ini" with its reader and writer.
//
// Flow: the program entry builds a StartupContext from the real process
// (process_info.h) and sets it; LoadSettings reads both keys through
// ReadIniValue into AllowSuccess and OverNum; the window copies them into
// every roll; the About dialog's OK runs SaveSettings, which rewrites the
// file and then updates both. Standard C++ only: the command-line roller and
// a Windows build reuse this library.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace statup {

class FileLayer;

// The settings. Both hold off and 0 until LoadSettings runs.
extern bool AllowSuccess;
extern std::int16_t OverNum;

inline constexpr const char* kSettingsFileName = "velk.ini";
inline constexpr const char* kSettingsSection = "Settings";
#ifdef _WIN32
inline constexpr char kFolderSeparator = '\\';
#else
inline constexpr char kFolderSeparator = '/';
#endif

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

// Set once by the program entry (and by tests); read by the functions below.
void SetStartupContext(StartupContext context);
const StartupContext& GetStartupContext();

// The value of `key` in `section` of the profile file, blanks around it
// removed, cut to 4095 characters; empty when the file, section or key is
// missing, the value is empty, or anything fails. A `file` without a folder
// separator is located by IniFilePath.
std::string ReadIniValue(const std::string& file, const std::string& section,
                         const std::string& key);

// The path of the settings file to read: the command-line text whole when
// there is one, else `name` in the settings folder.
std::string IniFilePath(const std::string& name);

// Sets AllowSuccess (only the text "0" means off; empty gives off) and
// OverNum (ToInt16(LeadingNumber(text)); empty or out of range gives 6).
void LoadSettings();

// The settings file's path for writing: "velk.ini" in the settings folder,
// whatever the command line says.
std::string SettingsFilePath();

// Writes the three lines "[Settings]", "AllowSuccess= 1 " or " 0 " and
// "OverNum=<text>" (CR LF after each) to SettingsFilePath(), through a
// temporary file renamed over it, then sets OverNum and AllowSuccess
// (on when state is 1). Returns an error sentence, and changes neither the
// file nor the settings, when `text` is out of 16-bit range or holds a line
// break, or when writing fails.
std::optional<std::string> SaveSettings(int state, const std::string& text);
std::optional<std::string> SaveSettings(int state, const std::string& text, FileLayer& files);

// The exact bytes SaveSettings writes.
std::string SettingsFileContent(int state, const std::string& text);

}  // namespace statup
