// The roll log window driven from the real main window: opened with
// Ctrl+L, showing what was rolled, repeating a roll, editing a label,
// copying, exporting, clearing, and going on when the log cannot be
// written.
#include "log_window/log_window.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <memory>

#include "history/roll_log.h"
#include "main_window/main_window.h"
#include "support/accessibility_check.h"
#include "support/main_window_fixture.h"
#include "support/widget_driver.h"
#include "support/window_services.h"

using namespace testing_support;

Q_DECLARE_METATYPE(std::vector<engine::RollLuck>)
Q_DECLARE_METATYPE(history::RollRecord)

namespace {

QString toString(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class LogWindowTest : public QObject, private MainWindowFixture {
    Q_OBJECT

  private:
    log_window::LogWindow* openLog() {
        return openWithShortcut<log_window::LogWindow>(Qt::Key_L, "frmRollLog");
    }
    // Rolls `dice` D6 against 4 with the given faces, through the Roll button.
    void rollWith(const char* dice, std::initializer_list<int> faces) {
        find<QLineEdit>(window.get(), "txtNumDice")->setText(dice);
        fakes->dice.push(faces);
        click(window.get(), "cmdRoll");
    }
    static QTableView* table(QWidget* log) { return find<QTableView>(log, "tblRolls"); }
    static QString cell(QWidget* log, int row, int column) {
        QAbstractItemModel* model = table(log)->model();
        return model->data(model->index(row, column)).toString();
    }
    static void selectRow(QWidget* log, int row) {
        QTableView* view = table(log);
        view->setFocus(Qt::OtherFocusReason);
        view->setCurrentIndex(view->model()->index(row, 0));
        view->selectRow(row);
    }

  private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void showsTheRollsNewestFirstWithTheSelectedRollsText() {
        rollWith("3", {6, 6, 2, 5, 1});  // 14 05 01: 2 successes
        auto* log = openLog();
        QVERIFY(log);
        QCOMPARE(log->windowTitle(), QString("Roll Log - Korvessan Dice Roller"));
        QVERIFY(!log->isModal());
        click(window.get(), "optD6mode_1");
        click(window.get(), "chkOpenTest");
        rollWith("2", {7, 3, 8});  // 10 00 with Open Test: H 10

        QCOMPARE(table(log)->model()->rowCount(), 2);
        QCOMPARE(cell(log, 0, 2), QString("2 D8 vs 4 open"));
        QCOMPARE(cell(log, 0, 3), QString("H 10"));
        QCOMPARE(cell(log, 1, 2), QString("3 D6 vs 4"));
        QCOMPARE(cell(log, 1, 3), QString("2"));
        for (int column = 0; column < 5; ++column) {
            QVERIFY(!table(log)->model()->headerData(column, Qt::Horizontal).toString().isEmpty());
        }
        selectRow(log, 1);
        QCOMPARE(find<QPlainTextEdit>(log, "txtRollResult")->toPlainText(),
                 QString("14 05 01 \n#D:3 TN:4 H#:14 S:2"));
        QVERIFY(find<QLabel>(log, "lblSession")->text().startsWith("This session: 2 rolls, luck "));
        QVERIFY(find<QLabel>(log, "lblSession")->text().endsWith("(too few rolls to tell)"));
        QVERIFY(!find<QLabel>(log, "lblLogStatus")->isVisible());

        QTest::keyClick(log, Qt::Key_Escape);
        QTRY_VERIFY(!log->isVisible());
    }

    // Enter on a row sets the main window to that roll's pool and rolls it,
    // keeping its label.
    void repeatRollsThePoolAgainWithItsLabel() {
        click(window.get(), "optD6mode_1");
        find<QLineEdit>(window.get(), "txtTargetNum")->setText("5");
        rollWith("7", {1, 2, 3, 4, 5, 6, 1});
        auto* log = openLog();
        QVERIFY(log);
        selectRow(log, 0);
        QTest::keyClick(table(log), Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), "Dodge");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The editor hands its text over once the key is done with.
        QTRY_COMPARE(cell(log, 0, 1), QString("Dodge"));

        // The main window is elsewhere now.
        click(window.get(), "optD6mode_0");
        find<QLineEdit>(window.get(), "txtNumDice")->setText("2");
        selectRow(log, 0);
        fakes->dice.push({8, 8, 8, 8, 8, 8, 8});
        const int beeps = fakes->beeper.beeps;
        QTest::keyClick(table(log), Qt::Key_Return);
        QCOMPARE(fakes->beeper.beeps, beeps + 1);
        QCOMPARE(find<QLineEdit>(window.get(), "txtNumDice")->text(), QString("7"));
        QCOMPARE(find<QLineEdit>(window.get(), "txtTargetNum")->text(), QString("5"));
        QVERIFY(find<QAbstractButton>(window.get(), "optD6mode_1")->isChecked());
        QCOMPARE(window->resultText(), QString("00 00 00 00 00 00 00 \r\n#D:7 TN:5 H#:0 S:0"));
        QCOMPARE(table(log)->model()->rowCount(), 2);
        QCOMPARE(cell(log, 0, 1), QString("Dodge"));
        QCOMPARE(fakes->rollLog.latest(1).at(0).label, std::string("Dodge"));
    }

    void aLabelTooLongIsRefusedAndNothingChanges() {
        rollWith("1", {5});
        auto* log = openLog();
        QVERIFY(log);
        QAbstractItemModel* model = table(log)->model();
        QVERIFY(!model->setData(model->index(0, 1), QString(201, 'x')));
        QCOMPARE(cell(log, 0, 1), QString());
        QCOMPARE(fakes->messages.warnings.size(), 1);
        QVERIFY(fakes->messages.warnings[0].contains("200 characters"));
    }

    void copyPutsTheSelectedRollsTextsOnTheClipboard() {
        rollWith("2", {5, 1});
        rollWith("1", {3});
        auto* log = openLog();
        QVERIFY(log);
        table(log)->selectAll();
        click(log, "cmdCopyRolls");
        QCOMPARE(QApplication::clipboard()->text(),
                 QString("03 \r\n#D:1 TN:4 H#:3 S:0\r\n05 01 \r\n#D:2 TN:4 H#:5 S:1"));
    }

    void exportWritesTheWholeLogAsCsv() {
        rollWith("2", {5, 1});
        rollWith("1", {3});
        auto* log = openLog();
        QVERIFY(log);
        const QString path = QString::fromStdString(fakes->folder.file("rolls.csv"));
        fakes->fileChooser.answer = path;
        click(log, "cmdExport");
        const std::string csv = TempFolder::readFile(path.toStdString());
        QVERIFY(csv.rfind("time,source,label,dice,", 0) == 0);
        QCOMPARE(std::count(csv.begin(), csv.end(), '\n'), 3);
        // Oldest first, from the window.
        QVERIFY(csv.find(",window,,2,4,D6,0,0,6,1,5,0,") <
                csv.find(",window,,1,4,D6,0,0,6,0,3,0,"));

        fakes->fileChooser.answer =
            QString::fromStdString(fakes->folder.file("no/such/folder.csv"));
        click(log, "cmdExport");
        QCOMPARE(fakes->messages.warnings.size(), 1);
    }

    void clearLogAsksFirst() {
        rollWith("1", {3});
        auto* log = openLog();
        QVERIFY(log);
        fakes->messages.answer = false;
        click(log, "cmdClearLog");
        QCOMPARE(fakes->messages.questions.size(), 1);
        QCOMPARE(table(log)->model()->rowCount(), 1);
        fakes->messages.answer = true;
        click(log, "cmdClearLog");
        QCOMPARE(table(log)->model()->rowCount(), 0);
        QVERIFY(fakes->rollLog.latest(5).empty());
        QCOMPARE(find<QLabel>(log, "lblSession")->text(), QString("This session: no rolls yet"));
    }

    void newSessionStartsTheCountAgainAndKeepLogOffLogsNothing() {
        rollWith("1", {3});
        auto* log = openLog();
        QVERIFY(log);
        click(log, "cmdNewSession");
        QCOMPARE(find<QLabel>(log, "lblSession")->text(), QString("This session: no rolls yet"));
        rollWith("1", {6, 2});
        QVERIFY(find<QLabel>(log, "lblSession")->text().startsWith("This session: 1 roll, "));

        click(log, "chkKeepLog");
        QVERIFY(!find<QCheckBox>(log, "chkKeepLog")->isChecked());
        rollWith("1", {4});
        QCOMPARE(window->resultText(), QString("04 \r\n#D:1 TN:4 H#:4 S:1"));
        QCOMPARE(fakes->rollLog.latest(10).size(), 2u);
        QVERIFY(!fakes->rollLog.keepLog());
    }

    // The log can never cost a roll.
    void aLogThatCannotBeOpenedLeavesRollsAsTheyWere() {
        fakes->folder.write("data", "a file where the log's folder should be");
        rollWith("2", {5, 1});
        QCOMPARE(window->resultText(), QString("05 01 \r\n#D:2 TN:4 H#:5 S:1"));
        QCOMPARE(fakes->beeper.beeps, 1);
        QVERIFY(fakes->messages.warnings.isEmpty());
        auto* log = openLog();
        QVERIFY(log);
        QLabel* status = find<QLabel>(log, "lblLogStatus");
        QVERIFY(status->isVisible());
        QVERIFY(status->text().startsWith("The roll log is paused: "));
        QCOMPARE(accessibleName(status), status->text());
        QCOMPARE(table(log)->model()->rowCount(), 0);
    }

    void everyControlIsNamedAfterItsCaption() {
        auto* log = openLog();
        QVERIFY(log);
        rollWith("1", {3});
        selectRow(log, 0);
        VERIFY_ACCESSIBLE_NAMES(log);
    }

    // The session's line is what a screen reader reads: its name is the
    // sentence (so Qt tells assistive tools of each new one), and what the
    // line is for is its description.
    void theSessionLineIsWhatAScreenReaderReads() {
        auto* log = openLog();
        QVERIFY(log);
        auto* session = find<QLabel>(log, "lblSession");
        rollWith("1", {5});
        const QString sentence =
            "This session: 1 roll, luck 75% on average (too few rolls to tell)";
        QCOMPARE(session->text(), sentence);
        QCOMPARE(accessibleName(session), sentence);
        QCOMPARE(accessibleDescription(session), QString("Luck of this session"));
    }

    // The luck of a roll against its own pool: the chance of counting
    // less, and half the chance of counting the same.
    void theLuckCellShowsTheRollsLuck_data() {
        QTest::addColumn<bool>("d8");
        QTest::addColumn<bool>("openTest");
        QTest::addColumn<QString>("dice");
        QTest::addColumn<QList<int>>("faces");
        QTest::addColumn<QString>("luck");
        // 1 D6 vs 4: half the rolls succeed.
        QTest::newRow("one success of one die") << false << false << "1" << QList<int>{5} << "75%";
        QTest::newRow("no success of one die") << false << false << "1" << QList<int>{1} << "25%";
        // 3 D6 vs 4, 2 successes: 1/8 + 3/8 count less, 3/8 the same.
        QTest::newRow("two successes of three dice")
            << false << false << "3" << QList<int>{6, 6, 2, 5, 1} << "69%";
        // An 8 counts 0: 4 faces of 8 fail.
        QTest::newRow("a D8's 8") << true << false << "1" << QList<int>{8} << "25%";
        // Open Test, highest 3: faces 1 and 2 are lower, 3 the same.
        QTest::newRow("open test, highest 3") << false << true << "1" << QList<int>{3} << "42%";
    }
    void theLuckCellShowsTheRollsLuck() {
        QFETCH(bool, d8);
        QFETCH(bool, openTest);
        QFETCH(QString, dice);
        QFETCH(QList<int>, faces);
        QFETCH(QString, luck);
        if (d8) click(window.get(), "optD6mode_1");
        if (openTest) click(window.get(), "chkOpenTest");
        find<QLineEdit>(window.get(), "txtNumDice")->setText(dice);
        for (int face : faces) fakes->dice.push({face});
        click(window.get(), "cmdRoll");
        auto* log = openLog();
        QVERIFY(log);
        QCOMPARE(cell(log, 0, 4), luck);
    }

    // How unusual the session is, once there are ten rolls to judge.
    void theSessionSentence_data() {
        QTest::addColumn<std::vector<engine::RollLuck>>("lucks");
        QTest::addColumn<QString>("sentence");
        // Rolls whose luck is spread as evenly as a uniform's: variance 1/12.
        auto rolls = [](int count, double luck, double variance = 1.0 / 12) {
            return std::vector<engine::RollLuck>(static_cast<std::size_t>(count),
                                                 {.luck = luck, .variance = variance});
        };
        QTest::newRow("no rolls") << rolls(0, 0.5) << "This session: no rolls yet";
        QTest::newRow("one roll") << rolls(1, 0.75)
                                  << "This session: 1 roll, luck 75% on average (too few rolls to "
                                     "tell)";
        QTest::newRow("nine rolls") << rolls(9, 0.5)
                                    << "This session: 9 rolls, luck 50% on average (too few rolls "
                                       "to tell)";
        QTest::newRow("ten ordinary rolls")
            << rolls(10, 0.5)
            << "This session: 10 rolls, luck 50% on average (as low or lower in 50% of sessions)";
        // A mean 0.05 low, 0.548 of its spread of sqrt(1/120): 29%.
        QTest::newRow("ten a little low")
            << rolls(10, 0.45)
            << "This session: 10 rolls, luck 45% on average (as low or lower in 29% of sessions)";
        QTest::newRow("ten very low")
            << rolls(10, 0.25)
            << "This session: 10 rolls, luck 25% on average (as low or lower in <1% of sessions)";
        QTest::newRow("ten very high")
            << rolls(10, 0.75)
            << "This session: 10 rolls, luck 75% on average (as low or lower in >99% of sessions)";
        // Rolls that could not have come out otherwise.
        QTest::newRow("ten certain rolls")
            << rolls(10, 0.5, 0.0)
            << "This session: 10 rolls, luck 50% on average (as low or lower in >99% of sessions)";
    }
    void theSessionSentence() {
        QFETCH(std::vector<engine::RollLuck>, lucks);
        QFETCH(QString, sentence);
        QCOMPARE(log_window::sessionText(lucks), sentence);
    }

    // The detail's faces for rolls of scripted faces: a line a die in the
    // order of the totals, the exploded marked, long rolls cut at 200.
    void theFacesDetail_data() {
        QTest::addColumn<history::RollRecord>("roll");
        QTest::addColumn<QString>("detail");
        auto kept = [](engine::DieMode mode, std::vector<std::int16_t> totals,
                       std::vector<std::uint8_t> faces) {
            history::RollRecord r;
            r.request.mode = mode;
            r.result.totals = std::move(totals);
            r.result.faces = std::move(faces);
            r.facesKept = true;
            return r;
        };
        QTest::newRow("D6") << kept(engine::DieMode::D6, {14, 5, 1}, {6, 6, 2, 5, 1})
                            << "14 = 6 + 6 + 2 (exploded)\n5\n1";
        QTest::newRow("D8, a 7 explodes, an 8 counts 0")
            << kept(engine::DieMode::D8, {9, 7, 0}, {7, 2, 7, 8, 8})
            << "9 = 7 + 2 (exploded)\n7 = 7 + 8 (exploded)\n0 = 8";
        QTest::newRow("no dice") << kept(engine::DieMode::D6, {}, {}) << "No dice were rolled.";
        QTest::newRow("one die exploding five times")
            << kept(engine::DieMode::D6, {33}, {6, 6, 6, 6, 6, 3})
            << "33 = 6 + 6 + 6 + 6 + 6 + 3 (exploded)";
        history::RollRecord old;
        old.result.totals = {5};
        QTest::newRow("logged before faces were kept")
            << old
            << "The faces of this roll were not kept: it was logged before the log kept them.";
    }
    void theFacesDetail() {
        QFETCH(history::RollRecord, roll);
        QFETCH(QString, detail);
        QCOMPARE(log_window::facesDetail(roll), detail);
    }

    // 32,767 dice show their first 200 and say how many more; Copy Faces
    // copies every one, and the result text beside them stays as it was.
    void aHugeRollShowsTwoHundredDiceAndCopiesAll() {
        find<QLineEdit>(window.get(), "txtNumDice")->setText("32767");
        fakes->dice.push({6, 4});  // the first die: 6 then 4
        fakes->dice.pushRepeated(3, 32766);
        click(window.get(), "cmdRoll");
        auto* log = openLog();
        QVERIFY(log);
        selectRow(log, 0);
        const QStringList lines =
            find<QPlainTextEdit>(log, "txtRollFaces")->toPlainText().split('\n');
        QCOMPARE(lines.size(), 201);
        QCOMPARE(lines.front(), QString("10 = 6 + 4 (exploded)"));
        QCOMPARE(lines[200], QString("... and 32567 more dice: Copy Faces copies them all."));
        QVERIFY(find<QPlainTextEdit>(log, "txtRollResult")->toPlainText().startsWith("10 03 03"));

        click(log, "cmdCopyFaces");
        const QStringList copied = QApplication::clipboard()->text().split("\r\n");
        QCOMPARE(copied.size(), 32767);
        QCOMPARE(copied.front(), QString("10 = 6 + 4 (exploded)"));
        QCOMPARE(copied.back(), QString("3"));
    }

    // A roll from before faces were kept says so, and has none to copy.
    void aRollLoggedWithoutFacesSaysSo() {
        history::RollRecord old;
        old.request = {.diceCount = 1, .targetNumber = 4};
        old.result.totals = {5};
        old.result.highest = 5;
        QVERIFY(fakes->rollLog.append(old));
        auto* log = openLog();
        QVERIFY(log);
        selectRow(log, 0);
        QVERIFY(find<QPlainTextEdit>(log, "txtRollFaces")->toPlainText().contains("not kept"));
        QVERIFY(!find<QPushButton>(log, "cmdCopyFaces")->isEnabled());
    }

    // The main window's result box tells the faces of the highest totals
    // in its tooltip, at most 20 of them.
    void theResultBoxTooltipShowsTheHighestTotalsFaces() {
        rollWith("3", {6, 6, 2, 5, 1});
        QCOMPARE(find<QPlainTextEdit>(window.get(), "txtResult")->toolTip(),
                 QString("Faces of the totals:\n14 = 6 + 6 + 2 (exploded)\n5\n1"));
        find<QLineEdit>(window.get(), "txtNumDice")->setText("25");
        fakes->dice.pushRepeated(2, 25);
        click(window.get(), "cmdRoll");
        const QStringList lines =
            find<QPlainTextEdit>(window.get(), "txtResult")->toolTip().split('\n');
        QCOMPARE(lines.size(), 21);
        QCOMPARE(lines.front(), QString("Faces of the 20 highest totals:"));
    }

    // Ten rolls of one die against 4 that all fail: luck 25% each, with
    // variance 1/16, is a session as low in fewer than 1 of 100.
    void tenUnluckyRollsAreARareSession() {
        auto* log = openLog();
        QVERIFY(log);
        for (int roll = 0; roll < 10; ++roll) rollWith("1", {1});
        QCOMPARE(find<QLabel>(log, "lblSession")->text(),
                 QString("This session: 10 rolls, luck 25% on average (as low or lower in <1% "
                         "of sessions)"));
    }

    // With several rows selected, Export writes those alone, oldest first.
    void exportWritesOnlyTheSelectedRolls() {
        rollWith("2", {5, 1});
        rollWith("1", {3});
        rollWith("3", {4, 4, 4});
        auto* log = openLog();
        QVERIFY(log);
        QTableView* view = table(log);
        view->setFocus(Qt::OtherFocusReason);
        view->selectRow(0);  // the newest: 3 dice
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          view->visualRect(view->model()->index(2, 0)).center());  // the oldest
        const QString path = QString::fromStdString(fakes->folder.file("chosen.csv"));
        fakes->fileChooser.answer = path;
        click(log, "cmdExport");
        QCOMPARE(fakes->fileChooser.captions, QStringList{"Export 2 Selected Rolls"});
        const std::string csv = TempFolder::readFile(path.toStdString());
        QCOMPARE(std::count(csv.begin(), csv.end(), '\n'), 3);
        const auto oldest = csv.find(",window,,2,4,D6,0,0,6,1,5,0,");
        const auto newest = csv.find(",window,,3,4,D6,0,0,6,3,4,0,");
        QVERIFY(oldest != std::string::npos && newest != std::string::npos && oldest < newest);
        QCOMPARE(csv.find(",window,,1,4,D6,"), std::string::npos);
    }

    // Beside the main window on whichever side has room, narrowed to the
    // room where the screen is too narrow for its full width.
    void opensBesideTheMainWindow_data() {
        QTest::addColumn<Qt::Edge>("mainWindowAt");
        QTest::newRow("main window at the left edge") << Qt::LeftEdge;
        QTest::newRow("main window at the right edge") << Qt::RightEdge;
    }
    void opensBesideTheMainWindow() {
        QFETCH(Qt::Edge, mainWindowAt);
        moveMainWindowTo(mainWindowAt);
        auto* log = openLog();
        QVERIFY(log);
        QVERIFY2(standsBeside(log), qPrintable(QString("main window %1, roll log %2")
                                                   .arg(toString(window->frameGeometry()),
                                                        toString(log->frameGeometry()))));
        QVERIFY(log->width() >= log->minimumSizeHint().width());
        QCOMPARE(log->frameGeometry().left() < window->frameGeometry().left(),
                 mainWindowAt == Qt::RightEdge);
    }
};

QTEST_MAIN(LogWindowTest)
#include "log_window_test.moc"
