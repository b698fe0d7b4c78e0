// The odds window driven from the real main window: opened with Ctrl+O,
// following the boxes, the shortcut buttons, the die mode, Open Test and a
// save in the About and Options dialog.
#include "odds_window/odds_window.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <memory>

#include "about_dialog/about_dialog.h"
#include "main_window/main_window.h"
#include "odds_window/odds_chart.h"
#include "support/main_window_fixture.h"
#include "support/widget_driver.h"
#include "support/window_services.h"

using namespace testing_support;

class OddsWindowTest : public QObject, private MainWindowFixture {
    Q_OBJECT

  private:
    odds_window::OddsWindow* openOdds() {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) return nullptr;
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
        auto* odds = window->findChild<odds_window::OddsWindow*>("frmOdds");
        if (odds && !QTest::qWaitForWindowExposed(odds)) return nullptr;
        return odds;
    }
    QString cell(odds_window::OddsWindow* odds, int row, int column) {
        QAbstractItemModel* model = find<QTableView>(odds, "tblOdds")->model();
        return model->data(model->index(row, column)).toString();
    }
    QString header(odds_window::OddsWindow* odds) {
        QAbstractItemModel* model = find<QTableView>(odds, "tblOdds")->model();
        return model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString();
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
        QVERIFY(!odds->geometry().intersects(window->geometry()));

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
                                        "0.50\nRule of One!: 16.67%"));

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

    void everyControlHasAnAccessibleName() {
        auto* odds = openOdds();
        QVERIFY(odds);
        for (QWidget* w : odds->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QPushButton*>(w) || qobject_cast<QTableView*>(w) ||
                                 qobject_cast<odds_window::OddsChart*>(w) ||
                                 qobject_cast<QLabel*>(w);
            if (control) {
                QVERIFY2(
                    !w->accessibleName().isEmpty() || !w->property("text").toString().isEmpty(),
                    qPrintable(w->objectName()));
            }
        }
        QAbstractItemModel* model = find<QTableView>(odds, "tblOdds")->model();
        QCOMPARE(model->data(model->index(0, 1), Qt::AccessibleTextRole).toString(),
                 QString("50.00%"));
    }
};

QTEST_MAIN(OddsWindowTest)
#include "odds_window_test.moc"
