// The odds window driven from the real main window: opened with Ctrl+O,
// following the boxes, the shortcut buttons, the die mode, Open Test and a
// save in the About and Options dialog.
#include "odds_window/odds_window.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <memory>

#include "about_dialog/about_dialog.h"
#include "main_window/main_window.h"
#include "odds_window/odds_chart.h"
#include "odds_window/plan_model.h"
#include "support/accessibility_check.h"
#include "support/main_window_fixture.h"
#include "support/widget_driver.h"
#include "support/window_services.h"

using namespace testing_support;

class OddsWindowTest : public QObject, private MainWindowFixture {
    Q_OBJECT

  private:
    odds_window::OddsWindow* openOdds() {
        return openWithShortcut<odds_window::OddsWindow>(Qt::Key_O, "frmOdds");
    }
    QString cell(odds_window::OddsWindow* odds, int row, int column) {
        QAbstractItemModel* model = find<QTableView>(odds, "tblOdds")->model();
        return model->data(model->index(row, column)).toString();
    }
    QString header(odds_window::OddsWindow* odds, int column = 0) {
        QAbstractItemModel* model = find<QTableView>(odds, "tblOdds")->model();
        return model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    // Shows the Plan tab as a user would, with Ctrl+Tab.
    static bool showPlan(odds_window::OddsWindow* odds) {
        auto* tabs = find<QTabWidget>(odds, "tabOdds");
        tabs->setFocus();
        QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier);
        return tabs->currentWidget()->objectName() == "tabPlan";
    }
    static QModelIndex planCell(odds_window::OddsWindow* odds, int dice, int target) {
        QAbstractItemModel* model = find<QTableView>(odds, "tblPlan")->model();
        return model->index(dice - 1, target - 2);
    }
    QString summary(odds_window::OddsWindow* odds) {
        return find<QLabel>(odds, "lblSummary")->text();
    }
    // How many rows the odds of `dice` dice against 4 have.
    static std::size_t computedRows(int dice, startup::Settings settings) {
        return odds_window::computeOddsView({.diceText = QString::number(dice), .targetText = "4"},
                                            settings)
            .rows.size();
    }
    void typeInto(const char* box, const QString& text) {
        auto* edit = find<QLineEdit>(window.get(), box);
        edit->setFocus(Qt::TabFocusReason);  // selects the text, as Tab does
        QTest::keyClicks(edit, text);
    }

  private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void opensOneWindowThatLeavesTheMainWindowUsable() {
        QVERIFY(!window->findChild<odds_window::OddsWindow*>());  // made when first opened
        auto* odds = openOdds();
        QVERIFY(odds);
        QCOMPARE(odds->windowTitle(), QString("Odds - Korvessan Dice Roller"));
        QVERIFY(!odds->isModal());
        QVERIFY(odds->isWindow());
        QVERIFY(standsBeside(odds));

        fakes->dice.push({5});
        click(window.get(), "cmdRoll");
        QCOMPARE(fakes->beeper.beeps, 1);
        QCOMPARE(window->resultText(), QString("05 \r\n#D:1 TN:4 H#:5 S:1"));

        QCOMPARE(openOdds(), odds);
        QCOMPARE(window->findChildren<odds_window::OddsWindow*>().size(), 1);
    }

    void followsTheMainWindowLive() {
        auto* odds = openOdds();
        QVERIFY(odds);
        QCOMPARE(summary(odds), QString("At least one success: 50.00%\nExpected successes: "
                                        "0.50\nChance of Rule of One!: 16.67%"));

        typeInto("txtNumDice", "2");
        QCOMPARE(cell(odds, 1, 0), QString("1"));
        QCOMPARE(cell(odds, 1, 1), QString("50.00%"));

        click(window.get(), "cmdTarNum_6");  // a six always rolls on: 1/6 per die
        QCOMPARE(cell(odds, 2, 1), QString("2.78%"));

        click(window.get(), "optD6mode_1");  // D8: a 6, or a 7 rolling on: 1/4 per die
        QVERIFY(summary(odds).contains("Rule of Zero!: 1.56%"));
        QCOMPARE(cell(odds, 2, 1), QString("6.25%"));

        click(window.get(), "chkOpenTest");
        QCOMPARE(header(odds), QString("Highest total"));
        QCOMPARE(cell(odds, 0, 0), QString("0"));
        QCOMPARE(cell(odds, 0, 1), QString("1.56%"));  // both show 8, which counts 0
        click(window.get(), "chkOpenTest");
        QCOMPARE(header(odds), QString("Successes"));

        // A save in the About and Options dialog changes the odds at once:
        // bonus successes with 1 point each.
        QTimer::singleShot(0, [] {
            auto* dialog =
                qobject_cast<about_dialog::AboutDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QTest::mouseClick(dialog->findChild<QCheckBox*>("chkOverSuccess"), Qt::LeftButton);
            dialog->findChild<QLineEdit*>("txtOverNum")->setText("1");
            QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        });
        window->findChild<QAction*>("About")->trigger();
        QVERIFY(fakes->settings.current().allowSuccess);
        // One D8 against 6: 7 gives 1 + 1 bonus; 2 successes need 7 or more.
        QCOMPARE(cell(odds, 2, 0), QString("2"));
        QCOMPARE(fakes->dice.drawn(), 0u);  // the odds never draw a die
    }

    void inputRollWouldRefuseShowsRollsSentence() {
        auto* odds = openOdds();
        QVERIFY(odds);
        paste(find<QLineEdit>(window.get(), "txtNumDice"), "-3");
        QCOMPARE(find<QStackedWidget>(odds, "stkOdds")->currentIndex(), 1);
        QVERIFY(find<QLabel>(odds, "lblRefused")->isVisible());
        QVERIFY(find<QLabel>(odds, "lblRefused")->text().contains("cannot be negative"));
        QVERIFY(!find<QPushButton>(odds, "cmdCopyTable")->isEnabled());
        paste(find<QLineEdit>(window.get(), "txtNumDice"), "3");
        QVERIFY(find<QTableView>(odds, "tblOdds")->isVisible());
    }

    void copiesTheTableAndSavesTheChart() {
        auto* odds = openOdds();
        QVERIFY(odds);
        click(odds, "cmdCopyTable");
        QCOMPARE(QApplication::clipboard()->text(),
                 QString("Successes\tExactly\tAt least\r\n0\t50.00%\t100.00%\r\n"
                         "1\t50.00%\t50.00%\r\n"));

        const QString path = QString::fromStdString(fakes->folder.file("odds chart.png"));
        fakes->fileChooser.answer = path;
        click(odds, "cmdSaveChart");
        QImage saved(path);
        QVERIFY(!saved.isNull());
        QCOMPARE(saved.size(), find<odds_window::OddsChart>(odds, "chartOdds")->grab().size());

        fakes->fileChooser.answer = QString::fromStdString(fakes->folder.file("no/such/dir.png"));
        click(odds, "cmdSaveChart");
        QCOMPARE(fakes->messages.warnings.size(), 1);
        QVERIFY(fakes->messages.warnings[0].contains("could not be saved"));
    }

    void escClosesItAndSoDoesClosingTheMainWindow() {
        auto* odds = openOdds();
        QVERIFY(odds);
        QTest::keyClick(odds, Qt::Key_Escape);
        QVERIFY(!odds->isVisible());

        // What changes while it is closed shows when it opens again.
        typeInto("txtNumDice", "2");
        QCOMPARE(fakes->settings.save(true, "1"), std::nullopt);  // bonus successes, 1 point each
        QCOMPARE(openOdds(), odds);
        QVERIFY(odds->isVisible());
        // Two dice against 4, each 4 or more: 1 + (total - 4) successes.
        QVERIFY(summary(odds).contains("Expected successes"));
        QCOMPARE(odds->view().rows.size(), computedRows(2, {.allowSuccess = true, .overNum = 1}));
        window->close();
        QVERIFY(!odds->isVisible());
    }

    void everyControlIsNamedAfterItsCaption() {
        auto* odds = openOdds();
        QVERIFY(odds);
        VERIFY_ACCESSIBLE_NAMES(odds);
        QAbstractItemModel* model = find<QTableView>(odds, "tblOdds")->model();
        QCOMPARE(model->data(model->index(0, 1), Qt::AccessibleTextRole).toString(),
                 QString("50.00%"));
        click(odds, "cmdPin");
        VERIFY_ACCESSIBLE_NAMES(odds);  // Unpin, named anew
        QCOMPARE(accessibleDescription(find<QWidget>(odds, "cmdPin")),
                 QString("Unpin the pinned pool, 1 D6 vs 4"));

        // The Plan tab: every control named, every cell readable as text.
        QVERIFY(showPlan(odds));
        QTRY_VERIFY(!find<QLabel>(odds, "lblFewest")->text().startsWith("Working"));
        VERIFY_ACCESSIBLE_NAMES(odds);
        QTRY_COMPARE(planCell(odds, 7, 4).data(Qt::AccessibleTextRole).toString(),
                     QString("7 dice against 4: 99.22%"));
        QCOMPARE(planCell(odds, 1, 2).data(Qt::AccessibleTextRole).toString(),
                 QString("1 die against 2: 83.33%"));
    }

    // The summary and the plan's answer are what a screen reader reads:
    // their names are their texts (so Qt tells assistive tools of each new
    // one), and what the lines are for are their descriptions.
    void theSummaryAndThePlansAnswerAreWhatAScreenReaderReads() {
        auto* odds = openOdds();
        QVERIFY(odds);
        typeInto("txtNumDice", "2");
        const QString twoDice =
            "At least one success: 75.00%\nExpected successes: 1.00\n"
            "Chance of Rule of One!: 2.78%";
        auto* summaryLabel = find<QLabel>(odds, "lblSummary");
        QCOMPARE(summary(odds), twoDice);
        QCOMPARE(accessibleName(summaryLabel), twoDice);
        QCOMPARE(accessibleDescription(summaryLabel), QString("Summary of the odds"));

        paste(find<QLineEdit>(window.get(), "txtNumDice"), "-3");
        auto* refused = find<QLabel>(odds, "lblRefused");
        QVERIFY(refused->text().contains("cannot be negative"));
        QCOMPARE(accessibleName(refused), refused->text());

        paste(find<QLineEdit>(window.get(), "txtNumDice"), "2");
        QVERIFY(showPlan(odds));
        auto* fewest = find<QLabel>(odds, "lblFewest");
        const QString answer = "4 dice give 93.75% for at least 1 success against 4.";
        QTRY_COMPARE(fewest->text(), answer);
        QCOMPARE(accessibleName(fewest), answer);
        QCOMPARE(accessibleDescription(fewest), QString("The fewest dice for the goal"));
    }

    // Pin keeps the pool of the moment: its columns and series stay while
    // the live pool follows the boxes, until Unpin.
    void pinKeepsAPoolBesideTheLiveOne() {
        auto* odds = openOdds();
        QVERIFY(odds);
        typeInto("txtNumDice", "7");
        click(window.get(), "cmdTarNum_5");
        auto* pin = find<QPushButton>(odds, "cmdPin");
        QCOMPARE(pin->text(), QString("P&in"));
        click(odds, "cmdPin");
        QCOMPARE(pin->text(), QString("Unp&in"));
        QCOMPARE(odds->pinned()->pool, QString("7 D6 vs 5"));
        QCOMPARE(find<QTableView>(odds, "tblOdds")->model()->columnCount(), 5);
        QCOMPARE(header(odds, 3), QString("Exactly\n(7 D6 vs 5)"));
        QCOMPARE(find<QTableView>(odds, "tblOdds")
                     ->model()
                     ->headerData(4, Qt::Horizontal, Qt::AccessibleTextRole)
                     .toString(),
                 QString("At least (7 D6 vs 5)"));

        paste(find<QLineEdit>(window.get(), "txtNumDice"), "9");
        click(window.get(), "cmdTarNum_6");
        QCOMPARE(odds->view().pool, QString("9 D6 vs 6"));
        QCOMPARE(odds->pinned()->pool, QString("7 D6 vs 5"));
        // 7 dice against 5, a third each: none succeed with (2/3)^7.
        QCOMPARE(cell(odds, 0, 3), QString("5.85%"));
        click(odds, "cmdCopyTable");
        QVERIFY(QApplication::clipboard()->text().startsWith(
            "Successes\tExactly\tAt least\tExactly (7 D6 vs 5)\tAt least (7 D6 vs 5)\r\n"));

        // A refused input leaves the pinned pool as it is, and Unpin works.
        paste(find<QLineEdit>(window.get(), "txtNumDice"), "-3");
        QVERIFY(pin->isEnabled());
        click(odds, "cmdPin");
        QVERIFY(!odds->pinned());
        QVERIFY(!pin->isEnabled());  // nothing to pin while Roll would refuse
        paste(find<QLineEdit>(window.get(), "txtNumDice"), "9");
        QVERIFY(pin->isEnabled());
        QCOMPARE(find<QTableView>(odds, "tblOdds")->model()->columnCount(), 3);
    }

    // The counts run over a value axis: with 20 dice the chances of 0 to 4
    // successes are negligible, and the axis starts near the rest, saying
    // the chance of none in the summary.
    void theChartsAxisIsTheCountsShown() {
        auto* odds = openOdds();
        QVERIFY(odds);
        typeInto("txtNumDice", "20");
        const odds_window::CountRange live = odds_window::countRange(odds->view(), std::nullopt);
        QCOMPARE(live.first, odds->view().rows.front().k);
        QVERIFY(live.first > 0);
        QVERIFY(summary(odds).contains("Chance of no success: <0.01%"));
        click(odds, "cmdPin");
        paste(find<QLineEdit>(window.get(), "txtNumDice"), "2");
        // Both pools on one axis: from 2 dice's 0 to 20 dice's last.
        const odds_window::CountRange both = odds_window::countRange(odds->view(), odds->pinned());
        QCOMPARE(both.first, 0);
        QCOMPARE(both.last, odds->pinned()->rows.back().k);
        QVERIFY(!summary(odds).contains("no success"));
    }

    // The bars have a scale of their own: with 330 dice against 4 the
    // tallest "exactly" is 4.4 %, and its bar still stands over most of the
    // chart's height, where on the line's 0 to 100 % it would be a dash.
    void theBarsHaveAScaleOfTheirOwn() {
        auto* odds = openOdds();
        QVERIFY(odds);
        typeInto("txtNumDice", "330");
        QCOMPARE(odds_window::barScaleTop(odds->view(), std::nullopt), 5.0);
        paste(find<QLineEdit>(window.get(), "txtNumDice"), "1");
        QCOMPARE(odds_window::barScaleTop(odds->view(), std::nullopt), 50.0);  // 50 % each
        paste(find<QLineEdit>(window.get(), "txtNumDice"), "330");
        auto* chart = find<QWidget>(odds, "chartOdds");
        const QImage image = chart->grab().toImage();
        const QColor bar(0x20, 0x9f, 0xdf);
        int highest = image.height(), lowest = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == bar) {
                    highest = std::min(highest, y);
                    lowest = std::max(lowest, y);
                }
            }
        }
        QVERIFY2(
            lowest - highest > image.height() / 2,
            qPrintable(
                QString("bars from %1 to %2 of %3").arg(highest).arg(lowest).arg(image.height())));
    }

    // The Plan tab answers the goal for the main window's pool and hands
    // the pool it finds back to the main window.
    void planFindsTheFewestDiceAndSetsThePool() {
        auto* odds = openOdds();
        QVERIFY(odds);
        QVERIFY(showPlan(odds));
        auto* atLeast = find<QSpinBox>(odds, "spnAtLeast");
        atLeast->setFocus(Qt::TabFocusReason);
        QTest::keyClick(atLeast, Qt::Key_Up);  // 1 -> 2
        QTRY_COMPARE(find<QLabel>(odds, "lblFewest")->text(),
                     QString("7 dice give 93.75% for at least 2 successes against 4."));
        QTRY_COMPARE(planCell(odds, 6, 4).data().toString(), QString("89.06%"));
        // The main window's own pool is outlined.
        QVERIFY(planCell(odds, 1, 4).data(odds_window::kCurrentPoolRole).toBool());

        // From the spin boxes on, the keyboard reaches Use and the table.
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focusedName(), QString("spnChance"));
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focusedName(), QString("cmdUseDice"));
        QTest::keyClick(focused(), Qt::Key_Space);
        QCOMPARE(find<QLineEdit>(window.get(), "txtNumDice")->text(), QString("7"));
        QVERIFY(planCell(odds, 7, 4).data(odds_window::kCurrentPoolRole).toBool());
        // Use again once the plan for 7 dice is worked out.
        QTRY_VERIFY(find<QPushButton>(odds, "cmdUseDice")->isEnabled());

        // Enter on a cell sets dice and target: 9 dice against 6.
        auto* table = find<QTableView>(odds, "tblPlan");
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), static_cast<QWidget*>(table));
        table->setCurrentIndex(planCell(odds, 9, 6));
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(find<QLineEdit>(window.get(), "txtNumDice")->text(), QString("9"));
        QCOMPARE(find<QLineEdit>(window.get(), "txtTargetNum")->text(), QString("6"));

        // A click does the same.
        const QModelIndex cell = planCell(odds, 3, 5);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        QCOMPARE(find<QLineEdit>(window.get(), "txtNumDice")->text(), QString("3"));
        QCOMPARE(find<QLineEdit>(window.get(), "txtTargetNum")->text(), QString("5"));
        QCOMPARE(odds->view().pool, QString("3 D6 vs 5"));  // the Chances tab followed

        // No pool reaches the goal: Use has nothing to use.
        find<QSpinBox>(odds, "spnAtLeast")->setValue(500);
        paste(find<QLineEdit>(window.get(), "txtTargetNum"), "30");
        QTRY_VERIFY(
            find<QLabel>(odds, "lblFewest")->text().startsWith("No pool up to 32,767 dice"));
        QVERIFY(!find<QPushButton>(odds, "cmdUseDice")->isEnabled());
    }

    // With 32,767 dice, bonus successes and 1 point each, every pool of the
    // table could take a whole computation of the odds: the tab works out
    // only the rows in view, away from the window, and the rest as they
    // come into view.
    void planWorksOutOnlyTheRowsInView() {
        QCOMPARE(fakes->settings.save(true, "1"), std::nullopt);  // bonus successes, 1 point each
        auto* odds = openOdds();
        QVERIFY(odds);
        QVERIFY(showPlan(odds));
        typeInto("txtNumDice", "32767");
        click(window.get(), "cmdTarNum_6");
        auto* table = find<QTableView>(odds, "tblPlan");
        auto* model = table->model();
        QCOMPARE(model->rowCount(), 32767);
        QTRY_VERIFY(!find<QLabel>(odds, "lblFewest")->text().startsWith("Working"));
        QTRY_VERIFY(!planCell(odds, 1, 6).data().toString().startsWith(QChar(0x2026)));
        // Scrolled to the main window's pool at the bottom: those rows come.
        table->scrollToBottom();
        QTRY_VERIFY(!planCell(odds, 32767, 6).data().toString().startsWith(QChar(0x2026)));
        QCOMPARE(planCell(odds, 32767, 6).data(odds_window::kCurrentPoolRole).toBool(), true);
        // Rows never in view were never worked out.
        QCOMPARE(planCell(odds, 16000, 6).data().toString(), QString(QChar(0x2026)));
        QVERIFY(planCell(odds, 16000, 6)
                    .data(Qt::AccessibleTextRole)
                    .toString()
                    .endsWith(": being worked out"));
    }

    // The Plan tab stays the current one when the window is closed and
    // opened again, and shows what changed meanwhile.
    void theCurrentTabIsKept() {
        auto* odds = openOdds();
        QVERIFY(odds);
        QVERIFY(showPlan(odds));
        QTest::keyClick(odds, Qt::Key_Escape);
        QVERIFY(!odds->isVisible());
        typeInto("txtNumDice", "40");
        QCOMPARE(openOdds(), odds);
        QCOMPARE(find<QTabWidget>(odds, "tabOdds")->currentWidget()->objectName(),
                 QString("tabPlan"));
        // Rows up to the current count plus 10.
        QCOMPARE(find<QTableView>(odds, "tblPlan")->model()->rowCount(), 50);
    }
};

QTEST_MAIN(OddsWindowTest)
#include "odds_window_test.moc"
