#include "startup/process_info.h"

namespace startup {

namespace {

// The program's own folder in the per-user folders: the XDG name on Linux,
// the program's title on Windows.
constexpr const char* kXdgFolderName = "korvessan-dice";
constexpr const char* kWindowsFolderName = "Korvessan Dice Roller";

// `folder` and `name` joined by `separator`, unless `folder` ends in a
// separator of either kind already.
std::string within(const std::string& folder, const std::string& name, char separator) {
    const char last = folder.back();
    return folder + (last == '\\' || last == '/' ? "" : std::string(1, separator)) + name;
}

}  // namespace

std::string chooseSettingsFolder(const std::string& programFolder, bool programFolderWritable,
                                 const std::string& xdgConfigHome, const std::string& home) {
    if (programFolderWritable) return programFolder;
    if (!xdgConfigHome.empty() && xdgConfigHome.front() == '/') {
        return within(xdgConfigHome, kXdgFolderName, '/');
    }
    if (!home.empty()) return within(home + "/.config", kXdgFolderName, '/');
    return programFolder;
}

std::string chooseWindowsSettingsFolder(const std::string& programFolder,
                                        bool programFolderWritable, const std::string& appData) {
    if (programFolderWritable || appData.empty()) return programFolder;
    return within(appData, kWindowsFolderName, '\\');
}

std::string chooseDataFolder(const std::string& xdgDataHome, const std::string& home) {
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/') {
        return within(xdgDataHome, kXdgFolderName, '/');
    }
    if (!home.empty()) return within(home + "/.local/share", kXdgFolderName, '/');
    return {};
}

std::string chooseWindowsDataFolder(const std::string& localAppData) {
    if (localAppData.empty()) return {};
    return within(localAppData, kWindowsFolderName, '\\');
}

StartupContext makeStartupContext(int argc, const char* const* argv) {
    StartupContext context;
    context.commandLine = commandLineText(argc, argv);
    context.programFolder = programFolder();
#ifdef KORVESSAN_PER_USER_SETTINGS
    // Installed system-wide: never beside the program, even for root.
    const bool besideTheProgram = false;
#else
    const bool besideTheProgram = folderIsWritable(context.programFolder);
#endif
    context.settingsFolder = perUserSettingsFolder(context.programFolder, besideTheProgram);
    return context;
}

}  // namespace startup
