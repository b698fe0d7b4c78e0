// Window speed, offscreen. Run:
//   QT_QPA_PLATFORM=offscreen build/release/bench/window_bench
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "engine/dice.h"
#include "main_window/velk.h"
#include "startup/statup.h"

namespace {

class SilentBeeper final : public ui_common::Beeper {
  public:
    void Beep() override {}
};

}  // namespace

class WindowBench : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        statup::AllowSuccess = false;
        statup::OverNum = 6;
    }

    // The whole Roll command with 32,767 dice: evaluation, result text, the
    // writes into the window, and a synchronous repaint of it.
    void rollLargestPoolWithDisplay() {
        engine::ClockSeededSource source(1);
        SilentBeeper beeper;
        VelkServices services;
        services.source = &source;
        services.beeper = &beeper;
        velk window(services);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<QLineEdit*>("txtNumDice")->setText("32767");
        auto* roll = window.findChild<QPushButton*>("cmdRoll");
        QBENCHMARK {
            roll->click();
            window.repaint();
        }
    }

    // Start-up of a whole process to its first painted window: this program's
    // main window (settings loaded, fonts, controls, generator) ...
    void startupToShownWindow() { MeasureProbe("velk"); }

    // ... against a process that shows a bare main window the same way.
    void startupBareMainWindow() { MeasureProbe("bare"); }

  private:
    static void MeasureProbe(const char* kind) {
        const QString self = QCoreApplication::applicationFilePath();
        QBENCHMARK {
            int status = QProcess::execute(self, {"--startup-probe", kind});
            QCOMPARE(status, 0);
        }
    }
};

namespace {

// Runs in a child process: start, show one window, paint it, quit.
int StartupProbe(int argc, char** argv, const QString& kind) {
    QApplication app(argc, argv);
    std::unique_ptr<QMainWindow> window;
    if (kind == "velk") {
        statup::SetStartupContext({"", QCoreApplication::applicationDirPath().toStdString(),
                                   QCoreApplication::applicationDirPath().toStdString()});
        statup::LoadSettings();
        window = std::make_unique<velk>();
    } else {
        window = std::make_unique<QMainWindow>();
        window->resize(304, 390);
    }
    window->show();
    window->repaint();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--startup-probe") {
        return StartupProbe(argc, argv, QString::fromLatin1(argv[2]));
    }
    QApplication app(argc, argv);
    WindowBench bench;
    return QTest::qExec(&bench, argc, argv);
}
#include "window_bench.moc"
