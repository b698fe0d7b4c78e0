#include "startup/process_info.h"

namespace startup {

std::string chooseSettingsFolder(const std::string& programFolder, bool programFolderWritable,
                                 const std::string& xdgConfigHome, const std::string& home) {
    if (programFolderWritable) return programFolder;
    if (!xdgConfigHome.empty() && xdgConfigHome.front() == '/') {
        return xdgConfigHome + "/korvessan-dice";
    }
    if (!home.empty()) return home + "/.config/korvessan-dice";
    return programFolder;
}

std::string chooseWindowsSettingsFolder(const std::string& programFolder,
                                        bool programFolderWritable, const std::string& appData) {
    if (programFolderWritable || appData.empty()) return programFolder;
    const char last = appData.back();
    return appData + (last == '\\' || last == '/' ? "" : "\\") + "Korvessan Dice Roller";
}

std::string chooseDataFolder(const std::string& xdgDataHome, const std::string& home) {
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/') return xdgDataHome + "/korvessan-dice";
    if (!home.empty()) return home + "/.local/share/korvessan-dice";
    return {};
}

std::string chooseWindowsDataFolder(const std::string& localAppData) {
    if (localAppData.empty()) return {};
    const char last = localAppData.back();
    return localAppData + (last == '\\' || last == '/' ? "" : "\\") + "Korvessan Dice Roller";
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
