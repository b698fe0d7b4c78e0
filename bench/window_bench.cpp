// Window speed, offscreen. Run:
//   QT_QPA_PLATFORM=offscreen build/release/bench/window_bench
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "engine/dice.h"
#include "fill_log.h"
#include "history/roll_log.h"
#include "launcher/platform_launcher.h"
#include "log_window/log_window.h"
#include "log_window/roll_session.h"
#include "main_window/main_window.h"
#include "odds_window/odds_window.h"
#include "startup/file_layer.h"
#include "startup/process_info.h"
#include "startup/settings_store.h"
#include "storage/database.h"
#include "translations/translator.h"
#include "ui_common/system_services.h"

namespace {

class SilentBeeper final : public ui_common::Beeper {
  public:
    void beep() override {}
};

// The program's real services (a silent beep for the measured rolls), with
// a roll log in a folder of the benchmark's own, and settings with bonus
// successes on (1 point each) in a file there for the benchmarks that ask.
struct RealServices {
    QTemporaryDir data;
    storage::Database logDatabase{data.filePath("history.sqlite3").toStdString(),
                                  history::logFormat()};
    history::RollLog rollLog{logDatabase};
    std::unique_ptr<startup::FileLayer> files = startup::makePlatformFileLayer();
    startup::SettingsStore settings{startup::makeStartupContext(0, nullptr), *files};
    engine::ClockSeededSource dice{1};
    std::unique_ptr<launcher::Registry> registry = launcher::makePlatformRegistry();
    std::unique_ptr<launcher::ProgramStarter> starter = launcher::makePlatformStarter();
    ui_common::SystemClipboard clipboard;
    ui_common::SystemBeeper beeper;
    ui_common::SystemMessageBoxes messages;
    ui_common::SystemFileChooser fileChooser;
    translations::Translator translator;
    startup::SettingsStore bonusSettings{{"", data.path().toStdString(), data.path().toStdString()},
                                         *files};
    ui_common::WindowServices services(ui_common::Beeper& beep) {
        return {settings, dice,        *registry, *starter, clipboard, beep,
                messages, fileChooser, rollLog,   *files,   translator};
    }
    ui_common::WindowServices servicesWithBonus(ui_common::Beeper& beep) {
        if (bonusSettings.save(true, "1")) qFatal("the benchmark's settings could not be saved");
        return {bonusSettings, dice,        *registry, *starter, clipboard, beep,
                messages,      fileChooser, rollLog,   *files,   translator};
    }
};

}  // namespace

class WindowBench : public QObject {
    Q_OBJECT

  private slots:
    // The whole Roll command with 32,767 dice: evaluation, result text, the
    // writes into the window, a synchronous repaint of it, and the roll's
    // luck and its entry in the roll log.
    void rollLargestPoolWithDisplay() {
        RealServices real;
        SilentBeeper beeper;
        main_window::MainWindow window(real.services(beeper));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<QLineEdit*>("txtNumDice")->setText("32767");
        auto* roll = window.findChild<QPushButton*>("cmdRoll");
        QBENCHMARK {
            roll->click();
            window.repaint();
        }
    }

    // One update of the odds window for the largest pool with bonus
    // successes on (1 point each): the exact odds, the table and the chart,
    // repainted.
    void oddsUpdateLargestPoolWithBonus() {
        RealServices real;
        SilentBeeper beeper;
        odds_window::OddsWindow odds(real.servicesWithBonus(beeper), nullptr);
        measureOddsUpdates(odds);
    }

    // The same with bonus successes off, where the pool is a binomial of
    // some 700 rows worth showing.
    void oddsUpdateLargestPool() {
        RealServices real;
        SilentBeeper beeper;
        odds_window::OddsWindow odds(real.services(beeper), nullptr);
        measureOddsUpdates(odds);
    }

    // One update of the Plan tab with bonus successes on (1 point each), as
    // the window's thread pays for it: the goal's and the table's frame laid
    // out, the work handed to the plan's worker, repainted. The pools are 7
    // or 8 dice against 4, and, the worst, 32,766 or 32,767 dice against 6
    // with the table scrolled to them.
    void planTabUpdateWithBonus_data() {
        QTest::addColumn<int>("dice");
        QTest::addColumn<QString>("target");
        QTest::newRow("7 dice vs 4") << 7 << QString("4");
        QTest::newRow("32767 dice vs 6") << 32766 << QString("6");
    }
    void planTabUpdateWithBonus() {
        QFETCH(int, dice);
        QFETCH(QString, target);
        RealServices real;
        SilentBeeper beeper;
        odds_window::OddsWindow odds(real.servicesWithBonus(beeper), nullptr);
        odds.show();
        QVERIFY(QTest::qWaitForWindowExposed(&odds));
        odds.findChild<QTabWidget*>("tabOdds")->setCurrentIndex(1);
        auto* table = odds.findChild<QTableView*>("tblPlan");
        int round = 0;
        QBENCHMARK {
            odds.setInputs(
                {.diceText = QString::number(dice + (++round % 2)), .targetText = target});
            table->scrollToBottom();
            odds.repaint();
        }
    }

    // The same until every cell in view has its chance: what the player
    // waits for before the table is whole (the window answers meanwhile).
    void planTabRowsInViewWithBonus_data() { planTabUpdateWithBonus_data(); }
    void planTabRowsInViewWithBonus() {
        QFETCH(int, dice);
        QFETCH(QString, target);
        RealServices real;
        SilentBeeper beeper;
        odds_window::OddsWindow odds(real.servicesWithBonus(beeper), nullptr);
        odds.show();
        QVERIFY(QTest::qWaitForWindowExposed(&odds));
        odds.findChild<QTabWidget*>("tabOdds")->setCurrentIndex(1);
        auto* table = odds.findChild<QTableView*>("tblPlan");
        auto* answer = odds.findChild<QLabel*>("lblFewest");
        const QChar pending(0x2026);
        int round = 0;
        QBENCHMARK {
            odds.setInputs(
                {.diceText = QString::number(dice + (++round % 2)), .targetText = target});
            table->scrollToBottom();
            const QAbstractItemModel* model = table->model();
            const int first = table->rowAt(0);
            const int last = table->rowAt(table->viewport()->height() - 1);
            const auto whole = [&] {
                return !answer->text().startsWith("Working") &&
                       !model->index(first, 0).data().toString().startsWith(pending) &&
                       !model->index(last < 0 ? model->rowCount() - 1 : last, 0)
                            .data()
                            .toString()
                            .startsWith(pending);
            };
            // Woken by the worker's results as they are posted.
            while (!whole()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }

    // Start-up of a whole process to its first painted window: this program's
    // main window (settings loaded, fonts, controls, generator) ...
    void startupToShownWindow() { measureProbe("main"); }

    // ... against a process that shows a bare main window the same way.
    void startupBareMainWindow() { measureProbe("bare"); }

    // Opening the roll log window on a log of 100,000 rolls, to its first
    // rows painted.
    void openLogWindowOnAFullLog() {
        RealServices real;
        QVERIFY(bench_support::fillLog(real.rollLog, 100'000));
        SilentBeeper beeper;
        log_window::RollSession session(real.rollLog);
        QBENCHMARK {
            log_window::LogWindow window(real.services(beeper), session, nullptr);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.repaint();
            QVERIFY(window.findChild<QTableView*>("tblRolls")->model()->rowCount() > 0);
        }
    }

  private:
    // Alternating pools, so that every round really recomputes.
    static void measureOddsUpdates(odds_window::OddsWindow& odds) {
        odds.show();
        QVERIFY(QTest::qWaitForWindowExposed(&odds));
        int round = 0;
        QBENCHMARK {
            odds.setInputs({.diceText = (++round % 2) ? "32767" : "32766", .targetText = "4"});
            odds.repaint();
        }
    }

    static void measureProbe(const char* kind) {
        const QString self = QCoreApplication::applicationFilePath();
        QBENCHMARK {
            int status = QProcess::execute(self, {"--startup-probe", kind});
            QCOMPARE(status, 0);
        }
    }
};

namespace {

// Runs in a child process: start, show one window, paint it, quit.
int startupProbe(int argc, char** argv, const QString& kind) {
    QApplication app(argc, argv);
    std::unique_ptr<QMainWindow> window;
    RealServices real;
    if (kind == "main") {
        real.settings.load();
        window = std::make_unique<main_window::MainWindow>(real.services(real.beeper));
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
        return startupProbe(argc, argv, QString::fromLatin1(argv[2]));
    }
    QApplication app(argc, argv);
    WindowBench bench;
    return QTest::qExec(&bench, argc, argv);
}
#include "window_bench.moc"
