// The About and Options dialog driven through real widgets, with the
// settings file in a folder of the test's own and fake launcher seams.
#include "about_dialog/about_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "main_window/main_window.h"
#include "support/accessibility_check.h"
#include "support/faulty_files.h"
#include "support/widget_driver.h"
#include "support/window_services.h"

using namespace testing_support;

// Qt Test calls init() before and cleanup() after each slot and each data row, so every case
// starts with new fakes and no dialog. The dialog is built only when open() is first called, which
// leaves a test room to save settings or swap the fakes beforehand; fakes swapped after that would
// not be the ones the dialog was built with.
class AboutDialogTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<FakeWindowServices> fakes;
    std::unique_ptr<about_dialog::AboutDialog> dialog;

    template <class T = QWidget>
    T* child(const char* name) {
        // The lookup goes by object name within the dialog, so it works only after open(). The
        // type parameter picks the widget class, with plain QWidget enough for geometry, focus and
        // clicks.
        return find<T>(dialog.get(), QString::fromLatin1(name));
    }
    QLineEdit* overNumBox() { return child<QLineEdit>("txtOverNum"); }
    // The settings the dialog opens with, saved as the dialog would.
    void useSettings(bool allowSuccess, const char* overNum) {
        // std::nullopt is the result of a save without error. A failing QCOMPARE returns from this
        // helper only, so the test that called it still runs on, already marked as failed.
        QCOMPARE(fakes->settings.save(allowSuccess, overNum), std::nullopt);
    }
    void open() {
        // Built once and then reused: a second call shows the same object again, which is how
        // closeBoxLeavesNoTrace checks that the settings are loaded on each showing and not just
        // on construction.
        if (!dialog) dialog = std::make_unique<about_dialog::AboutDialog>(fakes->services());
        dialog->show();
        // Keys and focus checks need an active window, so waiting here spares each test from
        // racing the window system.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    }
    QString savedFile() { return QString::fromStdString(fakes->folder.read("velk.ini")); }
    startup::Settings current() { return fakes->settings.current(); }

  private slots:
    void init() {
        fakes = std::make_unique<FakeWindowServices>();
        // Number text depends on the default locale, so the tests start from the C locale whatever
        // the machine uses.
        QLocale::setDefault(QLocale::c());
    }
    void cleanup() {
        // The dialog was built from the services of the fakes, so it has to go before them.
        dialog.reset();
        fakes.reset();
        // The default locale is global to the process; a row that set de_DE would otherwise leak
        // into the tests after it.
        QLocale::setDefault(QLocale::c());
    }

    // clang-format off
    void controlsHaveTheirPlacesAndSizes_data() {
        QTest::addColumn<QString>("name");
        // Positions are kept in units of 15 to the pixel and divided in the test. cmdOK at 4260,
        // 2520 with size 1260 by 345 must come out at 284, 168 with size 84 by 23. The values here
        // all divide by 15 without remainder, so integer division loses nothing; a new row should
        // keep to that.
        QTest::addColumn<QRect>("units");
        auto row = [](const char* name, int l, int t, int w, int h) {
            QTest::newRow(name) << name << QRect(l, t, w, h);
        };
        row("picIcon", 240, 240, 540, 540);
        row("lblTitle", 1050, 240, 3885, 480);
        row("lblVersion", 1050, 780, 3885, 225);
        row("lblDescription", 210, 1125, 5325, 570);
        row("txtOverNum", 120, 2040, 495, 285);
        row("chkOverSuccess", 720, 2040, 2775, 375);
        row("cmdOK", 4260, 2520, 1260, 345);
        row("lblDisclaimer", 255, 2625, 3870, 825);
        row("cmdSysInfo", 4260, 3075, 1245, 345);
    }
    // clang-format on
    void controlsHaveTheirPlacesAndSizes() {
        QFETCH(QString, name);
        QFETCH(QRect, units);
        open();
        QCOMPARE(child(name.toLatin1())->geometry(),
                 QRect(units.x() / 15, units.y() / 15, units.width() / 15, units.height() / 15));
    }

    // "Allow Success Over XX TN" is reached by its caption; what it means
    // is its description.
    void everyControlIsNamedAfterItsCaption() {
        open();
        VERIFY_ACCESSIBLE_NAMES(dialog.get());
        QVERIFY(!accessibleDescription(child("chkOverSuccess")).isEmpty());
    }

    void windowAndLoadRoutine() {
        open();
        QCOMPARE(dialog->size(), QSize(382, 237));
        QCOMPARE(dialog->geometry().topLeft(), QPoint(156, 129));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QVERIFY(dialog->isModal());
        QVERIFY(!dialog->parentWidget());
        const Qt::WindowFlags flags = dialog->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(dialog->windowTitle(), QString("About Korvessan Dice Roller"));
        QCOMPARE(child<QLabel>("lblTitle")->text(), QString("Korvessan Dice Roller"));
        QCOMPARE(child<QLabel>("lblVersion")->text(), QString("Version 2.0.3"));
        QVERIFY(!child<QLabel>("lblDescription")->text().isEmpty());
        QCOMPARE(child<QLabel>("lblDisclaimer")->text(), QString());
        QCOMPARE(child<QLabel>("picIcon")->pixmap().size(), QSize(32, 32));
        QCOMPARE(child<QCheckBox>("chkOverSuccess")->text(), QString("Allow Success Over XX TN"));
        QCOMPARE(child<QPushButton>("cmdSysInfo")->text(), QString("&System Info..."));
        // Two plain widgets make one etched line: a grey row at y 163 and, directly below it, a
        // white one two pixels high from y 164.
        QCOMPARE(child("Line1_1")->geometry(), QRect(6, 163, 371, 1));
        QCOMPARE(child("Line1_0")->geometry(), QRect(7, 164, 370, 2));
        QCOMPARE(child("Line1_1")->palette().color(QPalette::Window), QColor(128, 128, 128));
        QCOMPARE(child("Line1_0")->palette().color(QPalette::Window), QColor(255, 255, 255));

        QCOMPARE(QApplication::focusWidget()->objectName(), QString("cmdOK"));
        QStringList order;
        // Four Tab presses from cmdOK pass the other three controls and come back to cmdOK, which
        // proves both the order and that the ring is closed. A new focusable control needs a
        // higher count and a place in the list.
        for (int i = 0; i < 4; ++i) {
            pressKey(Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"cmdSysInfo", "chkOverSuccess", "txtOverNum", "cmdOK"}));
    }

    // clang-format off
    void loadShowsTheSettings_data() {
        QTest::addColumn<bool>("allow");
        QTest::addColumn<int>("overNum");
        QTest::addColumn<QString>("shown");
        QTest::newRow("off and 6") << false << 6 << "6";
        QTest::newRow("on and 6") << true << 6 << "6";
        // Only zero is replaced on loading; the negative row below shows that other values outside
        // the usual range are displayed as stored.
        QTest::newRow("0 shows as 6") << false << 0 << "6";
        QTest::newRow("negative stays") << true << -3 << "-3";
        QTest::newRow("largest") << false << 32767 << "32767";
    }
    // clang-format on
    void loadShowsTheSettings() {
        QFETCH(bool, allow);
        QFETCH(int, overNum);
        QFETCH(QString, shown);
        // The number goes through the same save as the dialog's own text, so the row must hold
        // something that save accepts; 32767 is the largest used here.
        useSettings(allow, qPrintable(QString::number(overNum)));
        open();
        QCOMPARE(child<QCheckBox>("chkOverSuccess")->isChecked(), allow);
        QCOMPARE(overNumBox()->text(), shown);
    }

    // clang-format off
    void overNumBoxNeverReadsZero_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("delete all") << "delete" << "" << "C" << "6";
        // Each row starts with the whole text selected, so typing 0 leaves nothing but a zero, and
        // the box puts 6 in its place. The same happens to an empty box, a lone minus and text
        // without a number.
        QTest::newRow("type 0 over selection") << "type" << "0" << "C" << "6";
        QTest::newRow("lone minus") << "type" << "-" << "C" << "6";
        // Typing and pasting differ: a typed point is dropped at once, while a pasted 2.5 keeps
        // its fraction where the locale's decimal sign is a point. Under de_DE the point ends the
        // number and 2 remains.
        QTest::newRow("typed point vanishes") << "type" << "1." << "C" << "1";
        QTest::newRow("typed digits") << "type" << "12" << "C" << "12";
        QTest::newRow("paste 12abc") << "paste" << "12abc" << "C" << "12";
        QTest::newRow("paste abc") << "paste" << "abc" << "C" << "6";
        QTest::newRow("paste 2.5, period locale") << "paste" << "2.5" << "C" << "2.5";
        QTest::newRow("paste 2.5, comma locale") << "paste" << "2.5" << "de_DE" << "2";
        // 0.4 is not zero, so it stays. A check that first cut the value to a whole number would
        // wrongly turn it into 6.
        QTest::newRow("paste 0.4") << "paste" << "0.4" << "C" << "0.4";
    }
    // clang-format on
    void overNumBoxNeverReadsZero() {
        QFETCH(QString, edit);
        QFETCH(QString, input);
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        // The user's locale, as the program finds it when it starts.
        QLocale::setDefault(QLocale(locale));
        // init() has already made a set of fakes under the C locale. A new set, made before the
        // dialog opens, lets everything in the test start under the locale of the row.
        fakes = std::make_unique<FakeWindowServices>();
        open();
        QLineEdit* box = overNumBox();
        box->setFocus(Qt::OtherFocusReason);
        // Selecting everything first makes the edit replace the 6 shown by default instead of
        // adding to it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (edit == "delete") QTest::keyClick(box, Qt::Key_Backspace);
        if (edit == "type") QTest::keyClicks(box, input);
        if (edit == "paste") {
            // The paste goes through the real clipboard and Ctrl+V, since setText() on the box
            // would bypass the path a user's paste takes.
            QApplication::clipboard()->setText(input);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(box->text(), shown);
    }

    void normalTextKeepsCaretAndSelection() {
        open();
        QLineEdit* box = overNumBox();
        box->setFocus(Qt::OtherFocusReason);
        // The caret is set behind the default 6, so typing 2 gives 62. Selecting the first
        // character then leaves the caret after it, and Shift+Right must extend the selection to
        // both digits; a box that tampered with ordinary text or caret moves would fail one of
        // these steps.
        box->setCursorPosition(1);
        QTest::keyClicks(box, "2");
        QCOMPARE(box->text(), QString("62"));
        box->setSelection(0, 1);
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(box->selectedText(), QString("62"));
    }

    // clang-format off
    void okEnterAndEscSave_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("focus");
        // Enter must save from any of these three controls, not only from the button, and Esc
        // saves as well. Only the close box discards, as closeBoxLeavesNoTrace shows.
        QTest::newRow("click OK") << "click" << "cmdOK";
        QTest::newRow("Enter on OK") << "enter" << "cmdOK";
        QTest::newRow("Enter in the number box") << "enter" << "txtOverNum";
        QTest::newRow("Enter on the check box") << "enter" << "chkOverSuccess";
        QTest::newRow("Esc") << "esc" << "txtOverNum";
    }
    // clang-format on
    void okEnterAndEscSave() {
        QFETCH(QString, how);
        QFETCH(QString, focus);
        open();
        QTest::mouseClick(child("chkOverSuccess"), Qt::LeftButton);
        overNumBox()->setText("12");
        // Focus is set last, because the click on the check box may move it and the Enter rows
        // depend on where it is.
        child(focus.toLatin1())->setFocus(Qt::OtherFocusReason);
        if (how == "click") QTest::mouseClick(child("cmdOK"), Qt::LeftButton);
        if (how == "enter") pressKey(Qt::Key_Return);
        if (how == "esc") pressKey(Qt::Key_Escape);
        // Polled instead of checked once, as the dialog may hide only after further events have
        // run.
        QTRY_VERIFY(!dialog->isVisible());
        // The file is compared byte for byte: CRLF line ends, and a blank on both sides of the 1
        // but none around the 12.
        QCOMPARE(savedFile(), QString("[Settings]\r\nAllowSuccess= 1 \r\nOverNum=12\r\n"));
        QCOMPARE(current(), (startup::Settings{.allowSuccess = true, .overNum = 12}));
        // Enter in one of the fields must not have pressed cmdSysInfo, which would have started a
        // tool.
        QVERIFY(fakes->starter.started.isEmpty());
    }

    // The stored 0 is shown as 6 and OK writes what is shown, so opening and confirming changes
    // the setting from 0 to 6 without any edit.
    void zeroSettingSavesAsSix() {
        useSettings(false, "0");
        open();
        QTest::mouseClick(child("cmdOK"), Qt::LeftButton);
        QCOMPARE(savedFile(), QString("[Settings]\r\nAllowSuccess= 0 \r\nOverNum=6\r\n"));
        QCOMPARE(current().overNum, 6);
    }

    void closeBoxLeavesNoTrace() {
        open();
        QTest::mouseClick(child("chkOverSuccess"), Qt::LeftButton);
        overNumBox()->setText("12");
        dialog->close();
        QVERIFY(!dialog->isVisible());
        // Nothing was saved before opening, so the absence of the file proves that closing writes
        // nothing at all, not even the defaults.
        QVERIFY(!QFile::exists(QString::fromStdString(fakes->folder.file("velk.ini"))));
        QCOMPARE(current(), startup::Settings{});

        open();  // the same object again: loaded anew from the settings
        QVERIFY(!child<QCheckBox>("chkOverSuccess")->isChecked());
        QCOMPARE(overNumBox()->text(), QString("6"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("cmdOK"));
    }

    // clang-format off
    void failedSaveKeepsTheDialogOpen_data() {
        QTest::addColumn<bool>("failingFiles");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mentions");
        // One row fails in the file system and the other in the value, as 40000 is above 32767.
        // Both must end the same way: one warning, the dialog still open and the user's input
        // untouched.
        QTest::newRow("file cannot be written") << true << "12" << "Permission denied";
        QTest::newRow("number out of range") << false << "40000" << "32767";
    }
    // clang-format on
    void failedSaveKeepsTheDialogOpen() {
        QFETCH(bool, failingFiles);
        QFETCH(QString, text);
        QFETCH(QString, mentions);
        if (failingFiles)
            fakes = std::make_unique<FakeWindowServices>(
                std::make_unique<FaultyFiles>(FaultyFiles::Step::Create));
        // Written after the fakes may have been swapped, because the folder belongs to them. The
        // text goes in directly, without the settings code, so any attempt to rewrite the file
        // would show.
        fakes->folder.write("velk.ini", "old");
        open();
        QTest::mouseClick(child("chkOverSuccess"), Qt::LeftButton);
        overNumBox()->setText(text);
        QTest::mouseClick(child("cmdOK"), Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        QCOMPARE(overNumBox()->text(), text);
        QVERIFY(child<QCheckBox>("chkOverSuccess")->isChecked());
        QCOMPARE(fakes->messages.warnings.size(), 1);
        const QString warning = fakes->messages.warnings.value(0);
        QVERIFY2(warning.startsWith("Korvessan Dice Roller: "), qPrintable(warning));
        QVERIFY2(warning.contains(mentions), qPrintable(warning));
        // Neither the file nor the settings in memory may change on a failed save; updating one
        // before the other is known to succeed would break this.
        QCOMPARE(savedFile(), QString("old"));
        QCOMPARE(current(), startup::Settings{});
    }

    void systemInfoButtonRunsTheLauncher() {
        open();
        child("cmdSysInfo")->setFocus(Qt::TabFocusReason);
        pressKey(Qt::Key_Return);  // Enter on the focused System Info button starts the tool
        // No tool path has been given to the fake registry yet, so the launcher finds nothing and
        // reports it. The checks that follow show that Enter pressed this button and not OK, which
        // would have saved and closed.
        QCOMPARE(
            fakes->messages.messages,
            QStringList{"Korvessan Dice Roller: System Information Is Unavailable At This Time"});
        QVERIFY(dialog->isVisible());
        QVERIFY(!QFile::exists(QString::fromStdString(fakes->folder.file("velk.ini"))));

        // The launcher looks the tool up on every press, so a path set while the dialog is open
        // takes effect. Alt+S is the mnemonic of "&System Info...".
        fakes->registry.toolPath = "/opt/tools/msinfo32";
        QTest::keyClick(dialog.get(), Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(fakes->starter.started, QStringList{"/opt/tools/msinfo32"});
        // Still the one message from the first press: a successful start says nothing.
        QCOMPARE(fakes->messages.messages.size(), 1);
    }

    void aboutCommandOpensOneDialogAndTheNextRollUsesItsSettings() {
        main_window::MainWindow window(fakes->services());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QAction* about = window.findChild<QAction*>("About");
        QVERIFY(about);

        // A QPointer turns null when its widget is deleted, so the check after the first trigger
        // also proves that the main window keeps the dialog alive after closing it.
        QPointer<QWidget> firstDialog;
        // Queued before the trigger, because trigger() does not return while the dialog is up; the
        // timer fires inside the modal event loop and works the dialog from there. Without it the
        // test would hang.
        QTimer::singleShot(0, [&] {
            auto* shown =
                qobject_cast<about_dialog::AboutDialog*>(QApplication::activeModalWidget());
            QVERIFY(shown);
            firstDialog = shown;
            QTest::mouseClick(shown->findChild<QCheckBox*>("chkOverSuccess"), Qt::LeftButton);
            shown->findChild<QLineEdit*>("txtOverNum")->setText("3");
            QTest::keyClick(shown->findChild<QPushButton*>("cmdOK"), Qt::Key_Return);
        });
        about->trigger();  // returns when the modal dialog has closed
        QVERIFY(firstDialog);
        QCOMPARE(current(), (startup::Settings{.allowSuccess = true, .overNum = 3}));

        // 4 at target 4 is one success; 10 is one plus two bonus successes.
        window.findChild<QLineEdit*>("txtNumDice")->setText("2");
        // Two dice are rolled but three values are needed: the first die shows 4, the second shows
        // 6 and is rolled again for 4, making 10. That is 6 over the target, and 6 / 3 from the
        // new setting gives the two bonus successes, so the total is 1 + 1 + 2 = 4.
        fakes->dice.push({4, 6, 4});
        QTest::mouseClick(window.findChild<QPushButton*>("cmdRoll"), Qt::LeftButton);
        QCOMPARE(window.findChild<QLineEdit*>("txtSuccess")->text(), QString("4"));

        QTimer::singleShot(0, [&] {
            QWidget* shown = QApplication::activeModalWidget();
            // The second opening must show the very object of the first, with the saved 3 in it,
            // and not a new dialog.
            QCOMPARE(shown, firstDialog.data());
            QCOMPARE(shown->findChild<QLineEdit*>("txtOverNum")->text(), QString("3"));
            shown->close();
        });
        about->trigger();
    }
};

QTEST_MAIN(AboutDialogTest)
#include "about_dialog_test.moc"
