// What the process knows about itself on Windows: the raw command line, the
// module's path, a real write test, and %APPDATA% for per-user settings.
#include <windows.h>

#include <string>

#include "base/environment.h"
#include "startup/process_info.h"

namespace startup {

std::string commandLineText(int /*argc*/, const char* const* /*argv*/) {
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
}

std::string programFolder() {
    char path[MAX_PATH * 4];
    DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    if (n == 0 || n >= sizeof path) return {};
    std::string full(path, n);
    std::string::size_type slash = full.rfind('\\');
    if (slash == std::string::npos) return {};
    // A drive's root keeps its backslash ("C:\"), as the system writes it.
    return slash == 2 ? full.substr(0, 3) : full.substr(0, slash);
}

bool folderIsWritable(const std::string& folder) {
    // Access rights here are not mode bits: try. A file that deletes itself
    // when closed leaves nothing behind.
    const std::string probe =
        folder + "\\~korvessan-write-check-" + std::to_string(GetCurrentProcessId()) + ".tmp";
    HANDLE file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_EXISTS;
    CloseHandle(file);
    return true;
}

std::string perUserSettingsFolder(const std::string& programFolder, bool programFolderWritable) {
    return chooseWindowsSettingsFolder(programFolder, programFolderWritable,
                                       base::environmentVariable("APPDATA"));
}

std::string perUserDataFolder() {
    return chooseWindowsDataFolder(base::environmentVariable("LOCALAPPDATA"));
}

}  // namespace startup
