// The window program at a real korvessan-table: the Table menu, the Join
// and Create dialogs, Roll sent to the table and its answer shown as a
// local roll is, the roll logged with its room, the Table window's feed,
// people, fingerprint and checks, the game master's Reveal, and a server
// that goes away. Each test starts its own server on a free loopback port
// and a fresh main window.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include "engine/engine.h"
#include "history/roll_log.h"
#include "history/roll_record.h"
#include "support/main_window_fixture.h"
#include "support/widget_driver.h"
#include "table/table_process.h"
#include "table_client/beast_network.h"
#include "table_client/table_session.h"
#include "table_window/feed_model.h"

using testing_support::click;
using testing_support::find;

// Works the window by the object names of its controls and reads results back from the widgets,
// the feed's model and the fakes that record the log, beeps and warnings. Joining or creating
// seats the window first; rollDice then presses the main window's Roll button, and QTRY_ macros
// wait for what the server sends back. The tests share the server, its folder, the network and the
// fixture's window, which init builds and cleanup takes down in an order that matters. Feed rows
// count from the newest, so a roll's row number grows as later entries arrive.
class TableWindowTest : public QObject, public testing_support::MainWindowFixture {
    Q_OBJECT

  private:
    std::unique_ptr<table_test::TableProcess> m_server;
    std::unique_ptr<testing_support::TempFolder> m_data;
    table_client::BeastNetwork m_network;

    // Built on each call because the port belongs to the server of the running test. It has no
    // trailing slash: the address kept in the roll log is compared with it letter for letter.
    QString serverAddress() const {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_server->port());
    }
    // Fills the next modal dialog's boxes and presses OK.
    static void fillNextDialog(const QString& server, const QString& room, const QString& name) {
        // Queued before the caller triggers the action, so it fires in the event loop that the
        // modal dialog runs. The capture is by value because temporaries such as serverAddress()
        // are gone by then.
        QTimer::singleShot(0, [=] {
            QWidget* modal = QApplication::activeModalWidget();
            // QVERIFY returns from the lambda only: the test is marked failed, but the code that
            // opened the dialog carries on.
            QVERIFY(modal);
            find<QLineEdit>(modal, "txtServer")->setText(server);
            find<QLineEdit>(modal, "txtRoom")->setText(room);
            find<QLineEdit>(modal, "txtName")->setText(name);
            click(modal, "cmdOK");
        });
    }
    // Null until the window has been made, which is why waits test the pointer before isVisible().
    // The three readers below need it to exist.
    QWidget* tableWindow() { return window->findChild<QWidget*>("frmTable"); }
    QString status() { return find<QLabel>(tableWindow(), "lblStatus")->text(); }
    QAbstractItemModel* feed() { return find<QTableView>(tableWindow(), "grdFeed")->model(); }
    // An invalid index reads as an empty string too, so wait for rowCount() before comparing a
    // cell, above all with an empty text.
    QString feedCell(int row, int column) {
        return feed()->index(row, column).data().toString();
    }
    // Returns once the status names the player, so a roll made right after it goes to the table
    // and not to the local dice.
    void joinAs(const QString& code, const QString& name) {
        fillNextDialog(serverAddress(), code, name);
        window->findChild<QAction*>("JoinTable")->trigger();
        QTRY_VERIFY(tableWindow() && tableWindow()->isVisible());
        QTRY_COMPARE(status(), QStringLiteral("At the table as %1.").arg(name));
    }
    // Does not wait for an answer: at a table the result comes later, and the caller has to poll
    // for it.
    void rollDice(const QString& dice, const QString& target) {
        find<QLineEdit>(window.get(), "txtNumDice")->setText(dice);
        find<QLineEdit>(window.get(), "txtTargetNum")->setText(target);
        click(window.get(), "cmdRoll");
    }

  private slots:
    void init() {
        // The folder comes first because the server is started with its path.
        m_data = std::make_unique<testing_support::TempFolder>();
        m_server = std::make_unique<table_test::TableProcess>(KORVESSAN_TABLE_PROGRAM, m_data->path());
        QVERIFY2(m_server->running(), qPrintable(QString::fromStdString(m_server->errors())));
        fakes = std::make_unique<testing_support::FakeWindowServices>();
        // Set before services() is called for the window. The network is a member of the test
        // object, so it outlives the window that uses it.
        fakes->tableNetwork = &m_network;
        window = std::make_unique<main_window::MainWindow>(fakes->services());
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() {
        // The window goes before its server, and the folder last, since the server process was
        // given its path.
        closeWindow();
        m_server.reset();
        m_data.reset();
    }

    void theTableMenuComesAfterPools() {
        QStringList menus;
        for (QAction* action : window->menuBar()->actions()) {
            if (action->menu()) menus << action->menu()->objectName();
        }
        // indexOf gives -1 for a missing name. Without the Table menu this fails, as -1 can't
        // equal an index plus one, which is 0 at least.
        QCOMPARE(menus.indexOf("Table"), menus.indexOf("Pools") + 1);
        QStringList items;
        for (QAction* action : window->findChild<QMenu*>("Table")->actions()) {
            if (!action->isSeparator()) items << action->text();
        }
        QCOMPARE(items, (QStringList{"&Create Table...", "&Join Table...", "&Leave Table",
                                     "Table &Window"}));
        QCOMPARE(window->findChild<QAction*>("TableWindow")->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_J));
        QVERIFY(!window->findChild<QAction*>("LeaveTable")->isEnabled());
    }

    void aRollAtTheTableIsShownAsALocalRollAndLoggedWithItsRoom() {
        // The room is made over the network directly, not by the window, so the window joins as a
        // plain player. The code is empty because the room has none yet.
        const table_client::CreatedRoom room = table_client::createRoom(
            m_network, {.host = "127.0.0.1", .port = m_server->port(), .code = {}}, "Thursday");
        QVERIFY(room.error.empty());
        joinAs(QString::fromStdString(room.code), "Ada");
        QCOMPARE(fakes->rollLog.tableServer(), serverAddress().toStdString());

        // Counted beforehand so that just this roll's beep ends the wait. The log and result box
        // are then read without polling, so they must be filled by the time it sounds.
        const int beeps = fakes->beeper.beeps;
        rollDice("7", "5");
        QTRY_COMPARE(fakes->beeper.beeps, beeps + 1);
        QVERIFY2(fakes->messages.warnings.isEmpty(), qPrintable(fakes->messages.warnings.join('\n')));
        // The local dice were never asked: the table rolled.
        const auto logged = fakes->rollLog.latest(1, history::RollLog::Detail::Whole);
        QCOMPARE(logged.size(), std::size_t{1});
        const history::RollRecord& roll = logged[0];
        // One total for each die: extra throws of an exploding die add to its total and not to the
        // count.
        QCOMPARE(roll.result.totals.size(), std::size_t{7});
        QCOMPARE(roll.tableRoom, "http://127.0.0.1:" + std::to_string(m_server->port()) + "/r/" +
                                     room.code);
        // Matched as raw text, without a space after the colon, so a change in how the request is
        // written out breaks it.
        QVERIFY(roll.tableRequest.find("\"seq\":2") != std::string::npos);
        // Exactly what a local roll of those dice would show.
        QCOMPARE(window->resultText().toStdString(), history::resultText(roll));
        QCOMPARE(find<QLineEdit>(window.get(), "txtSuccess")->text().toStdString(),
                 engine::numberText(roll.result.successes));
        QCOMPARE(find<QLineEdit>(window.get(), "txtHighest")->text().toStdString(),
                 engine::numberText(roll.result.highest));

        // The feed, newest first: the roll, then the first epoch.
        QTRY_COMPARE(feed()->rowCount(), 2);
        QCOMPARE(feedCell(0, table_window::FeedModel::PlayerColumn), QString("Ada"));
        QCOMPARE(feedCell(0, table_window::FeedModel::PoolColumn), QString("7 D6 vs 5"));
        QCOMPARE(feedCell(0, table_window::FeedModel::ResultColumn),
                 QString::number(roll.result.successes));
        // Nothing is proven before the reveal.
        QCOMPARE(feedCell(0, table_window::FeedModel::CheckColumn), QString());
        QVERIFY(find<QLabel>(tableWindow(), "lblFingerprint")->text().startsWith("Fingerprint: "));
        // A player has no game master's commands.
        QVERIFY(!find<QPushButton>(tableWindow(), "cmdReveal")->isVisible());
    }

    void theGameMasterCreatesRevealsAndEveryRollIsChecked() {
        // In the Create dialog the room box takes the new room's name, where joinAs puts a code.
        fillNextDialog(serverAddress(), "Thursday", "Gamemaster");
        window->findChild<QAction*>("CreateTable")->trigger();
        QTRY_VERIFY(tableWindow() && tableWindow()->isVisible());
        QTRY_COMPARE(status(), QStringLiteral("At the table as Gamemaster."));
        QTRY_VERIFY(find<QPushButton>(tableWindow(), "cmdReveal")->isVisible());
        QTRY_COMPARE(find<QListWidget>(tableWindow(), "lstPeople")->count(), 1);
        QCOMPARE(find<QListWidget>(tableWindow(), "lstPeople")->item(0)->text(),
                 QString("Gamemaster (game master)"));

        rollDice("4", "6");
        QTRY_COMPARE(feed()->rowCount(), 2);
        click(tableWindow(), "cmdReveal");
        // The reveal and the next epoch; the roll, now third, checked.
        QTRY_COMPARE(feed()->rowCount(), 4);
        // Newest first, the rows are now 0 the next epoch, 1 the reveal, 2 the roll and 3 the
        // first epoch. The check is polled for because it may be filled in after the rows appear.
        QTRY_COMPARE(feedCell(2, table_window::FeedModel::CheckColumn), QString("checked"));
        QCOMPARE(feedCell(1, table_window::FeedModel::ResultColumn), QString("Epoch 1 revealed"));
    }

    void aRollTheLogSaysWasAnotherIsNotMyRequest() {
        fillNextDialog(serverAddress(), "Thursday", "Gamemaster");
        window->findChild<QAction*>("CreateTable")->trigger();
        QTRY_VERIFY(tableWindow() && tableWindow()->isVisible());
        // The Reveal button stands for being seated as game master; rolling before that could miss
        // the table.
        QTRY_VERIFY(find<QPushButton>(tableWindow(), "cmdReveal")->isVisible());
        rollDice("4", "6");
        QTRY_COMPARE(fakes->rollLog.latest(1).size(), std::size_t{1});
        // The program's own log says seq 2 asked for other dice than the
        // table recorded.
        history::RollRecord other = fakes->rollLog.latest(1, history::RollLog::Detail::Whole)[0];
        const std::string& request = other.tableRequest;
        const std::size_t dice = request.find("\"dice\":4");
        QVERIFY(dice != std::string::npos);
        // The text "dice":4 is 8 characters long, quotes included, hence dice + 8. `request`
        // refers to the very string being assigned, which works because the right side is a
        // finished new string first.
        other.tableRequest = request.substr(0, dice) + "\"dice\":5" + request.substr(dice + 8);
        // The log now holds two records of the same roll, the altered one newer. It has to be
        // there before the reveal, when rolls are checked.
        QVERIFY(fakes->rollLog.append(other));
        click(tableWindow(), "cmdReveal");
        QTRY_COMPARE(feed()->rowCount(), 4);
        QTRY_COMPARE(feedCell(2, table_window::FeedModel::CheckColumn), QString("not my request"));
        // Assistive tools read the cell through this role, so it must carry the verdict as well.
        QCOMPARE(feed()->index(2, table_window::FeedModel::CheckColumn)
                     .data(Qt::AccessibleTextRole)
                     .toString(),
                 QString("not my request"));
    }

    void aBlindRollShowsNothingHereAndTheVisibilityIsAsChosen() {
        const table_client::CreatedRoom room = table_client::createRoom(
            m_network, {.host = "127.0.0.1", .port = m_server->port(), .code = {}}, "Thursday");
        joinAs(QString::fromStdString(room.code), "Bo");
        auto* visibility = find<QComboBox>(tableWindow(), "cboVisibility");
        QCOMPARE(visibility->count(), 4);
        // Confirms that index 2 is Blind before it is chosen by number.
        QCOMPARE(visibility->itemText(2), QString("Blind"));
        visibility->setCurrentIndex(2);
        rollDice("3", "4");
        QTRY_COMPARE(feed()->rowCount(), 2);
        QCOMPARE(feedCell(0, table_window::FeedModel::ResultColumn), QString("(hidden)"));
        // The roll is still logged although its result is hidden, and the log is waited for apart
        // from the feed.
        QTRY_COMPARE(fakes->rollLog.latest(1).size(), std::size_t{1});
        QVERIFY2(window->resultText().isEmpty(), "no result was made up here");
    }

    void aServerThatGoesAwayIsSaidAndNoRollIsMadeHere() {
        const table_client::CreatedRoom room = table_client::createRoom(
            m_network, {.host = "127.0.0.1", .port = m_server->port(), .code = {}}, "Thursday");
        joinAs(QString::fromStdString(room.code), "Cy");
        // Stopped after joining, so the window has a seat to lose and tries to get it back.
        m_server->stop();
        QTRY_VERIFY(status().startsWith("Reconnecting..."));
        rollDice("5", "5");
        // The window answers at once and shows nothing it did not get.
        QVERIFY(window->resultText().isEmpty());
        // An id of 0 means the log has no roll at all.
        QCOMPARE(fakes->rollLog.newestId(), 0);
        QVERIFY(status().startsWith("Reconnecting..."));

        window->findChild<QAction*>("LeaveTable")->trigger();
        // Compared without waiting: leaving must take effect at once, with no server there to
        // answer.
        QCOMPARE(status(), QString("Not at a table."));
        // Left: Roll rolls here again, with this program's own dice.
        fakes->dice.push({4, 2});
        rollDice("2", "3");
        // The larger of the queued faces 4 and 2, which shows that the roll took this program's
        // dice.
        QCOMPARE(find<QLineEdit>(window.get(), "txtHighest")->text(), QString("4"));
    }

    void everyControlOfTheTableWindowHasAnAccessibleName() {
        // Opened from the menu without joining, so the names must be there before any table is.
        window->findChild<QAction*>("TableWindow")->trigger();
        QTRY_VERIFY(tableWindow() && tableWindow()->isVisible());
        QCOMPARE(tableWindow()->windowTitle(), QString("Table - Korvessan Dice Roller"));
        for (const QWidget* child : tableWindow()->findChildren<QWidget*>()) {
            const bool control = qobject_cast<const QAbstractButton*>(child) ||
                                 qobject_cast<const QComboBox*>(child) ||
                                 qobject_cast<const QAbstractItemView*>(child) ||
                                 (qobject_cast<const QLabel*>(child) &&
                                  child->objectName() != "lblPeople" &&
                                  child->objectName() != "lblVisibility");
            // Children without an object name are skipped, such as the header views that Qt makes
            // inside a table view.
            if (!control || child->objectName().isEmpty()) continue;
            QVERIFY2(!child->accessibleName().isEmpty(), qPrintable(child->objectName()));
        }
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// below.
QTEST_MAIN(TableWindowTest)
#include "table_window_test.moc"
