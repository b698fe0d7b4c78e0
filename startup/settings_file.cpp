/*
 * Builds the bytes of a settings file, chooses the paths to read and to write, and fetches single
 * values as text. A read may be redirected by the command line while a write is not, so the file
 * read and the file saved can differ.
 */
#include "startup/settings_file.h"

#include "base/paths.h"
#include "startup/profile_reader.h"

namespace startup {

std::string settingsFileContent(bool allowSuccess, const std::string& overNumText) {
    std::string content = "[Settings]\r\nAllowSuccess=";
    // The reader trims the blanks around the digit, so " 0 " comes back as "0", the text that load
    // compares with.
    content += allowSuccess ? " 1 " : " 0 ";
    content += "\r\nOverNum=";
    content += overNumText;
    content += "\r\n";
    return content;
}

std::string iniFilePath(const StartupContext& context, const std::string& name) {
    if (!context.commandLine.empty()) return context.commandLine;
    return base::joinFolder(context.settingsFolder, name);
}

std::string settingsFilePath(const StartupContext& context) {
    return base::joinFolder(context.settingsFolder, kSettingsFileName);
}

std::string readIniValue(const StartupContext& context, const std::string& file,
                         const std::string& section, const std::string& key) {
    // Reading must never stop start-up: whatever goes wrong reads as empty.
    try {
        constexpr std::size_t kBufferSize = 4096;
        std::string buffer(kBufferSize, '\0');
        const std::string path = file.find(base::kFolderSeparator) != std::string::npos
                                     ? file
                                     : iniFilePath(context, file);
        std::size_t n = platformProfileString(section, key, "", buffer.data(), kBufferSize, path);
        // The count leaves out the closing NUL, so 4095 is the longest text; resize then drops the
        // unused zeros behind it.
        if (n >= kBufferSize) n = kBufferSize - 1;
        buffer.resize(n);
        return buffer;
    } catch (...) {
        return {};
    }
}

}  // namespace startup
