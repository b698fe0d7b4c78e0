// Start-up and settings: the store that owns the two settings of the
// success rule for the whole run.
//
// Flow: the program entry builds a StartupContext from the real process
// (process_info.h) and a SettingsStore over it and the platform's files;
// load() reads both keys from the settings file (settings_file.h); the
// windows and the command-line roller are handed the store and copy
// current() into every roll; the About dialog's OK runs save(), which
// rewrites the file, takes the new value and tells every subscriber.
// Standard C++ only: the command-line roller and a Windows build reuse it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "startup/settings.h"
#include "startup/settings_file.h"
#include "startup/startup_context.h"

namespace startup {

class FileLayer;

// Why the settings were not saved, told apart so that each program words it
// in its own language; settingsSaveErrorText() gives the English words.
struct SettingsSaveError {
    enum class Kind {
        OutOfRange,  // `overNumText` is past 16 bits
        LineBreak,   // `overNumText` holds a line break
        NotWritten,  // the file at `path` could not be written: `reason`, in the system's words
    };
    Kind kind = Kind::NotWritten;
    std::string overNumText{};
    std::string path{};
    std::string reason{};
    friend bool operator==(const SettingsSaveError&, const SettingsSaveError&) = default;
};

// "The settings could not be saved to <path>: <reason>. Nothing was
// changed."
std::string settingsSaveErrorText(const SettingsSaveError& error);

class SettingsStore {
  public:
    using Observer = std::function<void(const Settings&)>;

    // Ends a subscription when it goes out of scope. Must not outlive the
    // store it came from.
    class Subscription {
      public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription();

      private:
        friend class SettingsStore;
        Subscription(SettingsStore* store, int id) : m_store(store), m_id(id) {}
        SettingsStore* m_store = nullptr;
        int m_id = 0;
    };

    // `files` must outlive the store. Holds the defaults until load().
    SettingsStore(StartupContext context, FileLayer& files);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    const StartupContext& context() const { return m_context; }
    const Settings& current() const { return m_current; }

    // Reads both settings from `file` (a bare name is located by
    // iniFilePath): allowSuccess is off only for the text "0" or an empty
    // one; overNum is toInt16(leadingNumber(text)), 6 when empty or out of
    // range. Never fails. Tells no subscriber: it runs before anyone listens.
    void load(const std::string& file = kSettingsFileName);

    // Writes the three lines of settingsFileContent to settingsFilePath(),
    // through a temporary file renamed over it, then takes the new value
    // (overNum rounded from `overNumText`) and tells every subscriber once.
    // Returns why not, and changes neither the file nor the value nor tells
    // anyone, when the text is out of 16-bit range or holds a line break, or
    // when writing fails.
    std::optional<SettingsSaveError> save(bool allowSuccess, const std::string& overNumText);

    // `observer` hears every value a successful save takes, until the
    // returned subscription ends.
    [[nodiscard]] Subscription subscribe(Observer observer);

  private:
    void unsubscribe(int id);

    StartupContext m_context;
    FileLayer& m_files;
    Settings m_current;
    std::vector<std::pair<int, Observer>> m_observers;
    int m_nextId = 1;
};

}  // namespace startup
