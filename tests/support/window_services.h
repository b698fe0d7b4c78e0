// A window's services for widget tests: a settings store over a folder of
// the test's own, scripted dice, a registry and starter that record what
// the launcher does, a beeper that counts, message boxes that are recorded
// (and questions answered) instead of blocking, and a roll log of the
// test's own. Build a fresh one for each test.
#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>

#include "history/roll_log.h"
#include "launcher/launcher.h"
#include "startup/file_layer.h"
#include "startup/settings_store.h"
#include "storage/database.h"
#include "support/scripted_source.h"
#include "support/temp_folder.h"
#include "translations/translator.h"
#include "ui_common/system_services.h"

namespace testing_support {

class CountingBeeper final : public ui_common::Beeper {
  public:
    void beep() override {
        ++beeps;
        if (heard) heard();
    }
    int beeps = 0;
    std::function<void()> heard;  // told of every beep, when set
};

class RecordingMessageBoxes final : public ui_common::MessageBoxes {
  public:
    void warn(QWidget*, const QString& caption, const QString& text) override {
        warnings << caption + ": " + text;
    }
    void inform(QWidget*, const QString& caption, const QString& text) override {
        messages << caption + ": " + text;
    }
    bool ask(QWidget*, const QString& caption, const QString& text) override {
        questions << caption + ": " + text;
        return answer;
    }
    std::optional<QString> askText(QWidget*, const QString& caption, const QString& prompt,
                                   const QString& proposal) override {
        questions << caption + ": " + prompt + " [" + proposal + "]";
        if (textAnswers.isEmpty()) return std::nullopt;
        const QString text = textAnswers.takeFirst();
        return text.isNull() ? proposal : text;
    }
    QStringList warnings;
    QStringList messages;
    QStringList questions;
    bool answer = true;  // what every question is answered
    // What texts asked for are answered, in turn (a null one takes the
    // proposal); with none left, the asking is cancelled.
    QStringList textAnswers;
};

// Entry 1 names `toolPath`, or no entry exists while it is empty.
class OneEntryRegistry final : public launcher::Registry {
  public:
    std::string toolPath;
    long open(launcher::KeyHandle, const std::string& subKey, std::uint32_t,
              launcher::KeyHandle* key) override {
        if (toolPath.empty() || subKey != launcher::kEntry1Key) return launcher::kErrorFileNotFound;
        *key = 1;
        return launcher::kErrorSuccess;
    }
    long query(launcher::KeyHandle, const std::string&, std::uint32_t* type, unsigned char* data,
               std::uint32_t* size) override {
        *type = launcher::kRegSz;
        std::copy(toolPath.begin(), toolPath.end(), data);
        data[toolPath.size()] = 0;
        *size = static_cast<std::uint32_t>(toolPath.size() + 1);
        return launcher::kErrorSuccess;
    }
    long close(launcher::KeyHandle) override { return launcher::kErrorSuccess; }
};

class RecordingStarter final : public launcher::ProgramStarter {
  public:
    QStringList started;
    bool fileExists(const std::string&) override { return false; }
    bool start(const std::string& path) override {
        started << QString::fromStdString(path);
        return true;
    }
    std::string fallbackTool() override { return {}; }
};

// Answers the file dialogs with `answer` (empty: the user cancels), and
// keeps the captions they were asked with.
class ScriptedFileChooser final : public ui_common::FileChooser {
  public:
    QString answer;
    QStringList captions;
    QString chooseSaveFile(QWidget*, const QString& caption, const QString&,
                           const QString&) override {
        captions << caption;
        return answer;
    }
    QString chooseOpenFile(QWidget*, const QString& caption, const QString&,
                           const QString&) override {
        captions << caption;
        return answer;
    }
};

struct FakeWindowServices {
    explicit FakeWindowServices(
        std::unique_ptr<startup::FileLayer> fileLayer = startup::makePlatformFileLayer())
        : files(std::move(fileLayer)) {}

    ui_common::WindowServices services() {
        return {.settings = settings,
                .dice = dice,
                .registry = registry,
                .starter = starter,
                .clipboard = clipboard,
                .beeper = beeper,
                .messages = messages,
                .fileChooser = fileChooser,
                .rollLog = rollLog,
                .files = *files,
                .translator = translator,
                .tableNetwork = tableNetwork,
                .tableTokenFolder = tableTokenFolder};
    }

    TempFolder folder;
    std::unique_ptr<startup::FileLayer> files;
    startup::SettingsStore settings{{"", folder.path(), folder.path()}, *files};
    ScriptedSource dice;
    OneEntryRegistry registry;
    RecordingStarter starter;
    ui_common::SystemClipboard clipboard;
    CountingBeeper beeper;
    RecordingMessageBoxes messages;
    ScriptedFileChooser fileChooser;
    // A log of the test's own, opened when first used.
    storage::Database logDatabase{folder.file("data/history.sqlite3"), history::logFormat()};
    history::RollLog rollLog{logDatabase};
    // English until a test chooses another language (a system that asks
    // for none of ours).
    translations::Translator translator{QStringList{}};
    // The shared table's network: none, so no Table menu, unless a test of
    // the table gives one.
    table_client::Network* tableNetwork = nullptr;
    // Where the seats' tokens are kept: the test's own folder, unless a
    // test gives one that outlives these services.
    std::string tableTokenFolder = folder.file("data/table-tokens");
};

}  // namespace testing_support
