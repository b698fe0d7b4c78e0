/*
 * Holds the current settings in memory and keeps them in step with the settings file. load fills
 * them through readIniValue; save checks the text, writes the file through the FileLayer, and only
 * then replaces the value and calls the observers. A Subscription carries the store's pointer and
 * an id, with which its destructor removes the matching observer.
 */
#include "startup/settings_store.h"

#include <algorithm>
#include <utility>

#include "engine/conversions.h"
#include "startup/file_layer.h"

namespace startup {

// The source is left with a null store, so its destructor removes nothing and the observer stays
// registered for the new owner.
SettingsStore::Subscription::Subscription(Subscription&& other) noexcept
    : m_store(std::exchange(other.m_store, nullptr)), m_id(other.m_id) {}

SettingsStore::Subscription& SettingsStore::Subscription::operator=(Subscription&& other) noexcept {
    // Without this test, moving a subscription onto itself would unsubscribe its own live
    // observer.
    if (this != &other) {
        // The subscription held so far ends first; otherwise its observer would stay registered
        // with no handle left to remove it.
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
    // Ids count up and are not handed out again, so removing an old id cannot hit a later
    // observer.
    const int id = m_nextId++;
    m_observers.emplace_back(id, std::move(observer));
    return Subscription(this, id);
}

void SettingsStore::unsubscribe(int id) {
    std::erase_if(m_observers, [id](const auto& entry) { return entry.first == id; });
}

void SettingsStore::load(const std::string& file) {
    // A missing value is "0": bonus successes off.
    const std::string allow = readIniValue(m_context, file, kSettingsSection, "AllowSuccess");
    // The text is compared, not a number: "00" or "no" switches bonus successes on.
    m_current.allowSuccess = !allow.empty() && allow != "0";

    // A missing value, or a hand-edited number beyond 16 bits, has no value
    // here: keep the default.
    const std::string overNum = readIniValue(m_context, file, kSettingsSection, "OverNum");
    m_current.overNum =
        overNum.empty()
            ? engine::kDefaultOverNum
            : engine::toInt16(engine::leadingNumber(overNum)).value_or(engine::kDefaultOverNum);
}

std::string settingsSaveErrorText(const SettingsSaveError& error) {
    switch (error.kind) {
        case SettingsSaveError::Kind::OutOfRange:
            return "The points per bonus success (" + error.overNumText +
                   ") must lie between -32768 and 32767. Enter a smaller number and press OK "
                   "again.";
        case SettingsSaveError::Kind::LineBreak:
            return "The points per bonus success cannot hold a line break.";
        case SettingsSaveError::Kind::NotWritten:
            // Leaves the switch for the shared return below, the one case that uses path and
            // reason.
            break;
    }
    return "The settings could not be saved to " + error.path + ": " + error.reason +
           ". Nothing was changed.";
}

std::optional<SettingsSaveError> SettingsStore::save(bool allowSuccess,
                                                     const std::string& overNumText) {
    // Refuse before writing, so that the file never holds a number that the
    // next start could not use.
    auto overNum = engine::toInt16(engine::leadingNumber(overNumText));
    if (!overNum) {
        return SettingsSaveError{.kind = SettingsSaveError::Kind::OutOfRange,
                                 .overNumText = overNumText};
    }
    // The length 3 keeps the NUL in the set; from the literal alone the string would end before
    // it. The reader would end the value at any of these characters, so the text would not read
    // back whole.
    if (overNumText.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) {
        return SettingsSaveError{.kind = SettingsSaveError::Kind::LineBreak};
    }

    const std::string path = settingsFilePath(m_context);
    std::string error;
    // Folders are made only when the settings live apart from the program. An error here skips the
    // write below, since an empty string stands for success.
    if (m_context.settingsFolder != m_context.programFolder) {
        error = m_files.makeFolders(m_context.settingsFolder);
    }
    if (error.empty()) {
        error = replaceFileContents(m_files, path, settingsFileContent(allowSuccess, overNumText));
    }
    if (!error.empty()) {
        return SettingsSaveError{
            .kind = SettingsSaveError::Kind::NotWritten, .path = path, .reason = error};
    }

    m_current = Settings{.allowSuccess = allowSuccess, .overNum = *overNum};
    // A subscriber may end its own or another's subscription while it is
    // told: walk a copy, and skip whoever has left meanwhile.
    const auto observers = m_observers;
    // An observer added during this walk is not in the copy and first hears the next save.
    // m_current is passed by reference, so if an observer calls save itself, those after it in
    // this walk receive the newer value.
    for (const auto& [id, observer] : observers) {
        const bool stillThere =
            std::any_of(m_observers.begin(), m_observers.end(),
                        [id = id](const auto& entry) { return entry.first == id; });
        if (stillThere) observer(m_current);
    }
    return std::nullopt;
}

}  // namespace startup
