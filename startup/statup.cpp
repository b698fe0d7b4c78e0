/*
 * Keeps the two settings in globals and the start-up context in one static object, and moves the
 * settings to and from the settings file. SetStartupContext has to run before LoadSettings and
 * SaveSettings, because both take their paths from that context. SaveSettings changes the globals
 * only after the file has been replaced, so a failed save leaves them as they were.
 */
#include "startup/statup.h"

#include "engine/conversions.h"
#include "startup/file_layer.h"
#include "startup/profile_reader.h"

namespace statup {

bool AllowSuccess = false;
std::int16_t OverNum = 0;

namespace {

StartupContext& Context() {
    // Built on the first call, with empty strings until SetStartupContext assigns over it. Callers
    // share this one object by reference, so a later assignment shows through references they
    // already hold.
    static StartupContext context;
    return context;
}

std::string JoinFolder(const std::string& folder, const std::string& name) {
    // A folder that already ends in the separator gets no second one: with '/', "data/" and
    // "velk.ini" give "data/velk.ini". An empty folder still gets one, which puts the name at the
    // root.
    if (!folder.empty() && folder.back() == kFolderSeparator) return folder + name;
    return folder + kFolderSeparator + name;
}

}  // namespace

void SetStartupContext(StartupContext context) { Context() = std::move(context); }

const StartupContext& GetStartupContext() { return Context(); }

std::string ReadIniValue(const std::string& file, const std::string& section,
                         const std::string& key) {
    // Reading must never stop start-up: whatever goes wrong reads as empty.
    try {
        constexpr std::size_t kBufferSize = 4096;
        std::string buffer(kBufferSize, '\0');
        // A file given with a folder is used as it stands, even when the command line names
        // another.
        std::string path =
            file.find(kFolderSeparator) != std::string::npos ? file : IniFilePath(file);
        std::size_t n = PlatformProfileString(section, key, "", buffer.data(), kBufferSize, path);
        // Keeps the length within the 4095 characters that fit before the closing NUL.
        if (n >= kBufferSize) n = kBufferSize - 1;
        buffer.resize(n);
        return buffer;
    } catch (...) {
        return {};
    }
}

std::string IniFilePath(const std::string& name) {
    const StartupContext& context = Context();
    if (!context.commandLine.empty()) return context.commandLine;
    return JoinFolder(context.settingsFolder, name);
}

void LoadSettings() {
    std::string text = ReadIniValue(kSettingsFileName, kSettingsSection, "AllowSuccess");
    // Empty stands for a missing file or key as well as an empty value; "0" makes the comparison
    // below give off.
    if (text.empty()) text = "0";
    AllowSuccess = text != "0";

    text = ReadIniValue(kSettingsFileName, kSettingsSection, "OverNum");
    if (text.empty()) text = "6";
    // A hand-edited number beyond 16 bits has no value here: keep the default.
    OverNum = engine::ToInt16(engine::LeadingNumber(text)).value_or(std::int16_t{6});
}

std::string SettingsFilePath() { return JoinFolder(Context().settingsFolder, kSettingsFileName); }

std::string SettingsFileContent(int state, const std::string& text) {
    std::string content = "[Settings]\r\nAllowSuccess=";
    // Only 1 counts as on; any other state, such as 2 or -1, is written as 0, matching how
    // SaveSettings sets AllowSuccess.
    content += state == 1 ? " 1 " : " 0 ";
    content += "\r\nOverNum=";
    content += text;
    content += "\r\n";
    return content;
}

std::optional<std::string> SaveSettings(int state, const std::string& text) {
    return SaveSettings(state, text, PlatformFileLayer());
}

std::optional<std::string> SaveSettings(int state, const std::string& text, FileLayer& files) {
    // Refuse before writing, so that the file never holds a number that the
    // next start could not use.
    auto overNum = engine::ToInt16(engine::LeadingNumber(text));
    if (!overNum) {
        return "The points per bonus success (" + text +
               ") must lie between -32768 and 32767. Enter a smaller number and press OK again.";
    }
    // The explicit length puts the NUL in the searched set. Any of the three would cut the value
    // short when it is read back.
    if (text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) {
        return std::string("The points per bonus success cannot hold a line break.");
    }

    const StartupContext& context = Context();
    std::string path = SettingsFilePath();
    std::string error;
    // The program's own folder is not created here; a separate settings folder may not exist yet
    // at the first save.
    if (context.settingsFolder != context.programFolder) {
        error = files.MakeFolders(context.settingsFolder);
    }
    if (error.empty()) error = ReplaceFileContents(files, path, SettingsFileContent(state, text));
    if (!error.empty()) {
        return "The settings could not be saved to " + path + ": " + error +
               ". Nothing was changed.";
    }

    // Takes the number parsed before the write, so memory follows the same text the file now
    // holds.
    OverNum = *overNum;
    AllowSuccess = state == 1;
    return std::nullopt;
}

}  // namespace statup
