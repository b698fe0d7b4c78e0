// korvessan-dice's entry: learns the command line and the folders, builds
// the real services of this platform, loads the settings, opens the main
// window and hands over to the user-interface event loop.
#include <QApplication>
#include <string>

#include "engine/dice.h"
#include "history/roll_log.h"
#include "launcher/platform_launcher.h"
#include "main_window/main_window.h"
#include "startup/file_layer.h"
#include "startup/process_info.h"
#include "startup/settings_store.h"
#include "storage/database.h"
#include "translations/translator.h"
#include "ui_common/system_services.h"
#ifdef KORVESSAN_TABLE_CLIENT
#include "table_client/beast_network.h"
#include "table_client/seat_tokens.h"
#endif

namespace {

// The language kept in the log's file, read from the file opened for that
// alone: without the check of the whole file that the log makes when it is
// first used, so that a long log costs the start-up nothing.
std::string chosenLanguage(const std::string& logPath) {
    storage::DatabaseLimits limits;
    limits.checkOnOpen = false;
    storage::Database file(logPath, history::logFormat(), limits);
    return history::RollLog(file).language();
}

}  // namespace

int main(int argc, char** argv) {
    // The command line is taken before Qt sees it, so that arguments Qt
    // would claim (such as -style) still name the settings file.
    startup::StartupContext context = startup::makeStartupContext(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvessan-dice"));
    QApplication::setApplicationDisplayName(QString());

    auto files = startup::makePlatformFileLayer();
    startup::SettingsStore settings(std::move(context), *files);
    settings.load();
    engine::ClockSeededSource dice;
    auto registry = launcher::makePlatformRegistry();
    auto starter = launcher::makePlatformStarter();
    ui_common::SystemClipboard clipboard;
    ui_common::SystemBeeper beeper;
    ui_common::SystemMessageBoxes messages;
    ui_common::SystemFileChooser fileChooser;
    const std::string logPath = history::logFilePath(startup::perUserDataFolder());
    // Opened at the first roll (or when the log window opens), not now.
    storage::Database logDatabase(logPath, history::logFormat());
    history::RollLog rollLog(logDatabase);
    // The windows speak the language chosen last time, else the system's.
    translations::Translator translator;
    translator.choose(QString::fromStdString(chosenLanguage(logPath)));

#ifdef KORVESSAN_TABLE_CLIENT
    // The shared table's network; its connections run on threads of their
    // own, never on the window's.
    table_client::BeastNetwork tableNetwork;
    table_client::Network* network = &tableNetwork;
    // The seats' tokens, where korvessan-roll keeps them too.
    const std::string tokenFolder = table_client::tokenFolder(startup::perUserDataFolder());
#else
    table_client::Network* network = nullptr;
    const std::string tokenFolder;
#endif
    main_window::MainWindow window({.settings = settings,
                                    .dice = dice,
                                    .registry = *registry,
                                    .starter = *starter,
                                    .clipboard = clipboard,
                                    .beeper = beeper,
                                    .messages = messages,
                                    .fileChooser = fileChooser,
                                    .rollLog = rollLog,
                                    .files = *files,
                                    .translator = translator,
                                    .tableNetwork = network,
                                    .tableTokenFolder = tokenFolder});
    window.centreOnScreen();
    window.show();
    return QApplication::exec();
}
