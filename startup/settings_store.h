// Start-up and settings: the two settings of the success rule as a value,
// the store that owns them with the start-up context (command-line text and
// folders), and the settings file "velk.ini" with its reader and writer.
//
// Flow: the program entry builds a StartupContext from the real process
// (process_info.h) and a SettingsStore over it and the platform's files;
// load() reads both keys through readIniValue; the windows and the
// command-line roller are handed the store and copy current() into every
// roll; the About dialog's OK runs save(), which rewrites the file, takes
// the new value and tells every subscriber. Standard C++ only: the
// command-line roller and a Windows build reuse this library.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace startup {

class FileLayer;

inline constexpr const char* kSettingsFileName = "velk.ini";
inline constexpr const char* kSettingsSection = "Settings";
#ifdef _WIN32
inline constexpr char kFolderSeparator = '\\';
#else
inline constexpr char kFolderSeparator = '/';
#endif

// The success rule's two settings, with the defaults of a missing file.
struct Settings {
    // Whether die totals above the target number earn bonus successes.
    bool allowSuccess = false;
    // How many points above the target number earn one bonus success; any
    // 16-bit value, 0 and negatives included, as the file gives it.
    std::int16_t overNum = 6;
    friend bool operator==(const Settings&, const Settings&) = default;
};

struct StartupContext {
    // The command line's argument text; when not empty, the whole text is
    // the path of the settings file to read.
    std::string commandLine;
    // The folder of the running program.
    std::string programFolder;
    // Where "velk.ini" is read (without a command line) and written: the
    // program's folder, or the per-user folder when an installed copy's
    // folder is not writable. Decided once at start-up.
    std::string settingsFolder;
};

// The exact bytes a save writes: "[Settings]", "AllowSuccess= 1 " or
// " 0 " (1 when state is 1) and "OverNum=<text>", each ended by CR LF.
std::string settingsFileContent(int state, const std::string& text);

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
    // (overNum rounded from `text`, allowSuccess on when state is 1) and
    // tells every subscriber once. Returns an error sentence, and changes
    // neither the file nor the value nor tells anyone, when `text` is out
    // of 16-bit range or holds a line break, or when writing fails.
    std::optional<std::string> save(int state, const std::string& text);

    // `observer` hears every value a successful save takes, until the
    // returned subscription ends.
    [[nodiscard]] Subscription subscribe(Observer observer);

    // The value of `key` in `section` of the profile file, blanks around it
    // removed, cut to 4095 characters; empty when the file, section or key
    // is missing, the value is empty, or anything fails. A `file` without a
    // folder separator is located by iniFilePath.
    std::string readIniValue(const std::string& file, const std::string& section,
                             const std::string& key) const;

    // The path of the settings file to read: the command-line text whole
    // when there is one, else `name` in the settings folder.
    std::string iniFilePath(const std::string& name) const;

    // The settings file's path for writing: "velk.ini" in the settings
    // folder, whatever the command line says.
    std::string settingsFilePath() const;

  private:
    void unsubscribe(int id);

    StartupContext m_context;
    FileLayer& m_files;
    Settings m_current;
    std::vector<std::pair<int, Observer>> m_observers;
    int m_nextId = 1;
};

}  // namespace startup
