// What the process knows about itself on POSIX systems: its arguments, its
// executable through /proc, and the XDG rule for per-user settings.
#include <unistd.h>

#include <filesystem>

#include "base/environment.h"
#include "startup/process_info.h"

namespace startup {

std::string commandLineText(int argc, const char* const* argv) {
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) text += ' ';
        text += argv[i];
    }
    return text;
}

std::string programFolder() {
    // The kernel's link already names the executable with every link
    // resolved: one read, where canonical() would read each folder too.
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return exe.parent_path().string();
}

bool folderIsWritable(const std::string& folder) { return ::access(folder.c_str(), W_OK) == 0; }

std::string perUserSettingsFolder(const std::string& programFolder, bool programFolderWritable) {
    return chooseSettingsFolder(programFolder, programFolderWritable,
                                base::environmentVariable("XDG_CONFIG_HOME"),
                                base::environmentVariable("HOME"));
}

std::string perUserDataFolder() {
    return chooseDataFolder(base::environmentVariable("XDG_DATA_HOME"),
                            base::environmentVariable("HOME"));
}

}  // namespace startup
