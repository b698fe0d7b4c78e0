// The saved pools in the window program: the Pools menu and its shortcuts
// driven from the real main window, and the Manage Pools dialog with its
// editor, through their widgets.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "history/pool_store.h"
#include "history/pools_file.h"
#include "main_window/main_window.h"
#include "pools_dialog/pool_editor.h"
#include "pools_dialog/pools_dialog.h"
#include "support/accessibility_check.h"
#include "support/faulty_files.h"
#include "support/main_window_fixture.h"
#include "support/widget_driver.h"
#include "support/window_services.h"

using namespace testing_support;

// Qt Test runs each private slot as a test, with init before it and cleanup after it, so tests
// share no window. The helpers above the slots reach the window through its menus, keys and object
// names, while the fakes supply dice, answers and file choices and record questions, warnings and
// beeps. Modal dialogs block their caller, so the steps to run inside one are queued before the
// call that opens it.
class PoolsTest : public QObject, private MainWindowFixture {
    Q_OBJECT

  private:
    // Finds the menu by position, second in the bar, which poolsMenuFollowsShortcuts pins down.
    QMenu* poolsMenu() {
        QList<QAction*> menus = window->menuBar()->actions();
        return menus.size() > 1 ? menus[1]->menu() : nullptr;
    }
    // The menu's items after its separator, as it shows them when opened:
    // "Soak [Ctrl+2]" for an item with that key.
    QStringList poolItems() {
        QStringList items;
        for (QAction* action : poolActions()) {
            const QString key = action->shortcut().toString();
            items << action->text() + (key.isEmpty() ? QString() : " [" + key + "]");
        }
        return items;
    }
    QList<QAction*> poolActions() {
        QMenu* menu = poolsMenu();
        // Sends the signal that opening the menu would send, so the items are brought up to date
        // without a popup. The actions must be read after it, or pools added since the last
        // opening would be missed.
        emit menu->aboutToShow();
        QList<QAction*> actions = menu->actions();
        const auto separator = std::find_if(actions.begin(), actions.end(),
                                            [](QAction* a) { return a->isSeparator(); });
        // Skips the separator itself. With no separator the start lies past the end, and mid
        // returns an empty list.
        return actions.mid(separator - actions.begin() + 1);
    }
    // Makes a separate store on the window's own database, so changes through it reach the window
    // as if saved from elsewhere.
    history::PoolStore store() { return history::PoolStore(fakes->logDatabase); }
    // add returns something that tests false on success. A failed check is recorded but returns
    // only from this helper, not from the test that called it.
    void addPool(history::Pool pool) { QVERIFY(!store().add(pool)); }
    void press(int key) {
        QTest::keyClick(window.get(), static_cast<Qt::Key>(key), Qt::ControlModifier);
    }
    // Runs `step` on the modal dialog that the next call opens.
    static void onNextModal(std::function<void(QWidget*)> step) {
        // The zero timer fires once an event loop runs, which is the loop of the dialog opened
        // next. The step is moved into the lambda because this function has returned by then.
        QTimer::singleShot(0, [step = std::move(step)] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            step(modal);
        });
    }
    // Opens Manage Pools, runs `steps` in it, and closes it with Esc.
    void inManagePools(const std::function<void(pools_dialog::PoolsDialog*)>& steps) {
        onNextModal([steps](QWidget* modal) {
            auto* dialog = qobject_cast<pools_dialog::PoolsDialog*>(modal);
            QVERIFY(dialog);
            // A failed check inside steps returns only from that lambda, so Esc is still sent and
            // the dialog does not keep the test blocked.
            steps(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        // Returns only after the dialog has closed, so callers can read what their steps stored as
        // soon as this is done.
        window->findChild<QAction*>("ManagePools")->trigger();
    }
    static QStringList listed(QWidget* dialog) {
        QStringList rows;
        auto* list = find<QListWidget>(dialog, "lstPools");
        for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
        return rows;
    }

  private slots:
    // Opens a window for each test; if that fails, Qt Test skips the test's body.
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void poolsMenuFollowsShortcuts() {
        QList<QAction*> menus = window->menuBar()->actions();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus[0]->text(), QString("Shortcuts"));
        QCOMPARE(menus[1]->text(), QString("&Pools"));
        QList<QAction*> items = poolsMenu()->actions();
        QCOMPARE(items[0]->text(), QString("&Save Pool..."));
        QCOMPARE(items[0]->shortcut().toString(), QString("Ctrl+S"));
        QCOMPARE(items[1]->text(), QString("&Manage Pools..."));
        QVERIFY(items[2]->isSeparator());
        // With no pools saved, nothing follows the separator.
        QCOMPARE(poolItems(), QStringList());
    }

    // Ctrl+S saves the pool as it would be rolled, under the name proposed.
    void saveProposesANameAndTheMenuRollsThePool() {
        find<QLineEdit>(window.get(), "txtNumDice")->setText("7");
        find<QLineEdit>(window.get(), "txtTargetNum")->setText("5");
        click(window.get(), "optD6mode_1");
        click(window.get(), "chkOpenTest");
        // A null answer accepts the proposed name, unlike the blank " " in
        // aNameTakenAlreadyIsRefusedAndNothingSaved, which is refused.
        fakes->messages.textAnswers = {QString()};  // the proposal
        press(Qt::Key_S);
        // The recorded question ends with the proposed text in brackets, so this checks the name
        // built from the dice, mode, target and open test.
        QCOMPARE(fakes->messages.questions.size(), 1);
        QVERIFY(fakes->messages.questions[0].endsWith("[7 D8 vs 5 open]"));
        fakes->messages.textAnswers = {"Soak"};
        press(Qt::Key_S);  // the same pool under a name of its own
        QCOMPARE(poolItems(), (QStringList{"7 D8 vs 5 open [Ctrl+1]", "Soak [Ctrl+2]"}));

        // Elsewhere now; choosing the pool sets everything and rolls once.
        click(window.get(), "optD6mode_0");
        click(window.get(), "chkOpenTest");
        find<QLineEdit>(window.get(), "txtNumDice")->setText("2");
        // One value for each of the pool's seven dice.
        fakes->dice.push({8, 8, 8, 8, 8, 8, 8});
        // Index 1 is "Soak", the second pool saved; the label in the log must be that name and not
        // the proposal for the same dice.
        poolActions()[1]->trigger();
        QCOMPARE(find<QLineEdit>(window.get(), "txtNumDice")->text(), QString("7"));
        QCOMPARE(find<QLineEdit>(window.get(), "txtTargetNum")->text(), QString("5"));
        QVERIFY(find<QRadioButton>(window.get(), "optD6mode_1")->isChecked());
        QVERIFY(find<QCheckBox>(window.get(), "chkOpenTest")->isChecked());
        // The open test disables the target box, yet the saved target 5 is still filled in.
        QVERIFY(!find<QLineEdit>(window.get(), "txtTargetNum")->isEnabled());
        QCOMPARE(fakes->beeper.beeps, 1);
        QCOMPARE(window->resultText(), QString(" H#:0"));
        // Asks for up to five entries and finds one, so setting the boxes from the pool did not
        // log rolls of its own.
        QCOMPARE(fakes->rollLog.latest(5).size(), 1u);
        QCOMPARE(fakes->rollLog.latest(1)[0].label, std::string("Soak"));
    }

    void ctrlDigitsRollTheFirstNinePools() {
        addPool({.name = "Firearms", .dice = 3, .target = 4});
        addPool({.name = "Dodge", .dice = 2, .target = 6});
        // Neither 5 nor 1 reaches Dodge's target 6, so the result shows a highest die of 5 and no
        // successes.
        fakes->dice.push({5, 1});
        press(Qt::Key_2);
        QCOMPARE(window->resultText(), QString("05 01 \r\n#D:2 TN:6 H#:5 S:0"));
        QCOMPARE(fakes->rollLog.latest(1)[0].label, std::string("Dodge"));
        press(Qt::Key_3);  // no third pool: nothing happens
        QCOMPARE(fakes->beeper.beeps, 1);
        // Eight more pools make ten. The ninth, at index 8, gets the last digit key and the tenth
        // gets none.
        for (int i = 3; i <= 10; ++i) addPool({.name = "Pool " + std::to_string(i), .dice = 1});
        const QStringList items = poolItems();
        QCOMPARE(items.size(), 10);
        QCOMPARE(items[8], QString("Pool 9 [Ctrl+9]"));
        QCOMPARE(items[9], QString("Pool 10"));
    }

    // A pool's item carries its key as the other items do, and the key
    // rolls it once, whether the menu was ever opened or not.
    void aPoolsItemCarriesItsKey() {
        addPool({.name = "Firearms", .dice = 1, .target = 4});
        addPool({.name = "Dodge & Weave", .dice = 2, .target = 6});
        const QList<QAction*> items = poolActions();
        QCOMPARE(items.size(), 2);
        // A single ampersand in a menu text marks a mnemonic, so the item doubles it to show one.
        // The tooltip and the log label keep the name as saved.
        QCOMPARE(items[1]->text(), QString("Dodge && Weave"));
        QCOMPARE(items[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_2));
        QCOMPARE(items[1]->toolTip(), QString("Dodge & Weave (2 D6 vs 6)"));
        fakes->dice.push({5, 1});
        press(Qt::Key_2);
        // One beep for one key press: the item's own shortcut does not add a second roll.
        QCOMPARE(fakes->beeper.beeps, 1);
        QCOMPARE(fakes->rollLog.latest(1).at(0).label, std::string("Dodge & Weave"));
        // Saved from elsewhere while the menu was shut: the key finds it.
        addPool({.name = "Soak", .dice = 1, .target = 4});
        fakes->dice.push({4});
        // The menu has not been refreshed since Soak was added, so the key has to look up the
        // third pool itself.
        press(Qt::Key_3);
        QCOMPARE(fakes->beeper.beeps, 2);
        QCOMPARE(fakes->rollLog.latest(1).at(0).label, std::string("Soak"));
    }

    void aNameTakenAlreadyIsRefusedAndNothingSaved() {
        addPool({.name = "Soak", .dice = 9, .target = 5});
        // Refused with a sentence, asked again with the name typed, then
        // cancelled: nothing is saved.
        fakes->messages.textAnswers = {"SOAK"};
        press(Qt::Key_S);
        QCOMPARE(fakes->messages.questions.size(), 2);
        // The second question offers the refused name, so what was typed is not lost.
        QVERIFY(fakes->messages.questions[1].endsWith("[SOAK]"));
        QCOMPARE(fakes->messages.warnings.size(), 1);
        QVERIFY(fakes->messages.warnings[0].contains("already exists"));
        fakes->messages.textAnswers = {" "};
        press(Qt::Key_S);
        // Warnings add up over both attempts, so this one is at index 1. value() gives an empty
        // string if it is absent, which fails the check instead of reading out of range.
        QVERIFY(fakes->messages.warnings.value(1).contains("needs a name"));
        QCOMPARE(store().list().size(), 1u);
    }

    void manageAddsEditsMovesAndDeletes() {
        addPool({.name = "Firearms", .dice = 7, .target = 4});
        addPool({.name = "Soak", .dice = 9, .target = 5});
        // The dialog's steps run in order on one list, and each relies on the selection and order
        // left by the one before.
        inManagePools([this](pools_dialog::PoolsDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Pools - Korvessan Dice Roller"));
            QCOMPARE(listed(dialog), (QStringList{"Firearms (7 D6 vs 4)", "Soak (9 D6 vs 5)"}));

            // Add: the editor's boxes keep the entry boxes' normal form.
            onNextModal([](QWidget* editor) {
                QTest::keyClicks(find<QLineEdit>(editor, "txtPoolName"), "Dodge");
                auto* dice = find<QLineEdit>(editor, "txtPoolDice");
                // Selecting everything first makes the typed digits replace the box's current text
                // instead of adding to it.
                dice->selectAll();
                // The box tidies the text as it is typed: the leading zero and the point go,
                // leaving 5.
                QTest::keyClicks(dice, "05.");
                QCOMPARE(dice->text(), QString("5"));
                QTest::mouseClick(find<QRadioButton>(editor, "optPoolD8"), Qt::LeftButton);
                // Return in the name box accepts the editor, and only then does the click that
                // opened it come back.
                QTest::keyClick(find<QLineEdit>(editor, "txtPoolName"), Qt::Key_Return);
            });
            click(dialog, "cmdAddPool");
            // A new pool goes to the end of the list. The target was left alone, so it shows the
            // editor's starting value of 4.
            QCOMPARE(listed(dialog).last(), QString("Dodge (5 D8 vs 4)"));

            // Move Up twice: first; and then it cannot go higher.
            click(dialog, "cmdMoveUp");
            click(dialog, "cmdMoveUp");
            QVERIFY(!find<QPushButton>(dialog, "cmdMoveUp")->isEnabled());
            QCOMPARE(listed(dialog).first(), QString("Dodge (5 D8 vs 4)"));

            // Edit it into a clash: refused, the editor stays, then cancelled.
            onNextModal([](QWidget* editor) {
                auto* name = find<QLineEdit>(editor, "txtPoolName");
                name->setText("soak");
                // Shown again after the refusal, with the name as typed.
                onNextModal([](QWidget* again) {
                    QCOMPARE(find<QLineEdit>(again, "txtPoolName")->text(), QString("soak"));
                    QTest::keyClick(again, Qt::Key_Escape);
                });
                QTest::keyClick(name, Qt::Key_Return);
            });
            // Counts from here, so that the check covers just the warning this edit causes.
            const int warned = fakes->messages.warnings.size();
            click(dialog, "cmdEditPool");
            QCOMPARE(fakes->messages.warnings.size(), warned + 1);
            QVERIFY(fakes->messages.warnings.last().contains("already exists"));
            // The cancelled edit must leave the old name in the list.
            QCOMPARE(listed(dialog).first(), QString("Dodge (5 D8 vs 4)"));

            // Delete asks; No keeps it, Yes deletes it.
            fakes->messages.answer = false;
            click(dialog, "cmdDeletePool");
            QCOMPARE(listed(dialog).size(), 3);
            fakes->messages.answer = true;
            click(dialog, "cmdDeletePool");
            QCOMPARE(listed(dialog), (QStringList{"Firearms (7 D6 vs 4)", "Soak (9 D6 vs 5)"}));
        });
        QVERIFY(!QApplication::activeModalWidget());
        // The keys follow the final order, so with Dodge gone the two others hold Ctrl+1 and
        // Ctrl+2 again.
        QCOMPARE(poolItems(), (QStringList{"Firearms [Ctrl+1]", "Soak [Ctrl+2]"}));
    }

    // The rule of the pools file and korvessan-roll: a name is one line of
    // text, without control characters, as typed or pasted.
    void aNameWithAControlCharacterIsRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("escape") << QString("a\x1b[2J")
                                << "A pool's name cannot hold a control character (U+001B).";
        // Built from a QChar, since a string literal would end at the NUL and leave the name
        // empty.
        QTest::newRow("nul") << QString(QChar(0)) + "a"
                             << "A pool's name cannot hold a control character (U+0000).";
        QTest::newRow("c1 control") << QString("a") + QChar(0x9B)
                                    << "A pool's name cannot hold a control character (U+009B).";
        QTest::newRow("line separator") << QString("a") + QChar(0x2028) + "b"
                                        << "A pool's name cannot hold a line break.";
        QTest::newRow("paragraph separator") << QString("a") + QChar(0x2029) + "b"
                                             << "A pool's name cannot hold a line break.";
    }
    void aNameWithAControlCharacterIsRefused() {
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        // The name and refusal are copied into the lambda; the editor's step in turn takes its own
        // copy of the name.
        inManagePools([this, name, refusal](pools_dialog::PoolsDialog* dialog) {
            onNextModal([name](QWidget* editor) {
                auto* box = find<QLineEdit>(editor, "txtPoolName");
                box->setText(name);
                // Shown again after the refusal; then cancelled.
                onNextModal([](QWidget* again) { QTest::keyClick(again, Qt::Key_Escape); });
                QTest::keyClick(box, Qt::Key_Return);
            });
            click(dialog, "cmdAddPool");
            QCOMPARE(fakes->messages.warnings.size(), 1);
            // The refusal must be the warning's last part, after a colon, so any text in front of
            // it is left open.
            QVERIFY2(fakes->messages.warnings[0].endsWith(": " + refusal),
                     qPrintable(fakes->messages.warnings[0]));
            QCOMPARE(listed(dialog), QStringList());
        });
        // Checks the database as well as the dialog's list, so a name that was hidden but saved
        // would be caught.
        QVERIFY(store().list().empty());
    }

    void importAndExportAPoolsFile() {
        addPool({.name = "Firearms", .dice = 7, .target = 4});
        const std::string good = fakes->folder.file("good.json");
        // "firearms" clashes with the saved "Firearms" when case is ignored, and neither pool
        // states a target, so both should list with the default of 4.
        fakes->folder.write("good.json", history::writePoolsFile({{.name = "firearms", .dice = 2},
                                                                  {.name = "Soak", .dice = 9}}));
        // Well-formed JSON whose only pool lacks "openTest", so the import is refused for its
        // content and not its syntax.
        fakes->folder.write("bad.json", R"({"format": "korvessan-pools", "version": 1, "pools": [)"
                                        R"({"name": "X", "dice": 1, "target": 4, "mode": "D6"}]})");
        inManagePools([this, good](pools_dialog::PoolsDialog* dialog) {
            fakes->fileChooser.answer = QString::fromStdString(fakes->folder.file("bad.json"));
            click(dialog, "cmdImportPools");
            QCOMPARE(fakes->messages.warnings.size(), 1);
            QVERIFY(fakes->messages.warnings[0].contains("Pool 1 has no \"openTest\""));
            // A refused file adds nothing; only the pool saved at the start is listed.
            QCOMPARE(listed(dialog).size(), 1);

            fakes->fileChooser.answer = QString::fromStdString(good);
            click(dialog, "cmdImportPools");
            // The clashing import is kept under a numbered name, "firearms (2)", and the saved
            // Firearms stays as it was.
            QCOMPARE(listed(dialog), (QStringList{"Firearms (7 D6 vs 4)",
                                                  "firearms (2) (2 D6 vs 4)", "Soak (9 D6 vs 4)"}));

            fakes->fileChooser.answer = QString::fromStdString(fakes->folder.file("out.json"));
            click(dialog, "cmdExportPools");
        });
        // Reads the export back with the program's own reader, so the test depends on the pools it
        // holds and not on its layout.
        const auto exported = history::readPoolsFile(fakes->folder.read("out.json"));
        QVERIFY(!exported.refusal);
        QCOMPARE(exported.pools.size(), 3u);
    }

    // An export is written as every whole file is, through the window's
    // file layer: one that stops half-way says why and leaves the old file.
    void anExportThatCannotBeFinishedLeavesTheOldFile() {
        // init has already opened a window with the ordinary file layer, so it is closed and
        // replaced by one whose writes fail.
        closeWindow();
        QVERIFY(openWindow(std::make_unique<FaultyFiles>(FaultyFiles::Step::Write)));
        addPool({.name = "Firearms", .dice = 7, .target = 4});
        // Puts known text at the export's path, so the last check can tell an untouched file from
        // a cut-off or missing one.
        fakes->folder.write("out.json", "the old file");
        inManagePools([this](pools_dialog::PoolsDialog* dialog) {
            fakes->fileChooser.answer = QString::fromStdString(fakes->folder.file("out.json"));
            click(dialog, "cmdExportPools");
            QCOMPARE(fakes->messages.warnings.size(), 1);
            QVERIFY2(fakes->messages.warnings[0].contains("No space left on device"),
                     qPrintable(fakes->messages.warnings[0]));
        });
        QCOMPARE(fakes->folder.read("out.json"), std::string("the old file"));
    }

    // A database that cannot be opened: the menu says why, rolls go on.
    void anUnusableDatabaseLeavesTheWindowWorking() {
        // A plain file in the folder's place keeps the database from being created under it.
        fakes->folder.write("data", "a file where the log's folder should be");
        const QStringList items = poolItems();
        // The reason takes the place of the pools, as a single item without a key.
        QCOMPARE(items.size(), 1);
        QVERIFY(items[0].startsWith("The roll log is paused: "));
        press(Qt::Key_1);
        // With no pools to read, Ctrl+1 must do nothing, not even roll the dice in the boxes.
        QCOMPARE(fakes->beeper.beeps, 0);
        fakes->dice.push({4});
        click(window.get(), "cmdRoll");
        // The untouched boxes give one die against 4, so the pushed 4 counts as one success.
        QCOMPARE(window->resultText(), QString("04 \r\n#D:1 TN:4 H#:4 S:1"));
    }

    void everyControlIsNamedAfterItsCaption() {
        addPool({.name = "Firearms", .dice = 7, .target = 4});
        QStringList dialogFaults;
        QStringList editorFaults;
        // Capturing by reference works because inManagePools returns only after the dialog has
        // closed, while both lists are still alive.
        inManagePools([&](pools_dialog::PoolsDialog* dialog) {
            dialogFaults = accessibilityFaults(dialog);
            // Found first, then closed: a failing check must not leave it open.
            onNextModal([&](QWidget* editor) {
                editorFaults = accessibilityFaults(editor);
                QTest::keyClick(editor, Qt::Key_Escape);
            });
            click(dialog, "cmdEditPool");
        });
        // Both lists are checked after the dialogs have closed, and the joined text names each
        // fault in the failure message.
        QVERIFY2(dialogFaults.isEmpty(), qPrintable(dialogFaults.join("\n")));
        QVERIFY2(editorFaults.isEmpty(), qPrintable(editorFaults.join("\n")));
    }

    // Manage Pools opens beside the main window, not over it.
    void manageOpensBesideTheMainWindow() {
        // Placing the window at the left edge leaves the room on its right for the dialog.
        moveMainWindowTo(Qt::LeftEdge);
        // Starts as false, so the test also fails if the dialog never opens and the step never
        // runs.
        bool beside = false;
        inManagePools(
            [this, &beside](pools_dialog::PoolsDialog* dialog) { beside = standsBeside(dialog); });
        QVERIFY(beside);
    }
};

// Supplies main with the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PoolsTest)
#include "pools_test.moc"
