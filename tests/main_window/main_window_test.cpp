// The main window driven through real widgets: a fresh window per test,
// controls found by name, real key and mouse events.
#include "main_window/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <memory>

#include "engine/luck.h"
#include "history/roll_log.h"
#include "support/accessibility_check.h"
#include "support/main_window_fixture.h"
#include "support/widget_driver.h"
#include "support/window_services.h"

using namespace testing_support;

// Drives the real main window through its widgets and checks what a user would see, hear, copy or
// find logged. Qt Test runs each slot, once per data row where there is a matching _data slot,
// between init and cleanup, so no test sees the widgets of another. A typical test fills the entry
// boxes, queues die faces in the fake dice, clicks or types, then reads the widgets and the fakes
// for sound, messages, settings and log. The faces must be queued before the roll that uses them.
// The metatype declaration lets a whole roll request travel as a column of test data.
Q_DECLARE_METATYPE(engine::RollRequest)

namespace {

// Tells of every change of a widget's visibility, shown or hidden.
class VisibilityListener final : public QObject {
  public:
    // The function must not be empty, because the filter calls it without testing it. Whatever it
    // captures by reference must live as long as the listener stays installed.
    explicit VisibilityListener(std::function<void(bool)> told) : m_told(std::move(told)) {}

  protected:
    // The two ToParent events come when a widget itself is shown or hidden relative to its parent.
    // Passing the event on to the base class, which returns false, lets the watched widget still
    // receive it, so listening does not alter what is tested.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent) m_told(true);
        if (event->type() == QEvent::HideToParent) m_told(false);
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void(bool)> m_told;
};

}  // namespace

// QObject stands first among the bases because moc requires it. The fixture is a private base that
// supplies the window, the fakes and the input helpers, so its members are used here without a
// qualifier.
class MainWindowTest : public QObject, private MainWindowFixture {
    Q_OBJECT

  private:
    // Looks the control up afresh in the current window at each call. The pointer is good for one
    // test only, since cleanup closes the window.
    template <class T = QWidget>
    T* child(const char* name) {
        return find<T>(window.get(), QString::fromLatin1(name));
    }
    QLineEdit* entry(const char* name) { return child<QLineEdit>(name); }
    void clickOn(const char* name) { click(window.get(), QString::fromLatin1(name)); }
    // The result as the window holds it, with "\r\n" before the summary. The text box gives the
    // same text back with "\n", so tests of exact text compare this one.
    QString result() { return window->resultText(); }
    // Saves the settings while the window is already open; the next roll has to pick them up. A
    // failed QCOMPARE returns from this helper only, so the calling test goes on, though it is
    // already marked as failed.
    void useSettings(bool allowSuccess, const char* overNum) {
        QCOMPARE(fakes->settings.save(allowSuccess, overNum), std::nullopt);
    }

  private slots:
    // Runs before every test and every data row. When the window does not open, Qt Test skips the
    // body of that test instead of running it without a window.
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    // clang-format off
    void controlsHaveTheirPlacesAndSizes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("units");
        // Takes left, top, width and height in layout units, relative to the container. The test
        // divides by 15 to get pixels, and all the numbers in the table are multiples of 15, so
        // nothing is lost: Frame1 at 120, 120 with 4215 by 1215 becomes 8, 8 with 281 by 81.
        auto row = [](const char* name, const char* container, int l, int t, int w, int h) {
            QTest::newRow(name) << name << container << QRect(l, t, w, h);
        };
        row("Frame1", "client", 120, 120, 4215, 1215);
        row("Frame2", "client", 120, 1440, 4215, 1215);
        row("txtNumDice", "Frame1", 2520, 240, 1095, 375);
        row("optD6mode_0", "Frame1", 2280, 840, 615, 195);
        row("optD6mode_1", "Frame1", 3240, 840, 615, 195);
        row("txtTargetNum", "Frame2", 2520, 240, 1095, 375);
        row("chkOpenTest", "Frame2", 2400, 840, 1335, 195);
        const int lefts[] = {120, 480, 840, 1200, 1560};
        // The digit buttons stand in two lines of five, the column being i % 5. Button 7 gets left
        // 840 and top 480, which is pixel 56, 32, with a size of 25 by 17.
        for (int i = 0; i < 10; ++i) {
            for (const char* array : {"cmdNumDie", "cmdTarNum"}) {
                QByteArray name = QByteArray(array) + "_" + QByteArray::number(i);
                // The fourth letter tells the two arrays apart: it is N in cmdNumDie and T in
                // cmdTarNum, which picks the frame the button must sit in.
                QTest::newRow(name) << QString(name) << (array[3] == 'N' ? "Frame1" : "Frame2")
                                    << QRect(lefts[i % 5], i < 5 ? 240 : 480, 375, 255);
            }
        }
        row("cmdNumDie_10", "Frame1", 360, 840, 615, 255);
        row("cmdTarNum_10", "Frame2", 360, 840, 615, 255);
        row("txtResult", "client", 120, 2760, 2295, 2175);
        row("cmdRoll", "client", 2640, 2760, 1695, 495);
        row("Label2", "client", 2640, 3360, 1695, 255);
        row("txtHighest", "client", 2640, 3720, 1695, 375);
        row("Label1", "client", 2640, 4200, 1695, 255);
        row("txtSuccess", "client", 2640, 4560, 1695, 375);
        row("cmdCopy", "client", 240, 5040, 495, 375);
        row("chkSynopsis", "client", 960, 5040, 1215, 255);
        row("lblRuleOfOne", "client", 2040, 5040, 2295, 255);
    }
    // clang-format on
    void controlsHaveTheirPlacesAndSizes() {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, units);
        QWidget* w = child(name.toLatin1().constData());
        // Geometry is relative to the parent widget, so the parent is checked first; the same
        // numbers in another container would be another place on the screen.
        QCOMPARE(w->parentWidget()->objectName(), container);
        QCOMPARE(w->geometry(),
                 QRect(units.x() / 15, units.y() / 15, units.width() / 15, units.height() / 15));
    }

    // Voice control reaches "3", "D8" or "Roll" by what the control shows;
    // the longer explanation is its description.
    void everyControlIsNamedAfterItsCaption() {
        VERIFY_ACCESSIBLE_NAMES(window.get());
        QCOMPARE(accessibleDescription(child("cmdNumDie_3")),
                 QString("Set the number of dice to 3"));
        QCOMPARE(accessibleDescription(child("cmdTarNum_10")),
                 QString("Add 10 to the target number"));
        QCOMPARE(accessibleDescription(child("optD6mode_1")), QString("Eight-sided dice"));
    }

    void windowHasItsSettings() {
        QCOMPARE(window->windowTitle(), QString("Korvessan Dice Roller"));
        QCOMPARE(window->centralWidget()->size(), QSize(304, 367));
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(window->windowIcon().pixmap(32, 32).size(), QSize(32, 32));

        QList<QAction*> menus = window->menuBar()->actions();
        QCOMPARE(menus.size(), 2);  // the second, Pools, has tests of its own
        QCOMPARE(menus[0]->text(), QString("Shortcuts"));
        QList<QAction*> items = menus[0]->menu()->actions();
        // The count is checked before any item is indexed. A failed QCOMPARE leaves the test here,
        // so items[5] below cannot run past the end of a shorter menu.
        QCOMPARE(items.size(), 7);
        // Language, before the last item, has tests of its own.
        QCOMPARE(items[5]->menu()->objectName(), QString("Language"));
        QCOMPARE(items[5]->text(), QString("&Language"));
        // Taking Language out moves About from index 6 to 5, so the six items left line up with
        // the three arrays below. Another menu item needs an entry in all three arrays and a new
        // loop bound.
        items.removeAt(5);
        const char* names[] = {"NumDice", "TargNum", "Roll", "Odds", "RollLog", "About"};
        const char* captions[] = {"&Number of Dice", "&Target Number",   "&Roll", "Odds",
                                  "Roll Log",        "About and Options"};
        const char* keys[] = {"Ctrl+N", "Ctrl+T", "Ctrl+R", "Ctrl+O", "Ctrl+L", ""};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(items[i]->objectName(), QString(names[i]));
            QCOMPARE(items[i]->text(), QString(captions[i]));
            QCOMPARE(items[i]->shortcut().toString(), QString(keys[i]));
        }
    }

    void controlsStartWithTheirInitialValues() {
        QCOMPARE(child<QGroupBox>("Frame1")->title(), QString("&Number of Dice"));
        QCOMPARE(child<QGroupBox>("Frame2")->title(), QString("&Target Number"));
        QCOMPARE(entry("txtNumDice")->text(), QString("1"));
        QCOMPARE(entry("txtTargetNum")->text(), QString("4"));
        QVERIFY(child<QRadioButton>("optD6mode_0")->isChecked());
        QVERIFY(!child<QRadioButton>("optD6mode_1")->isChecked());
        QVERIFY(!child<QCheckBox>("chkOpenTest")->isChecked());
        QVERIFY(child<QCheckBox>("chkSynopsis")->isChecked());
        QCOMPARE(child<QCheckBox>("chkSynopsis")->toolTip(),
                 QString("include a summary of results"));
        QCOMPARE(child<QPlainTextEdit>("txtResult")->toPlainText(), QString());
        QVERIFY(child<QPlainTextEdit>("txtResult")->isReadOnly());
        QCOMPARE(child<QPlainTextEdit>("txtResult")->verticalScrollBarPolicy(),
                 Qt::ScrollBarAlwaysOn);
        QCOMPARE(entry("txtHighest")->text(), QString("0"));
        QCOMPARE(entry("txtSuccess")->text(), QString("0"));
        QVERIFY(!entry("txtHighest")->isReadOnly());
        QCOMPARE(entry("txtHighest")->palette().color(QPalette::Text), QColor(192, 192, 0));
        QCOMPARE(entry("txtSuccess")->palette().color(QPalette::Text), QColor(0, 255, 0));
        QCOMPARE(entry("txtSuccess")->palette().color(QPalette::Base), QColor(Qt::black));
        QLabel* rule = child<QLabel>("lblRuleOfOne");
        // isVisible is also false when a parent is hidden, so this alone says little about the
        // label. The rule tests further down show the same label becoming visible in the same
        // window.
        QVERIFY(!rule->isVisible());
        QCOMPARE(rule->text(), QString("Rule of One!"));
        QCOMPARE(rule->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(child<QPushButton>("cmdCopy")->toolTip(), QString("Copy to clipboard"));
        QCOMPARE(child<QPushButton>("cmdCopy")->accessibleName(), QString("Copy to clipboard"));
        // value(0) gives an invalid size when the icon has no sizes at all, so a missing picture
        // fails the comparison instead of reading past the end of the list.
        QCOMPARE(child<QPushButton>("cmdCopy")->icon().availableSizes().value(0), QSize(16, 15));
        QCOMPARE(child<QPushButton>("cmdNumDie_10")->text(), QString("+10"));
        QCOMPARE(child<QPushButton>("cmdTarNum_7")->text(), QString("7"));
        QCOMPARE(child<QPushButton>("cmdRoll")->text(), QString("&Roll"));
        QCOMPARE(child<QLabel>("Label2")->text(), QString("Highest Roll"));
        QCOMPARE(child<QLabel>("Label1")->text(), QString("Successes"));
    }

    void fontsAreTahomaAtTheirSizes() {
        struct {
            const char* name;
            double points;
            bool bold;
        } fonts[] = {
            {"txtNumDice", 12, false}, {"txtTargetNum", 12, false}, {"txtResult", 9, false},
            {"cmdRoll", 9.75, true},   {"Label2", 9, false},        {"txtHighest", 12, true},
            {"Label1", 9, false},      {"txtSuccess", 12, true},    {"lblRuleOfOne", 9.75, true}};
        for (const auto& f : fonts) {
            // font() is the font asked for, not the one the system found, so the family, size and
            // weight checks hold even on a machine without Tahoma. QFontInfo below reports the
            // font really used, hence the condition around it.
            QFont font = child(f.name)->font();
            QCOMPARE(font.family(), QString("Tahoma"));
            QCOMPARE(font.pointSizeF(), f.points);
            QCOMPARE(font.bold(), f.bold);
            // With Debian's free Tahoma installed, the text really is drawn in it.
            if (QFile::exists("/usr/share/wine/fonts/tahoma.ttf")) {
                QCOMPARE(QFontInfo(font).family(), QString("Tahoma"));
            }
        }
    }

    void focusStartsOnTheDiceCountSelected() {
        // Focus comes only once the window system has activated the window, so the check is
        // retried until it holds or times out.
        QTRY_COMPARE(focusedName(), QString("txtNumDice"));
        QCOMPARE(entry("txtNumDice")->selectedText(), QString("1"));
        // The 3 must replace the selected 1. With only a caret in the box the text would become 13
        // or 31.
        typeText("3");
        QCOMPARE(entry("txtNumDice")->text(), QString("3"));
    }

    // clang-format off
    void tabVisitsTheStopsInOrder_data() {
        QTest::addColumn<bool>("d8");
        QTest::addColumn<QStringList>("stops");
        QStringList common = {"txtTargetNum", "cmdRoll", "txtResult",  "txtSuccess",
                              "txtHighest",   "cmdCopy", "chkSynopsis"};
        // Of the two die buttons only the checked one is a Tab stop, which is why the two rows
        // differ in a single name. The digit and +10 buttons are absent from the list: Tab passes
        // them by.
        QTest::newRow("D6 selected")
            << false << (common + QStringList{"optD6mode_0", "chkOpenTest", "txtNumDice"});
        QTest::newRow("D8 selected")
            << true << (common + QStringList{"optD6mode_1", "chkOpenTest", "txtNumDice"});
    }
    // clang-format on
    void tabVisitsTheStopsInOrder() {
        QFETCH(bool, d8);
        QFETCH(QStringList, stops);
        if (d8) clickOn("optD6mode_1");
        // Set after the click on the die button, since that click may move the focus. The walk
        // starts in this box, and the box is also the last stop in the list, so ten Tabs prove
        // that the order closes into a full circle.
        entry("txtNumDice")->setFocus(Qt::OtherFocusReason);
        QStringList visited;
        for (int i = 0; i < stops.size(); ++i) {
            pressKey(Qt::Key_Tab);
            visited << focusedName();
        }
        QCOMPARE(visited, stops);
    }

    // clang-format off
    void focusFromElsewhereSelectsTheText_data() {
        QTest::addColumn<QString>("route");
        QTest::newRow("Tab") << "tab";
        QTest::newRow("Shift+Tab") << "backtab";
        QTest::newRow("mouse click") << "mouse";
        QTest::newRow("Ctrl+T") << "menu";
        QTest::newRow("Alt+T frame access key") << "mnemonic";
    }
    // clang-format on
    void focusFromElsewhereSelectsTheText() {
        QFETCH(QString, route);
        QLineEdit* target = entry("txtTargetNum");
        // Shift+Tab has to start from the control after the target box in the Tab order, the other
        // routes from the one before it. Either way the focus really enters the box from another
        // control.
        if (route == "backtab") {
            child("cmdRoll")->setFocus(Qt::OtherFocusReason);
        } else {
            entry("txtNumDice")->setFocus(Qt::OtherFocusReason);
        }
        // Moving the caret clears any selection, so the selection found at the end can only come
        // from the route under test.
        target->setCursorPosition(0);
        if (route == "tab") pressKey(Qt::Key_Tab);
        if (route == "backtab") pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        if (route == "mouse") QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 5));
        if (route == "menu") pressKey(Qt::Key_T, Qt::ControlModifier);
        if (route == "mnemonic") pressKey(Qt::Key_T, Qt::AltModifier);
        QTRY_COMPARE(focusedName(), QString("txtTargetNum"));
        QCOMPARE(target->selectedText(), QString("4"));
        typeText("9");
        QCOMPARE(target->text(), QString("9"));
    }

    // Coming back from another program is not the focus coming from
    // elsewhere in the window: the caret stays where the user left it.
    void activatingTheWindowAgainKeepsTheCaret() {
        QTRY_COMPARE(focusedName(), QString("txtNumDice"));
        // The first key replaces the selected 1, leaving 123. The caret is then put after the 1,
        // so a 9 typed later gives 1923; had the return to the window selected the text, the box
        // would hold just 9.
        typeText("123");
        entry("txtNumDice")->setCursorPosition(1);
        QWidget other;
        other.show();
        other.activateWindow();
        // The other window must truly become active first. Otherwise the main window would never
        // lose the focus, and the test would pass without testing the return.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTRY_COMPARE(focusedName(), QString("txtNumDice"));
        QCOMPARE(entry("txtNumDice")->selectedText(), QString());
        typeText("9");
        QCOMPARE(entry("txtNumDice")->text(), QString("1923"));
    }

    void menuCommandOnTheFocusedBoxSelectsNothing() {
        QTRY_COMPARE(focusedName(), QString("txtNumDice"));
        typeText("12");
        // The box already has the focus, so the command must leave the caret at the end, and the 3
        // makes 123. If it selected the text, the 3 would replace the 12.
        pressKey(Qt::Key_N, Qt::ControlModifier);
        typeText("3");
        QCOMPARE(entry("txtNumDice")->text(), QString("123"));
    }

    // clang-format off
    void typedTextIsRewrittenAtOnce_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digit replaces selection") << "7" << "7";
        QTest::newRow("lone minus") << "-" << "0";
        QTest::newRow("leading zero") << "05" << "5";
        QTest::newRow("decimal point vanishes") << "4." << "4";
        // The box is rewritten after each key, not when the entry is finished. Typing "2" and "."
        // leaves 2, as the point vanishes, and the 5 then makes 25. The same text pasted in one go
        // is read as a number and gives 2.
        QTest::newRow("point then digit") << "2.5" << "25";
        QTest::newRow("letters") << "x" << "0";
        QTest::newRow("past the top") << "40000" << "32767";
    }
    // clang-format on
    void typedTextIsRewrittenAtOnce() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QTRY_COMPARE(focusedName(), QString("txtNumDice"));
        QCOMPARE(entry("txtNumDice")->selectedText(), QString("1"));
        typeText(typed);
        QCOMPARE(entry("txtNumDice")->text(), shown);
    }

    // clang-format off
    void pastedTextIsRewrittenAtOnce_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        // The text is read as a number up to the first character that does not fit, so 12abc gives
        // 12 and abc12 gives 0. Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, while
        // 2.51 gives 3. Results are held between -32768 and 32767, so 32767.5, which would round
        // up to 32768, stays at 32767.
        const char* rows[][2] = {{"", "0"},
                                 {"-", "0"},
                                 {"+", "0"},
                                 {"05", "5"},
                                 {"12abc", "12"},
                                 {"abc12", "0"},
                                 {" 7", "7"},
                                 {"4.", "4"},
                                 {"1,5", "1"},
                                 {"2.5", "2"},
                                 {"3.5", "4"},
                                 {"2.51", "3"},
                                 {"-2.5", "-2"},
                                 {"-0", "0"},
                                 {"32767", "32767"},
                                 {"-32768.5", "-32768"},
                                 {"32767.5", "32767"},
                                 {"32768", "32767"},
                                 {"-32769", "-32768"}};
        for (const auto& r : rows) {
            // The quotes keep the leading space of ' 7' visible in the test report.
            QTest::newRow(qPrintable(QString("'%1'").arg(r[0]))) << QString(r[0]) << QString(r[1]);
        }
    }
    // clang-format on
    void pastedTextIsRewrittenAtOnce() {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        // Both boxes go through the same table, so a change to the rewriting of one must be made
        // for the other too.
        for (const char* name : {"txtNumDice", "txtTargetNum"}) {
            paste(entry(name), pasted);
            QCOMPARE(entry(name)->text(), shown);
        }
    }

    void normalTextKeepsCaretAndSelection() {
        QLineEdit* box = entry("txtNumDice");
        box->setFocus(Qt::OtherFocusReason);
        typeText("345");
        // Selects just the 4 in 345, so the 9 typed next takes its place in the middle of the
        // text.
        box->setSelection(1, 1);
        typeText("9");  // "395": already normal, so the caret stays after the 9
        QCOMPARE(box->text(), QString("395"));
        QCOMPARE(box->cursorPosition(), 2);
        // QLineEdit::setText clears the undo history. Undo still being available shows that text
        // already in normal form is left alone, not written back.
        QVERIFY(box->isUndoAvailable());
    }

    // clang-format off
    void shortcutButtonsSetOrRaiseTheValue_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("after");
        QTest::newRow("digit replaces") << "txtNumDice" << "12" << "cmdNumDie_3" << "3";
        QTest::newRow("same digit") << "txtNumDice" << "3" << "cmdNumDie_3" << "3";
        QTest::newRow("zero") << "txtTargetNum" << "8" << "cmdTarNum_0" << "0";
        QTest::newRow("+10 on 0") << "txtNumDice" << "0" << "cmdNumDie_10" << "10";
        QTest::newRow("+10 on 7") << "txtTargetNum" << "7" << "cmdTarNum_10" << "17";
        QTest::newRow("+10 on -15") << "txtNumDice" << "-15" << "cmdNumDie_10" << "-5";
        // The sum is capped at the top of the range: 32757 + 10 is exactly 32767, and 32758 + 10
        // would be 32768 but is shown as 32767. Below zero the addition is plain, so -15 becomes
        // -5.
        QTest::newRow("+10 on 32757") << "txtNumDice" << "32757" << "cmdNumDie_10" << "32767";
        QTest::newRow("+10 on 32758") << "txtTargetNum" << "32758" << "cmdTarNum_10" << "32767";
    }
    // clang-format on
    void shortcutButtonsSetOrRaiseTheValue() {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(QString, button);
        QFETCH(QString, after);
        entry(box.toLatin1())->setText(before);
        // Marker values, put in after the box's own text so that only the click can account for
        // what is found later. The button must reset the successes to 0 and leave the highest roll
        // at 9.
        entry("txtSuccess")->setText("5");
        entry("txtHighest")->setText("9");
        clickOn(button.toLatin1());
        QCOMPARE(entry(box.toLatin1())->text(), after);
        QCOMPARE(entry("txtSuccess")->text(), QString("0"));
        QCOMPARE(entry("txtHighest")->text(), QString("9"));
        QCOMPARE(focusedName(), button);  // a click gives a button the focus
        QCOMPARE(fakes->beeper.beeps, 0);
    }

    // After a button, a click back into its box selects the whole text, so
    // the next digit replaces the value instead of being inserted.
    void clickingBackIntoTheBoxAfterAButtonSelectsItsText() {
        clickOn("cmdNumDie_3");
        QCOMPARE(focusedName(), QString("cmdNumDie_3"));
        QTest::mouseClick(entry("txtNumDice"), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(focusedName(), QString("txtNumDice"));
        QCOMPARE(entry("txtNumDice")->selectedText(), QString("3"));
        typeText("7");
        QCOMPARE(entry("txtNumDice")->text(), QString("7"));
        // With this policy a click gives the button the focus, while Tab does not stop there.
        QCOMPARE(child<QPushButton>("cmdTarNum_10")->focusPolicy(), Qt::ClickFocus);
    }

    void shortcutButtonsWriteIntoTheDisabledTarget() {
        // An open test uses no target number, so its box is disabled. Its buttons still write into
        // it, and the value is there when the box is enabled again.
        clickOn("chkOpenTest");
        QVERIFY(!entry("txtTargetNum")->isEnabled());
        clickOn("cmdTarNum_7");
        QCOMPARE(entry("txtTargetNum")->text(), QString("7"));
        clickOn("chkOpenTest");
        QVERIFY(entry("txtTargetNum")->isEnabled());
    }

    void targetCommandDoesNothingWhileDisabled() {
        QTRY_COMPARE(focusedName(), QString("txtNumDice"));
        clickOn("chkOpenTest");
        // The click on the check box may have taken the focus. It is put back here so that the
        // name compared below shows whether Ctrl+T moved it.
        entry("txtNumDice")->setFocus(Qt::OtherFocusReason);
        pressKey(Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(focusedName(), QString("txtNumDice"));
    }

    // clang-format off
    void rollShowsTheResult_data() {
        QTest::addColumn<bool>("synopsis");
        QTest::addColumn<bool>("openTest");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("successes");
        QTest::newRow("synopsis off") << false << false << "14 05 01 " << "2";
        QTest::newRow("synopsis on") << true << false << "14 05 01 \r\n#D:3 TN:4 H#:14 S:2" << "2";
        // An open test counts no successes, whatever the target box holds. With the synopsis on,
        // the single dice are left out too, and only the highest total is shown.
        QTest::newRow("open test, synopsis off") << false << true << "14 05 01 " << "0";
        QTest::newRow("open test, synopsis on") << true << true << " H#:14" << "0";
    }
    // clang-format on
    void rollShowsTheResult() {
        QFETCH(bool, synopsis);
        QFETCH(bool, openTest);
        QFETCH(QString, text);
        QFETCH(QString, successes);
        entry("txtNumDice")->setText("3");
        // The synopsis box starts checked and the open test box unchecked, so one click turns the
        // first off and the second on.
        if (!synopsis) clickOn("chkSynopsis");
        if (openTest) clickOn("chkOpenTest");
        // Three dice use five faces, because a 6 rolls on and adds: 6 + 6 + 2 = 14, then 5, then
        // 1. Against target 4 the 14 and the 5 succeed, which gives 2 successes and 14 as the
        // highest.
        fakes->dice.push({6, 6, 2, 5, 1});
        clickOn("cmdRoll");
        QCOMPARE(result(), text);
        QCOMPARE(child<QPlainTextEdit>("txtResult")->toPlainText(),
                 QString(text).replace("\r\n", "\n"));
        QCOMPARE(entry("txtSuccess")->text(), successes);
        QCOMPARE(entry("txtHighest")->text(), QString("14"));
        QVERIFY(!child<QLabel>("lblRuleOfOne")->isVisible());
        QCOMPARE(fakes->beeper.beeps, 1);
        // No face left over proves that the roll took exactly the five it needed.
        QCOMPARE(fakes->dice.remaining(), 0u);
    }

    void ruleOfOneAndRuleOfZero() {
        entry("txtNumDice")->setText("2");
        fakes->dice.push({1, 1});
        clickOn("cmdRoll");
        QLabel* rule = child<QLabel>("lblRuleOfOne");
        QVERIFY(rule->isVisible());
        QCOMPARE(rule->text(), QString("Rule of One!"));

        // Changing the die changes the wording of the warning at once, but not whether it is
        // shown; that is settled by the next roll.
        clickOn("optD6mode_1");
        QCOMPARE(rule->text(), QString("Rule of Zero!"));
        QVERIFY(rule->isVisible());  // shown until the next roll decides
        // On a D8 the face 8 counts as 0, so two of them give 00 00 and the warning stays.
        fakes->dice.push({8, 8});
        clickOn("cmdRoll");
        QVERIFY(rule->isVisible());
        QCOMPARE(result(), QString("00 00 \r\n#D:2 TN:4 H#:0 S:0"));
        // On a D8 it is the 7 that rolls on: 7 + 0 from the 8 makes 07, and the second die shows
        // 01. Not all dice show the lowest face now, so the warning goes.
        fakes->dice.push({7, 8, 1});
        clickOn("cmdRoll");
        QVERIFY(!rule->isVisible());
        QCOMPARE(result(), QString("07 01 \r\n#D:2 TN:4 H#:7 S:1"));

        clickOn("optD6mode_0");
        QCOMPARE(rule->text(), QString("Rule of One!"));
        fakes->dice.push({6, 1, 2});
        clickOn("cmdRoll");
        QCOMPARE(result(), QString("07 02 \r\n#D:2 TN:4 H#:7 S:1"));
    }

    void zeroDiceShowsOnlyTheSummary() {
        entry("txtNumDice")->setText("0");
        clickOn("cmdRoll");
        // With no dice there is no die text, so the result starts with the line break before the
        // summary. The warning appears even so, and the roll still beeps.
        QCOMPARE(result(), QString("\r\n#D:0 TN:4 H#:0 S:0"));
        QCOMPARE(entry("txtSuccess")->text(), QString("0"));
        QVERIFY(child<QLabel>("lblRuleOfOne")->isVisible());
        QCOMPARE(fakes->beeper.beeps, 1);
    }

    void bonusSuccessesFollowTheSettings() {
        useSettings(true, "6");
        entry("txtNumDice")->setText("2");
        // The first die totals 6 + 6 + 4 = 16, which is 12 over the target of 4. That is one
        // success plus 12 / 6 = 2 bonus successes; the second die, a 3, adds none.
        fakes->dice.push({6, 6, 4, 3});
        clickOn("cmdRoll");
        QCOMPARE(entry("txtSuccess")->text(), QString("3"));
    }

    void keysRollOrDoNothing() {
        QTRY_COMPARE(focusedName(), QString("txtNumDice"));
        // Neither Return nor Enter may act as a default button, and Escape must not close the
        // window as it would a dialog.
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_Enter);
        pressKey(Qt::Key_Escape);
        QCOMPARE(fakes->beeper.beeps, 0);
        QVERIFY(window->isVisible());

        fakes->dice.push({5});
        pressKey(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(fakes->beeper.beeps, 1);
        QCOMPARE(focusedName(), QString("txtNumDice"));

        fakes->dice.push({3});
        pressKey(Qt::Key_R, Qt::AltModifier);  // animates the click: wait for it
        QTRY_COMPARE(fakes->beeper.beeps, 2);
        QCOMPARE(result(), QString("03 \r\n#D:1 TN:4 H#:3 S:0"));
    }

    // clang-format off
    void failedRollChangesNothing_data() {
        QTest::addColumn<QString>("dice");
        QTest::addColumn<int>("overNum");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("negative dice count") << "-3" << 6 << "negative";
        QTest::newRow("OverNum 0 with bonus successes") << "1" << 0 << "About and Options";
    }
    // clang-format on
    void failedRollChangesNothing() {
        QFETCH(QString, dice);
        QFETCH(int, overNum);
        QFETCH(QString, mentions);
        // A good roll first, so there is something a failing roll could spoil: 5 against target 4
        // leaves 1 success and a highest of 5. The beep count is then set back, so that it covers
        // the failing roll alone.
        fakes->dice.push({5});
        clickOn("cmdRoll");
        const QString before = result();
        fakes->beeper.beeps = 0;

        useSettings(true, qPrintable(QString::number(overNum)));
        entry("txtNumDice")->setText(dice);
        fakes->dice.push({5});
        clickOn("cmdRoll");

        QCOMPARE(result(), before);
        QCOMPARE(child<QPlainTextEdit>("txtResult")->toPlainText(),
                 QString(before).replace("\r\n", "\n"));
        QCOMPARE(entry("txtSuccess")->text(), QString("1"));
        QCOMPARE(entry("txtHighest")->text(), QString("5"));
        QCOMPARE(fakes->beeper.beeps, 0);
        QCOMPARE(fakes->messages.warnings.size(), 1);
        // The fake records a warning as the title, a colon and the text, so one string serves to
        // check both.
        const QString warning = fakes->messages.warnings.value(0);
        QVERIFY2(warning.startsWith("Korvessan Dice Roller: "), qPrintable(warning));
        QVERIFY2(warning.contains(mentions), qPrintable(warning));
        // Only the roll that was shown is in the log.
        const std::vector<history::RollRecord> logged = fakes->rollLog.latest(5);
        QCOMPARE(logged.size(), 1u);
        QCOMPARE(logged[0].request.diceCount, std::int16_t{1});
    }

    // The luck logged with a roll is the engine's luck of that roll against
    // its own pool: the entries, mode and settings as rolled.
    void theLoggedLuckIsTheRollsLuckAgainstItsPool_data() {
        // Fields a row does not name keep the defaults of the request. The test enters the whole
        // request, settings included, into the window, so the logged request can be compared with
        // it as a whole.
        QTest::addColumn<engine::RollRequest>("request");
        QTest::addColumn<bool>("openTest");
        QTest::addColumn<QList<int>>("faces");
        QTest::newRow("3 D6 vs 4") << engine::RollRequest{.diceCount = 3, .targetNumber = 4}
                                   << false << QList<int>{6, 6, 2, 5, 1};
        // The 7 rolls on with the 3 and makes 10, and the 8 counts as 0, so two dice use three
        // faces. Each row must list exactly as many faces as its dice consume, because the test
        // demands that none remain.
        QTest::newRow("2 D8 vs 5, a 7 rolling on")
            << engine::RollRequest{.diceCount = 2, .targetNumber = 5, .mode = engine::DieMode::D8}
            << false << QList<int>{7, 3, 8};
        QTest::newRow("4 D6 vs 3 open") << engine::RollRequest{.diceCount = 4, .targetNumber = 3}
                                        << true << QList<int>{2, 6, 1, 4, 3};
        QTest::newRow("5 D6 vs 4, bonus successes every 2 points")
            << engine::RollRequest{.diceCount = 5,
                                   .targetNumber = 4,
                                   .allowSuccess = true,
                                   .overNum = 2}
            << false << QList<int>{6, 6, 3, 1, 5, 4, 2};
    }
    void theLoggedLuckIsTheRollsLuckAgainstItsPool() {
        QFETCH(engine::RollRequest, request);
        QFETCH(bool, openTest);
        QFETCH(QList<int>, faces);
        useSettings(request.allowSuccess, qPrintable(QString::number(request.overNum)));
        entry("txtNumDice")->setText(QString::number(request.diceCount));
        entry("txtTargetNum")->setText(QString::number(request.targetNumber));
        if (request.mode == engine::DieMode::D8) clickOn("optD6mode_1");
        if (openTest) clickOn("chkOpenTest");
        for (int face : faces) fakes->dice.push({face});
        clickOn("cmdRoll");
        QCOMPARE(fakes->dice.remaining(), 0u);

        const std::vector<history::RollRecord> logged = fakes->rollLog.latest(1);
        QCOMPARE(logged.size(), 1u);
        const history::RollRecord& roll = logged[0];
        QVERIFY(roll.request == request);
        QCOMPARE(roll.openTest, openTest);
        QCOMPARE(entry("txtHighest")->text(), QString::number(roll.result.highest));
        // The expected luck is worked out from the request in the table, not from the logged one,
        // and then applied to the logged result. Luck measured against other entries, another mode
        // or other settings would therefore differ. The pool is optional and must be checked
        // before it is used.
        const std::optional<engine::PoolLuck> pool = engine::PoolLuck::of(request, openTest);
        QVERIFY(pool);
        const engine::RollLuck luck = pool->luckOf(roll.result);
        QCOMPARE(roll.luck, luck.luck);
        QCOMPARE(roll.luckVariance, luck.variance);
    }

    // A log found damaged is set aside and a new one started; the player
    // is told so once, not at every roll.
    void aDamagedLogIsToldOfOnce() {
        std::filesystem::create_directories(fakes->folder.file("data"));
        // 4096 bytes of x do not begin with the header of an SQLite database, so the file cannot
        // be opened as one. It has to be in place before the first roll.
        fakes->folder.write("data/history.sqlite3", std::string(4096, 'x'));
        fakes->dice.push({5});
        clickOn("cmdRoll");
        fakes->dice.push({3});
        clickOn("cmdRoll");
        QCOMPARE(fakes->messages.messages.size(), 1);
        QVERIFY2(fakes->messages.messages[0].contains("was damaged"),
                 qPrintable(fakes->messages.messages[0]));
        // Asking for five would reveal extra records. Finding two means that the roll that met the
        // damaged file was not lost either.
        QCOMPARE(fakes->rollLog.latest(5).size(), 2u);  // both rolls in the new log
        QCOMPARE(fakes->beeper.beeps, 2);
    }

    // A roll computes everything first, then writes the result text, the
    // successes, the highest total and the warning, in that order, and
    // beeps; a roll that fails writes nothing at all.
    void rollWritesInOrderAndAFailedRollWritesNothing() {
        QStringList writes;
        connect(child<QPlainTextEdit>("txtResult"), &QPlainTextEdit::textChanged, this,
                [&] { writes << "result"; });
        connect(entry("txtSuccess"), &QLineEdit::textChanged, this, [&] { writes << "successes"; });
        connect(entry("txtHighest"), &QLineEdit::textChanged, this, [&] { writes << "highest"; });
        // Declared after the list it writes to, so it is destroyed first. Qt stops using an event
        // filter once the filter object is destroyed, so the label needs no clean-up.
        VisibilityListener warning(
            [&](bool shown) { writes << (shown ? "warning shown" : "warning hidden"); });
        child("lblRuleOfOne")->installEventFilter(&warning);
        fakes->beeper.heard = [&] { writes << "beep"; };

        entry("txtNumDice")->setText("2");
        // textChanged fires only when the text really changes. Two ones give 0 successes, which is
        // also the starting value, so without the 9 that write would go unseen. The list is
        // cleared afterwards to drop the entries made by this preparation.
        entry("txtSuccess")->setText("9");
        entry("txtHighest")->setText("9");
        writes.clear();
        fakes->dice.push({1, 1});
        clickOn("cmdRoll");
        QCOMPARE(writes, (QStringList{"result", "successes", "highest", "warning shown", "beep"}));

        writes.clear();
        useSettings(true, "0");  // bonus successes with 0 points each: every roll fails
        fakes->dice.push({5, 5});
        clickOn("cmdRoll");
        QCOMPARE(writes, QStringList());
        QCOMPARE(fakes->messages.warnings.size(), 1);
        // The fakes outlive this function, while the function stored here refers to the local
        // list, so it is taken out before the list goes.
        fakes->beeper.heard = nullptr;
    }

    void copyPutsTheExactResultText() {
        QApplication::clipboard()->setText("old");
        clickOn("cmdCopy");
        // Copying before any roll still replaces what was on the clipboard.
        QCOMPARE(QApplication::clipboard()->text(), QString());

        entry("txtNumDice")->setText("2");
        fakes->dice.push({6, 1, 4});
        clickOn("cmdRoll");
        clickOn("cmdCopy");
        // The line break must arrive as "\r\n", as in the result the window holds, not as the "\n"
        // of the text box. A total equal to the target succeeds: 6 + 1 = 7 and 4 both count
        // against 4, which gives S:2.
        QCOMPARE(QApplication::clipboard()->text(), QString("07 04 \r\n#D:2 TN:4 H#:7 S:2"));
    }

    void largestPoolRollsInFull() {
        entry("txtNumDice")->setText("32767");
        // A 2 does not roll on, so each die takes one face and writes three characters, "02 ".
        // That makes 98301 characters before the summary, and the length check shows that none of
        // them is cut off.
        fakes->dice.pushRepeated(2, 32767);
        clickOn("cmdRoll");
        QCOMPARE(result().size(), 32767 * 3 + QString("\r\n#D:32767 TN:4 H#:2 S:0").size());
        QCOMPARE(entry("txtHighest")->text(), QString("2"));
    }

    void resizingMovesNothing() {
        const QRect before = child("cmdRoll")->geometry();
        window->resize(window->width() + 200, window->height() + 150);
        // The layout is fixed: a larger window only adds empty space. The result box must keep 153
        // by 145 pixels, which is its 2295 by 2175 units divided by 15.
        QCOMPARE(child("cmdRoll")->geometry(), before);
        QCOMPARE(child("txtResult")->geometry().size(), QSize(153, 145));
    }
};

// Supplies main with the application object that widgets need, and runs the slots. The moc file
// has to be included below because the class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
