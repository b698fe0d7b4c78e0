#include "startup/settings_store.h"

#include <algorithm>
#include <utility>

#include "engine/conversions.h"
#include "startup/file_layer.h"
#include "startup/profile_reader.h"

namespace startup {

namespace {

std::string joinFolder(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == kFolderSeparator) return folder + name;
    return folder + kFolderSeparator + name;
}

}  // namespace

std::string settingsFileContent(int state, const std::string& text) {
    std::string content = "[Settings]\r\nAllowSuccess=";
    content += state == 1 ? " 1 " : " 0 ";
    content += "\r\nOverNum=";
    content += text;
    content += "\r\n";
    return content;
}

SettingsStore::Subscription::Subscription(Subscription&& other) noexcept
    : m_store(std::exchange(other.m_store, nullptr)), m_id(other.m_id) {}

SettingsStore::Subscription& SettingsStore::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        if (m_store) m_store->unsubscribe(m_id);
        m_store = std::exchange(other.m_store, nullptr);
        m_id = other.m_id;
    }
    return *this;
}

SettingsStore::Subscription::~Subscription() {
    if (m_store) m_store->unsubscribe(m_id);
}

SettingsStore::SettingsStore(StartupContext context, FileLayer& files)
    : m_context(std::move(context)), m_files(files) {}

SettingsStore::Subscription SettingsStore::subscribe(Observer observer) {
    const int id = m_nextId++;
    m_observers.emplace_back(id, std::move(observer));
    return Subscription(this, id);
}

void SettingsStore::unsubscribe(int id) {
    std::erase_if(m_observers, [id](const auto& entry) { return entry.first == id; });
}

std::string SettingsStore::readIniValue(const std::string& file, const std::string& section,
                                        const std::string& key) const {
    // Reading must never stop start-up: whatever goes wrong reads as empty.
    try {
        constexpr std::size_t kBufferSize = 4096;
        std::string buffer(kBufferSize, '\0');
        std::string path =
            file.find(kFolderSeparator) != std::string::npos ? file : iniFilePath(file);
        std::size_t n = platformProfileString(section, key, "", buffer.data(), kBufferSize, path);
        if (n >= kBufferSize) n = kBufferSize - 1;
        buffer.resize(n);
        return buffer;
    } catch (...) {
        return {};
    }
}

std::string SettingsStore::iniFilePath(const std::string& name) const {
    if (!m_context.commandLine.empty()) return m_context.commandLine;
    return joinFolder(m_context.settingsFolder, name);
}

void SettingsStore::load(const std::string& file) {
    std::string text = readIniValue(file, kSettingsSection, "AllowSuccess");
    if (text.empty()) text = "0";
    m_current.allowSuccess = text != "0";

    text = readIniValue(file, kSettingsSection, "OverNum");
    if (text.empty()) text = "6";
    // A hand-edited number beyond 16 bits has no value here: keep the default.
    m_current.overNum = engine::toInt16(engine::leadingNumber(text)).value_or(std::int16_t{6});
}

std::string SettingsStore::settingsFilePath() const {
    return joinFolder(m_context.settingsFolder, kSettingsFileName);
}

std::optional<std::string> SettingsStore::save(int state, const std::string& text) {
    // Refuse before writing, so that the file never holds a number that the
    // next start could not use.
    auto overNum = engine::toInt16(engine::leadingNumber(text));
    if (!overNum) {
        return "The points per bonus success (" + text +
               ") must lie between -32768 and 32767. Enter a smaller number and press OK again.";
    }
    if (text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) {
        return std::string("The points per bonus success cannot hold a line break.");
    }

    std::string path = settingsFilePath();
    std::string error;
    if (m_context.settingsFolder != m_context.programFolder) {
        error = m_files.makeFolders(m_context.settingsFolder);
    }
    if (error.empty()) {
        error = replaceFileContents(m_files, path, settingsFileContent(state, text));
    }
    if (!error.empty()) {
        return "The settings could not be saved to " + path + ": " + error +
               ". Nothing was changed.";
    }

    m_current = Settings{.allowSuccess = state == 1, .overNum = *overNum};
    // A subscriber may end its own or another's subscription while it is
    // told: walk a copy, and skip whoever has left meanwhile.
    const auto observers = m_observers;
    for (const auto& [id, observer] : observers) {
        const bool stillThere =
            std::any_of(m_observers.begin(), m_observers.end(),
                        [id = id](const auto& entry) { return entry.first == id; });
        if (stillThere) observer(m_current);
    }
    return std::nullopt;
}

}  // namespace startup
