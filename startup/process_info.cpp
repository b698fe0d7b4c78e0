#include "startup/process_info.h"

#include <cstdlib>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace startup {

std::string commandLineText(int argc, const char* const* argv) {
#ifdef _WIN32
    (void)argc;
    (void)argv;
    // The raw text, so that quotation marks stay part of the path exactly as
    // the user typed them.
    const char* p = GetCommandLineA();
    if (*p == '"') {
        ++p;
        while (*p && *p != '"') ++p;
        if (*p == '"') ++p;
    } else {
        while (*p && *p != ' ' && *p != '\t') ++p;
    }
    while (*p == ' ' || *p == '\t') ++p;
    return p;
#else
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) text += ' ';
        text += argv[i];
    }
    return text;
#endif
}

std::string programFolder() {
#ifdef _WIN32
    char path[MAX_PATH * 4];
    DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    if (n == 0 || n >= sizeof path) return {};
    std::string full(path, n);
    std::string::size_type slash = full.rfind('\\');
    if (slash == std::string::npos) return {};
    // A drive's root keeps its backslash ("C:\"), as the system writes it.
    return slash == 2 ? full.substr(0, 3) : full.substr(0, slash);
#else
    std::error_code error;
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", error);
    if (error) return {};
    return exe.parent_path().string();
#endif
}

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

bool folderIsWritable(const std::string& folder) {
#ifdef _WIN32
    // A file that deletes itself when closed: nothing is left behind.
    const std::string probe =
        folder + "\\~korvessan-write-check-" + std::to_string(GetCurrentProcessId()) + ".tmp";
    HANDLE file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_EXISTS;
    CloseHandle(file);
    return true;
#else
    return ::access(folder.c_str(), W_OK) == 0;
#endif
}

StartupContext makeStartupContext(int argc, const char* const* argv) {
    StartupContext context;
    context.commandLine = commandLineText(argc, argv);
    context.programFolder = programFolder();
    auto env = [](const char* name) {
        // Read once, at start-up, before anything else runs.
        const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe)
        return std::string(value ? value : "");
    };
#ifdef KORVESSAN_PER_USER_SETTINGS
    // Installed system-wide: never beside the program, even for root.
    const bool besideTheProgram = false;
#else
    const bool besideTheProgram = folderIsWritable(context.programFolder);
#endif
#ifdef _WIN32
    context.settingsFolder =
        chooseWindowsSettingsFolder(context.programFolder, besideTheProgram, env("APPDATA"));
#else
    context.settingsFolder = chooseSettingsFolder(context.programFolder, besideTheProgram,
                                                  env("XDG_CONFIG_HOME"), env("HOME"));
#endif
    return context;
}

}  // namespace startup
