// The window program at a real korvessan-table: the Table menu, the Join
// and Create dialogs, Roll sent to the table and its answer shown as a
// local roll is, the roll logged with its room, the Table window's feed,
// people, fingerprint and checks, its layout, the links for players and
// the game master, the game master's Reveal, the seat kept across restarts
// (and shared with korvessan-roll), and a server that goes away. Each test
// starts its own server on a free loopback port and a fresh main window.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <filesystem>

#include "engine/engine.h"
#include "engine/luck.h"
#include "history/roll_log.h"
#include "history/roll_record.h"
#include "support/accessibility_check.h"
#include "support/caption_fit.h"
#include "support/child_process.h"
#include "support/main_window_fixture.h"
#include "support/widget_driver.h"
#include "table/table_process.h"
#include "table_client/beast_network.h"
#include "table_client/seat_tokens.h"
#include "table_client/table_session.h"
#include "table_core/json_reading.h"
#include "table_window/feed_model.h"
#include "ui_common/luck_text.h"

using testing_support::click;
using testing_support::find;
using Column = table_window::FeedModel::Column;

class TableWindowTest : public QObject, public testing_support::MainWindowFixture {
    Q_OBJECT

  private:
    std::unique_ptr<table_test::TableProcess> m_server;
    std::unique_ptr<testing_support::TempFolder> m_data;
    // The user's home: the per-user data folder, with the seats' tokens,
    // outlives the windows of a test, as it outlives the program.
    std::unique_ptr<testing_support::TempFolder> m_home;
    table_client::BeastNetwork m_network;
    QString m_offeredServer;  // what the last Join or Create dialog offered

    QString serverAddress() const {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_server->port());
    }
    table_client::RoomLink roomOf(const std::string& code) const {
        return {.host = "127.0.0.1", .port = m_server->port(), .code = code};
    }
    // Where korvessan-roll keeps the seats of the user whose home is m_home.
    std::string tokenFolder() const {
        return table_client::tokenFolder(m_home->file("data/korvessan-dice"));
    }
    table_client::CreatedRoom newRoom() {
        const table_client::CreatedRoom room = table_client::createRoom(
            m_network, {.host = "127.0.0.1", .port = m_server->port(), .code = {}}, "Thursday");
        if (!room.error.empty()) qFatal("no room: %s", room.error.c_str());
        return room;
    }
    // A fresh main window over fresh services, as the program started
    // anew, keeping its seats in `folder`.
    void startProgram(const std::string& folder) {
        window.reset();
        fakes = std::make_unique<testing_support::FakeWindowServices>();
        fakes->tableNetwork = &m_network;
        fakes->tableTokenFolder = folder;
        window = std::make_unique<main_window::MainWindow>(fakes->services());
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // Chooses a language from the main window's Language menu.
    void speak(const QString& code) {
        window->findChild<QAction*>(QStringLiteral("Language_%1").arg(code.isEmpty() ? "system" : code))
            ->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // Fills the next modal dialog's boxes and presses OK.
    void fillNextDialog(const QString& server, const QString& room, const QString& name) {
        QTimer::singleShot(0, this, [=, this] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            m_offeredServer = find<QLineEdit>(modal, "txtServer")->text();
            find<QLineEdit>(modal, "txtServer")->setText(server);
            find<QLineEdit>(modal, "txtRoom")->setText(room);
            find<QLineEdit>(modal, "txtName")->setText(name);
            click(modal, "cmdOK");
        });
    }
    QWidget* tableWindow() { return window->findChild<QWidget*>("frmTable"); }
    QString status() { return find<QLabel>(tableWindow(), "lblStatus")->text(); }
    QTableView* feedView() { return find<QTableView>(tableWindow(), "grdFeed"); }
    QAbstractItemModel* feed() { return feedView()->model(); }
    QString feedCell(int row, int column) {
        return feed()->index(row, column).data().toString();
    }
    QLineEdit* linkBox(const char* name) { return find<QLineEdit>(tableWindow(), name); }
    bool gameMastersCommandsShow() {
        return tableWindow() && find<QPushButton>(tableWindow(), "cmdReveal")->isVisible();
    }
    // Joins `room` (a code or a link) as `name`, seated as `seatedAs` (a
    // seat taken again keeps its first name).
    void joinAs(const QString& room, const QString& name, const QString& seatedAs = {}) {
        fillNextDialog(serverAddress(), room, name);
        window->findChild<QAction*>("JoinTable")->trigger();
        QTRY_VERIFY(tableWindow() && tableWindow()->isVisible());
        QTRY_COMPARE(status(),
                     QStringLiteral("At the table as %1.").arg(seatedAs.isEmpty() ? name : seatedAs));
    }
    // Creates a table and sits at it as its game master.
    void createAs(const QString& name) {
        fillNextDialog(serverAddress(), "Thursday", name);
        window->findChild<QAction*>("CreateTable")->trigger();
        QTRY_VERIFY(gameMastersCommandsShow());
    }
    void rollDice(const QString& dice, const QString& target) {
        find<QLineEdit>(window.get(), "txtNumDice")->setText(dice);
        find<QLineEdit>(window.get(), "txtTargetNum")->setText(target);
        click(window.get(), "cmdRoll");
    }
    // Who made each roll of the room, in order, as the room's log says.
    std::vector<std::int64_t> rollers(const std::string& code, const std::string& gmToken) {
        const table_client::FetchedLog fetched =
            table_client::fetchLog(m_network, roomOf(code), gmToken);
        if (!fetched.error.empty()) qFatal("no log: %s", fetched.error.c_str());
        std::vector<std::int64_t> players;
        const table_core::Json log = table_core::Json::parse(fetched.text);
        for (const auto& item : log["records"]) {
            if (item["type"] == "record" && item["record"]["type"] == "roll") {
                players.push_back(item["record"]["player"]);
            }
        }
        return players;
    }
    // Whether any file under `folder` holds `secret`.
    static bool anyFileHolds(const std::string& folder, const std::string& secret) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() &&
                testing_support::TempFolder::readFile(entry.path().string()).find(secret) !=
                    std::string::npos) {
                return true;
            }
        }
        return false;
    }

  private slots:
    void init() {
        m_data = std::make_unique<testing_support::TempFolder>();
        m_home = std::make_unique<testing_support::TempFolder>();
        m_server = std::make_unique<table_test::TableProcess>(KORVESSAN_TABLE_PROGRAM, m_data->path());
        QVERIFY2(m_server->running(), qPrintable(QString::fromStdString(m_server->errors())));
        startProgram(tokenFolder());
    }
    void cleanup() {
        closeWindow();
        m_server.reset();
        m_data.reset();
        m_home.reset();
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
        const table_client::CreatedRoom room = newRoom();
        joinAs(QString::fromStdString(room.code), "Ada");
        QCOMPARE(fakes->rollLog.tableServer(), serverAddress().toStdString());

        const int beeps = fakes->beeper.beeps;
        rollDice("7", "5");
        QTRY_COMPARE(fakes->beeper.beeps, beeps + 1);
        QVERIFY2(fakes->messages.warnings.isEmpty(), qPrintable(fakes->messages.warnings.join('\n')));
        // The local dice were never asked: the table rolled.
        const auto logged = fakes->rollLog.latest(1, history::RollLog::Detail::Whole);
        QCOMPARE(logged.size(), std::size_t{1});
        const history::RollRecord& roll = logged[0];
        QCOMPARE(roll.result.totals.size(), std::size_t{7});
        QCOMPARE(roll.tableRoom, "http://127.0.0.1:" + std::to_string(m_server->port()) + "/r/" +
                                     room.code);
        QVERIFY(roll.tableRequest.find("\"seq\":2") != std::string::npos);
        // Exactly what a local roll of those dice would show.
        QCOMPARE(window->resultText().toStdString(), history::resultText(roll));
        QCOMPARE(find<QLineEdit>(window.get(), "txtSuccess")->text().toStdString(),
                 engine::numberText(roll.result.successes));
        QCOMPARE(find<QLineEdit>(window.get(), "txtHighest")->text().toStdString(),
                 engine::numberText(roll.result.highest));

        // The feed, newest first: the roll, then the first epoch.
        QTRY_COMPARE(feed()->rowCount(), 2);
        QCOMPARE(feedCell(0, Column::PlayerColumn), QString("Ada"));
        QCOMPARE(feedCell(0, Column::PoolColumn), QString("7 D6 vs 5"));
        QCOMPARE(feedCell(0, Column::ResultColumn),
                 QString::number(roll.result.successes));
        // Nothing is proven before the reveal.
        QCOMPARE(feedCell(0, Column::CheckColumn), QString());
        QVERIFY(find<QLabel>(tableWindow(), "lblFingerprint")->text().startsWith("Fingerprint: "));
        // A player has no game master's commands, and sees the room's link
        // for players alone, to select or copy whole.
        QVERIFY(!gameMastersCommandsShow());
        QCOMPARE(linkBox("txtRoomLink")->text().toStdString(), roll.tableRoom);
        QVERIFY(linkBox("txtRoomLink")->isReadOnly());
        QVERIFY(!linkBox("txtGameMasterLink")->isVisible());
        QVERIFY(linkBox("txtGameMasterLink")->text().isEmpty());
        click(tableWindow(), "cmdCopyRoomLink");
        QCOMPARE(QApplication::clipboard()->text().toStdString(), roll.tableRoom);

        // Left and joined again: the dialog offers the server last used, and
        // the seat is the same.
        window->findChild<QAction*>("LeaveTable")->trigger();
        joinAs(QString::fromStdString(room.code), "Ada");
        QCOMPARE(m_offeredServer, serverAddress());
        QCOMPARE(rollers(room.code, room.gmToken), (std::vector<std::int64_t>{1}));
    }

    void theGameMasterCreatesRevealsAndEveryRollIsChecked() {
        createAs("Gamemaster");
        QTRY_COMPARE(status(), QStringLiteral("At the table as Gamemaster."));
        QTRY_COMPARE(find<QListWidget>(tableWindow(), "lstPeople")->count(), 1);
        QCOMPARE(find<QListWidget>(tableWindow(), "lstPeople")->item(0)->text(),
                 QString("Gamemaster (game master)"));

        rollDice("4", "6");
        QTRY_COMPARE(feed()->rowCount(), 2);
        click(tableWindow(), "cmdReveal");
        // The reveal and the next epoch; the roll, now third, checked.
        QTRY_COMPARE(feed()->rowCount(), 4);
        QTRY_COMPARE(feedCell(2, Column::CheckColumn), QString("checked"));
        QCOMPARE(feedCell(1, Column::ResultColumn), QString("Epoch 1 revealed"));
    }

    void aRollTheLogSaysWasAnotherIsNotMyRequest() {
        createAs("Gamemaster");
        rollDice("4", "6");
        QTRY_COMPARE(fakes->rollLog.latest(1).size(), std::size_t{1});
        // The program's own log says seq 2 asked for other dice than the
        // table recorded.
        history::RollRecord other = fakes->rollLog.latest(1, history::RollLog::Detail::Whole)[0];
        const std::string& request = other.tableRequest;
        const std::size_t dice = request.find("\"dice\":4");
        QVERIFY(dice != std::string::npos);
        other.tableRequest = request.substr(0, dice) + "\"dice\":5" + request.substr(dice + 8);
        QVERIFY(fakes->rollLog.append(other));
        click(tableWindow(), "cmdReveal");
        QTRY_COMPARE(feed()->rowCount(), 4);
        QTRY_COMPARE(feedCell(2, Column::CheckColumn), QString("not my request"));
        QCOMPARE(feed()->index(2, Column::CheckColumn)
                     .data(Qt::AccessibleTextRole)
                     .toString(),
                 QString("not my request"));
    }

    void aBlindRollShowsNothingHereAndTheVisibilityIsAsChosen() {
        const table_client::CreatedRoom room = newRoom();
        joinAs(QString::fromStdString(room.code), "Bo");
        auto* visibility = find<QComboBox>(tableWindow(), "cboVisibility");
        QCOMPARE(visibility->count(), 4);
        QCOMPARE(visibility->itemText(2), QString("Blind"));
        visibility->setCurrentIndex(2);
        rollDice("3", "4");
        QTRY_COMPARE(feed()->rowCount(), 2);
        QCOMPARE(feedCell(0, Column::ResultColumn), QString("(hidden)"));
        QTRY_COMPARE(fakes->rollLog.latest(1).size(), std::size_t{1});
        QVERIFY2(window->resultText().isEmpty(), "no result was made up here");
    }

    void aServerThatGoesAwayIsSaidAndNoRollIsMadeHere() {
        const table_client::CreatedRoom room = newRoom();
        joinAs(QString::fromStdString(room.code), "Cy");
        m_server->stop();
        QTRY_VERIFY(status().startsWith("Reconnecting..."));
        rollDice("5", "5");
        // The window answers at once and shows nothing it did not get.
        QVERIFY(window->resultText().isEmpty());
        QCOMPARE(fakes->rollLog.newestId(), 0);
        QVERIFY(status().startsWith("Reconnecting..."));

        window->findChild<QAction*>("LeaveTable")->trigger();
        QCOMPARE(status(), QString("Not at a table."));
        // Left: Roll rolls here again, with this program's own dice.
        fakes->dice.push({4, 2});
        rollDice("2", "3");
        QCOMPARE(find<QLineEdit>(window.get(), "txtHighest")->text(), QString("4"));
    }

    void escClosesTheWindowAndTheSeatStays() {
        const table_client::CreatedRoom room = newRoom();
        joinAs(QString::fromStdString(room.code), "Eve");
        QWidget* table = tableWindow();
        table->activateWindow();
        QTest::keyClick(find<QComboBox>(table, "cboVisibility"), Qt::Key_Escape);
        QTRY_VERIFY(!table->isVisible());
        QVERIFY(window->findChild<QAction*>("LeaveTable")->isEnabled());
        window->findChild<QAction*>("TableWindow")->trigger();
        QTRY_VERIFY(tableWindow()->isVisible());
        QCOMPARE(status(), QString("At the table as Eve."));
    }

    // At its opening size, in English and in the longest language, every
    // column of the feed shows whole beside a narrow column of people and
    // commands.
    void theFeedShowsEveryColumnBesideANarrowSideColumn_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("German, the widest") << QStringLiteral("de");
    }
    void theFeedShowsEveryColumnBesideANarrowSideColumn() {
        QFETCH(QString, language);
        speak(language);
        createAs("Gamemaster");
        rollDice("4", "6");
        QTRY_COMPARE(feed()->rowCount(), 2);
        click(window.get(), "chkOpenTest");
        rollDice("12", "5");
        QTRY_COMPARE(feed()->rowCount(), 3);
        click(tableWindow(), "cmdReveal");
        QTRY_COMPARE(feed()->rowCount(), 5);
        QTRY_VERIFY(!feedCell(2, Column::CheckColumn).isEmpty());
        const QStringList misfits = testing_support::columnMisfits(feedView());
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));
        // The feed has the width; the column beside it holds its buttons.
        const int side = find<QListWidget>(tableWindow(), "lstPeople")->width();
        QVERIFY2(side * 3 < feedView()->width(),
                 qPrintable(QStringLiteral("people %1, feed %2").arg(side).arg(feedView()->width())));
        QVERIFY(side >= find<QPushButton>(tableWindow(), "cmdRemove")->sizeHint().width());
        VERIFY_ACCESSIBLE_NAMES(tableWindow());
    }

    // A seat taken again after the program starts anew is the same player,
    // and so is korvessan-roll's of the same user: without the kept token
    // the name would be taken and the seat refused.
    void aSeatIsTheSamePlayerAfterARestartAndForKorvessanRoll() {
        const table_client::CreatedRoom room = newRoom();
        joinAs(QString::fromStdString(room.code), "Ada");
        rollDice("3", "4");
        QTRY_COMPARE(feed()->rowCount(), 2);
        const std::string file = table_client::tokenPath(tokenFolder(), roomOf(room.code));
        QVERIFY(table_client::readToken(file));
        QCOMPARE(std::filesystem::status(file).permissions(),
                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

        startProgram(tokenFolder());
        joinAs(QString::fromStdString(room.code), "Ada");
        rollDice("2", "4");
        QTRY_COMPARE(feed()->rowCount(), 3);

        testing_support::ChildProcess roll(testing_support::ChildSetup{
            .program = KORVESSAN_ROLL,
            .args = {"--table", linkBox("txtRoomLink")->text().toStdString(), "--name", "Ada", "5",
                     "4"},
            .environment = {"XDG_DATA_HOME=" + m_home->file("data"), "HOME=" + m_home->path()},
            .outputs = m_home->file("roll")});
        QCOMPARE(roll.wait(), 0);
        QVERIFY2(roll.out().find(" seq 4 player 1\n") != std::string::npos, roll.out().c_str());
        QTRY_COMPARE(feed()->rowCount(), 4);
        QCOMPARE(rollers(room.code, room.gmToken), (std::vector<std::int64_t>{1, 1, 1}));
    }

    // The game master's token is kept as a seat's is, so that the game
    // master sits in the game master's seat after a restart; shown as the
    // game master's link to the game master alone, which seats anyone who
    // has it there; and written to no log.
    void theGameMastersSeatIsKeptAndItsLinkSeatsTheGameMaster() {
        createAs("Gamemaster");
        QTRY_VERIFY(linkBox("txtGameMasterLink")->isVisible());
        const QString roomLink = linkBox("txtRoomLink")->text();
        const QString gmLink = linkBox("txtGameMasterLink")->text();
        QVERIFY2(gmLink.startsWith(roomLink + "#gm="), qPrintable(gmLink));
        QVERIFY(linkBox("txtGameMasterLink")->isReadOnly());
        const std::string token = gmLink.mid(roomLink.size() + 4).toStdString();
        const table_client::ParsedLink parsed = table_client::parseRoomLink(roomLink.toStdString());
        QVERIFY(parsed.ok());
        const table_client::RoomLink room = *parsed.link;
        QCOMPARE(table_client::readToken(table_client::tokenPath(tokenFolder(), room)), token);
        click(tableWindow(), "cmdCopyGameMasterLink");
        QCOMPARE(QApplication::clipboard()->text(), gmLink);
        click(tableWindow(), "cmdCopyRoomLink");
        QCOMPARE(QApplication::clipboard()->text(), roomLink);
        rollDice("4", "6");
        QTRY_COMPARE(fakes->rollLog.latest(1).size(), std::size_t{1});
        QVERIFY(!anyFileHolds(fakes->folder.path(), token));
        QVERIFY(!anyFileHolds(m_data->path(), token));

        // Started anew, the code alone brings the game master back.
        startProgram(tokenFolder());
        joinAs(QString::fromStdString(room.code), "Someone", "Gamemaster");
        QTRY_VERIFY(gameMastersCommandsShow());
        QCOMPARE(linkBox("txtGameMasterLink")->text(), gmLink);

        // Elsewhere, with nothing kept, the game master's link does, and is
        // kept from then on.
        const std::string elsewhere = m_home->file("elsewhere");
        startProgram(elsewhere);
        joinAs(gmLink, "Gamemaster");
        QTRY_VERIFY(gameMastersCommandsShow());
        QCOMPARE(table_client::readToken(table_client::tokenPath(elsewhere, room)), token);
        QCOMPARE(rollers(room.code, token), (std::vector<std::int64_t>{0}));
    }

    // A seat whose token cannot be written plays on, and the status line
    // says that it will not be there next time.
    void aSeatThatCannotBeKeptIsSaid() {
        m_home->write("blocked", "a file where the tokens' folder would be");
        startProgram(m_home->file("blocked/table-tokens"));
        const table_client::CreatedRoom room = newRoom();
        fillNextDialog(serverAddress(), QString::fromStdString(room.code), "Ada");
        window->findChild<QAction*>("JoinTable")->trigger();
        QTRY_VERIFY(tableWindow() && status().startsWith("At the table as Ada. "));
        QVERIFY2(status().startsWith("At the table as Ada. The seat is not kept for the next start: "
                                     "could not make the folder "),
                 qPrintable(status()));
        rollDice("3", "4");
        QTRY_COMPARE(feed()->rowCount(), 2);
    }

    // Named for assistive tools before joining, as a player and as the game
    // master, each control after its caption; the feed's cells are read as
    // they show.
    // Each player's luck at the table, in the Roll Log's words, over the
    // rolls this seat sees: the luck and its variance the table sends agree
    // with the program's own, as this program's roll log kept them.
    void theRoomsLuckIsEachPlayersInTheRollLogsWords() {
        const table_client::CreatedRoom room = newRoom();
        joinAs(QString::fromStdString(room.code), "Ada");
        auto* luck = tableWindow()->findChild<QListWidget*>("lstLuck");
        QVERIFY(luck);
        const auto lines = [luck] {
            QStringList texts;
            for (int i = 0; i < luck->count(); ++i) texts << luck->item(i)->text();
            return texts;
        };
        QCOMPARE(lines(), QStringList{"No counted rolls yet."});
        for (int i = 0; i < engine::kSessionRollsToTell; ++i) {
            rollDice("5", "4");
            QTRY_COMPARE(feed()->rowCount(), i + 2);
        }
        // Bo, from the terminal: one roll Ada sees, one blind, which she
        // does not.
        for (const char* visibility : {"public", "blind"}) {
            testing_support::ChildProcess roll(testing_support::ChildSetup{
                .program = KORVESSAN_ROLL,
                .args = {"--table", linkBox("txtRoomLink")->text().toStdString(), "--name", "Bo",
                         "--visibility", visibility, "3", "5"},
                .environment = {"XDG_DATA_HOME=" + m_home->file("bo"), "HOME=" + m_home->path()},
                .outputs = m_home->file(std::string("bo-") + visibility)});
            QCOMPARE(roll.wait(), 0);
        }
        QTRY_COMPARE(feed()->rowCount(), engine::kSessionRollsToTell + 3);

        const ui_common::LuckSummary ada = ui_common::luckSummary(fakes->rollLog.lucksAfter(0));
        QCOMPARE(ada.rolls, QString("10 rolls"));
        QTRY_COMPARE(lines().size(), 2);
        QCOMPARE(lines()[0], QString("Ada: 10 rolls, luck %1 on average (%2)")
                                 .arg(ada.meanLuck, ada.chance));
        QVERIFY2(ada.chance.startsWith("as low or lower in "), qPrintable(ada.chance));
        QVERIFY2(lines()[1].startsWith("Bo: 1 roll, luck "), qPrintable(lines()[1]));
        QVERIFY2(lines()[1].endsWith(" on average (too few rolls to tell)"),
                 qPrintable(lines()[1]));
        QCOMPARE(luck->accessibleName(), QString("The room's luck"));
    }

    void everyControlOfTheTableWindowHasAnAccessibleName() {
        window->findChild<QAction*>("TableWindow")->trigger();
        QTRY_VERIFY(tableWindow() && tableWindow()->isVisible());
        QCOMPARE(tableWindow()->windowTitle(), QString("Table - Korvessan Dice Roller"));
        VERIFY_ACCESSIBLE_NAMES(tableWindow());

        joinAs(QString::fromStdString(newRoom().code), "Ada");
        rollDice("3", "4");
        QTRY_COMPARE(feed()->rowCount(), 2);
        VERIFY_ACCESSIBLE_NAMES(tableWindow());
        QCOMPARE(testing_support::accessibleName(linkBox("txtRoomLink")), QString("Link for players"));
        QCOMPARE(feed()->index(0, Column::PlayerColumn).data(Qt::AccessibleTextRole).toString(),
                 QString("Ada"));

        window->findChild<QAction*>("LeaveTable")->trigger();
        createAs("Gamemaster");
        QTRY_VERIFY(linkBox("txtGameMasterLink")->isVisible());
        VERIFY_ACCESSIBLE_NAMES(tableWindow());
        QCOMPARE(testing_support::accessibleName(find<QPushButton>(tableWindow(),
                                                                   "cmdCopyGameMasterLink")),
                 QString("Copy the game master's link"));
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// below.
QTEST_MAIN(TableWindowTest)
#include "table_window_test.moc"
