// The program's entry: learns the command line and the folders, runs Main,
// and hands over to the user-interface event loop.
#include <QApplication>
#include <memory>

#include "main_window/velk.h"
#include "startup/process_info.h"
#include "startup/statup.h"

namespace {

// The program's one main window; it lives until the program ends.
std::unique_ptr<velk> mainWindow;

void Main() {
    statup::LoadSettings();
    mainWindow = std::make_unique<velk>();
    mainWindow->CentreOnScreen();
    mainWindow->show();
}

}  // namespace

int main(int argc, char** argv) {
    // The command line is taken before Qt sees it, so that arguments Qt
    // would claim (such as -style) still name the settings file.
    statup::SetStartupContext(statup::MakeStartupContext(argc, argv));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvessan-dice"));
    QApplication::setApplicationDisplayName(QString());
    Main();
    int status = QApplication::exec();
    mainWindow.reset();
    return status;
}
