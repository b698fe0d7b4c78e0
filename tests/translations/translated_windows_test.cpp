// The windows in every language: every caption fits its control and names
// it for assistive tools, access keys stay unique, a change of language
// retranslates the open windows at once, and what is written for other
// programs (the result text, the clipboard, a roll's copied faces,
// velk.ini, the CSV export) is the same in every language.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <filesystem>
#include <memory>

#include "about_dialog/about_dialog.h"
#include "history/pool_store.h"
#include "log_window/log_window.h"
#include "odds_window/odds_window.h"
#include "pools_dialog/pool_editor.h"
#include "pools_dialog/pools_dialog.h"
#include "storage/sqlite.h"
#include "support/accessibility_check.h"
#include "support/caption_fit.h"
#include "support/faulty_files.h"
#include "support/main_window_fixture.h"
#include "support/widget_driver.h"
#include "support/window_services.h"
#include "translations/languages.h"
#ifdef KORVESSAN_TABLE_WINDOW
#include <QTimer>

#include "support/scripted_table.h"
#include "table_window/join_dialog.h"
#include "table_window/table_window.h"
#endif

using namespace testing_support;

namespace {

// The access key of a caption: the letter after a single "&", lower case.
QString accessKey(const QString& caption) {
    // An "&" counts when it neither follows nor precedes another "&", so the pair "&&", which Qt
    // draws as one ampersand, gives no key. "&Number of Dice" gives "n"; "Save && &Close" would
    // give "c".
    const QRegularExpressionMatch key =
        QRegularExpression(QStringLiteral("(?<!&)&([^&])")).match(caption);
    // Lower case, so that "&Roll" and "&reset" meet on the same "r". A caption without a key gives
    // an empty string, which the caller has to skip, or all such captions would seem to clash.
    return key.hasMatch() ? key.captured(1).toLower() : QString();
}

// Access keys that two visible controls of `window` share, or two items of
// one of `menus`.
QStringList accessKeyClashes(const QWidget* window, const QList<QMenu*>& menus = {}) {
    QStringList clashes;
    // Checks one scope in which keys compete. `where` names the scope in the report; the pairs are
    // a control's name and its caption. The map of owners starts empty on each call, so the
    // window's controls and each menu are judged apart.
    auto collect = [&clashes](const QString& where, const QList<QPair<QString, QString>>& owned) {
        QMap<QString, QString> owner;
        for (const auto& [name, caption] : owned) {
            const QString key = accessKey(caption);
            if (key.isEmpty()) continue;
            if (owner.contains(key)) {
                clashes << QStringLiteral("%1: %2 and %3 share Alt+%4")
                               .arg(where, owner[key], name, key);
            }
            // The newest holder replaces the older one. Of three captions A, B and C on one key,
            // the report names A with B, then B with C.
            owner.insert(key, name);
        }
    };
    // One list for the whole window, tabs and menu bar titles included, as all of these answer to
    // Alt and a letter at the same time.
    QList<QPair<QString, QString>> controls;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // Controls on a tab page that is not current are skipped, as are child windows that are
        // closed. A window with tabs therefore has to be looked at once for each page.
        if (!w->isVisible()) continue;
        if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
            controls.append({captionPath(w, window), button->text()});
        } else if (auto* box = qobject_cast<const QGroupBox*>(w)) {
            controls.append({captionPath(w, window), box->title()});
        } else if (auto* label = qobject_cast<const QLabel*>(w); label && label->buddy()) {
            // In Qt an "&" in a label works as an access key when the label has a buddy to pass
            // the focus to, so other labels are left out.
            controls.append({captionPath(w, window), label->text()});
        } else if (auto* tabs = qobject_cast<const QTabBar*>(w)) {
            // A tab bar is a single widget with several captions, so each tab gets an entry of its
            // own, named by its index because a tab has no object name.
            for (int i = 0; i < tabs->count(); ++i) {
                controls.append({QStringLiteral("tab %1").arg(i), tabs->tabText(i)});
            }
        } else if (auto* bar = qobject_cast<const QMenuBar*>(w)) {
            // A menu's title takes its Alt key from the same set as the window's buttons, so it
            // joins the controls. The items inside the menus are compared further down.
            for (QAction* menu : bar->actions())
                controls.append({menu->objectName(), menu->text()});
        }
    }
    collect(window->objectName(), controls);
    // The keys of a menu's items count while that menu is open, so each menu is a scope by itself:
    // an item may share a letter with a button, or with an item of another menu.
    for (QMenu* menu : menus) {
        QList<QPair<QString, QString>> items;
        for (QAction* item : menu->actions()) items.append({item->objectName(), item->text()});
        collect(menu->objectName(), items);
    }
    return clashes;
}

// The menu bar's menus all show, none pushed behind its extension button.
QStringList hiddenMenus(QMenuBar* bar) {
    QStringList hidden;
    for (QAction* menu : bar->actions()) {
        // An action that the bar has no room for has an empty rectangle; one that is partly cut
        // off fails the test against the bar's own rectangle. Both count as hidden. The layout
        // must be up to date before this is asked.
        const QRect place = bar->actionGeometry(menu);
        if (place.isEmpty() || !bar->rect().contains(place)) hidden << menu->text();
    }
    return hidden;
}

// What the libraries tell the windows (a paused log, a refused pools file,
// settings that cannot be saved), each in German with its values. `file`
// is written first in the test's folder (but the settings file, which
// cannot be written), or made a folder; `shown` has %1 for its path.
struct LibraryCase {
    const char* name;
    // Decides where the words are read: the two status values from a label in the roll log or the
    // pools window, the two warnings from the message recorded after a click on OK or on import.
    enum class Where { LogStatus, PoolsStatus, ImportWarning, SettingsWarning } where;
    const char* file;
    std::string bytes{};  // empty: a log database of a newer version
    bool folder = false;  // a folder stands where the file is written
    QString shown;
};

// Wraps `pools` as it stands, without escaping or checking, so a case can put in entries that are
// wrong on purpose. Several entries need their own commas between them.
std::string poolsFile(const std::string& pools) {
    return R"({"format": "korvessan-pools", "version": 1, "pools": [)" + pools + "]}";
}

// Valid in each field, so that a case which adds a faulty entry after it is refused for that
// entry: the expected text then speaks of pool 2, not of pool 1.
const std::string kGoodPool =
    R"({"name": "Firearms", "dice": 7, "target": 4, "mode": "D6", "openTest": false})";

const std::vector<LibraryCase>& libraryCases() {
    using Where = LibraryCase::Where;
    static const std::vector<LibraryCase> cases{
        {.name = "LogOfANewerVersion",
         .where = Where::LogStatus,
         .file = "data/history.sqlite3",
         .shown =
             "Das Wurfprotokoll ist angehalten: %1 kann nicht geöffnet werden (es wurde von "
             "einer neueren Version von Korvessan Dice Roller geschrieben (Dateiversion 99))."},
        {.name = "PoolsOfALogOfANewerVersion",
         .where = Where::PoolsStatus,
         .file = "data/history.sqlite3",
         .shown =
             "Das Wurfprotokoll ist angehalten: %1 kann nicht geöffnet werden (es wurde von "
             "einer neueren Version von Korvessan Dice Roller geschrieben (Dateiversion 99))."},
        {.name = "PoolsFileNotJson",
         .where = Where::ImportWarning,
         .file = "pools.json",
         .bytes = "{\n  \"format\": ,\n}",
         .shown = "%1: Die Datei ist kein JSON (Zeile 2, Spalte 13: syntax error while parsing "
                  "value - unexpected ','; expected '[', '{', or a literal)."},
        {.name = "PoolsFileNestedTooDeep",
         .where = Where::ImportWarning,
         .file = "pools.json",
         .bytes = std::string(40, '[') + std::string(40, ']'),
         .shown = "%1: Die Datei ist kein JSON (Zeile 1, Spalte 34: die Werte sind zu tief "
                  "verschachtelt)."},
        {.name = "PoolsFileWithoutAField",
         .where = Where::ImportWarning,
         .file = "pools.json",
         .bytes = poolsFile(kGoodPool + R"(, {"name": "B", "dice": 7, "mode": "D6"})"),
         .shown = "%1: Pool 2 hat kein \"target\"."},
        {.name = "PoolsFileWithANameOfAControlCharacter",
         .where = Where::ImportWarning,
         .file = "pools.json",
         .bytes = poolsFile(R"({"name": "\u001b[2J", "dice": 7})"),
         .shown = "%1: Pool 1: \"name\": Der Name eines Pools kann kein Steuerzeichen enthalten "
                  "(U+001B)."},
        {.name = "SettingsOnAFullDisk",
         .where = Where::SettingsWarning,
         .file = "velk.ini",
         .bytes = "[Settings]\r\nOverNum=6\r\n",
         .shown = "Die Einstellungen konnten nicht unter %1 gespeichert werden: No space left on "
                  "device. Es wurde nichts geändert."},
        {.name = "SettingsFileIsAFolder",
         .where = Where::SettingsWarning,
         .file = "velk.ini",
         .folder = true,
         .shown = "Die Einstellungen konnten nicht unter %1 gespeichert werden: es ist ein Ordner. "
                  "Es wurde nichts geändert."},
        {.name = "PoolsFileWithTooManyPools",
         .where = Where::ImportWarning,
         .file = "pools.json",
         .bytes =
             [] {
                 std::string pools = kGoodPool;
                 // One pool before the loop and 1001 in it make the 1002 of the expected text, two
                 // more than the 1000 it allows.
                 for (int i = 0; i < 1001; ++i) pools += "," + kGoodPool;
                 return poolsFile(pools);
             }(),
         .shown = "%1: Die Pool-Datei enthält 1002 Pools; höchstens 1000 können auf einmal "
                  "importiert werden."},
    };
    return cases;
}

QStringList languageCodes() {
    QStringList codes;
    for (const translations::Language& language : translations::kLanguages) {
        codes << QString::fromLatin1(language.code);
    }
    return codes;
}

}  // namespace

// Qt Test runs the private slots as tests, with `init` before and `cleanup` after each data row,
// so each row starts with a newly opened main window. `window` and `fakes` come from the fixture
// and are replaced when a window is opened again; pointers into the old window must not be kept
// across that.
class TranslatedWindowsTest : public QObject, private MainWindowFixture {
    Q_OBJECT

  private:
#ifdef KORVESSAN_TABLE_WINDOW
    // The Table window is measured before joining, and as the game master
    // of a room with every kind of row in its feed.
    ScriptedTableNetwork m_table;
#endif
    // Chooses `code` from the main window's Language menu, as a player does,
    // and lets the windows hear of it.
    void speak(const QString& code) {
        // An empty code stands for the system's language, whose menu item is named
        // "Language_system". Any other code needs an item of its own in the menu, as the action is
        // triggered just as it is found.
        const QString item = QStringLiteral("Language_%1").arg(code.isEmpty() ? "system" : code);
        window->findChild<QAction*>(item)->trigger();
        // Qt posts the change of language to the windows instead of delivering it at once. A null
        // receiver means every object, so after this line the texts can be compared without
        // running the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    QString text(const QWidget* root, const char* name) {
        // Gives the caption by the kind of widget: a button's or label's text, a group box's
        // title, and the window title for any other kind.
        const QWidget* w = find(root, QString::fromLatin1(name));
        if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
        if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
        if (auto* box = qobject_cast<const QGroupBox*>(w)) return box->title();
        return w->windowTitle();
    }
    void rollWith(const char* dice, std::initializer_list<int> faces) {
        find<QLineEdit>(window.get(), "txtNumDice")->setText(dice);
        // The faces are queued before the click, since the roll takes them from there. There can
        // be more faces than dice: with 3 dice and 6, 6, 2, 5, 1 the first die explodes twice and
        // takes 6 + 6 + 2 = 14, and the others take 5 and 1.
        fakes->dice.push(faces);
        click(window.get(), "cmdRoll");
    }
    odds_window::OddsWindow* openOdds() {
        return openWithShortcut<odds_window::OddsWindow>(Qt::Key_O, "frmOdds");
    }
    log_window::LogWindow* openLog() {
        return openWithShortcut<log_window::LogWindow>(Qt::Key_L, "frmRollLog");
    }

    // The states of every window worth measuring, each with a name; `look`
    // is told of each while it shows, laid out.
    void showEveryWindow(const std::function<void(const QString&, QWidget*)>& measure) {
        auto look = [&measure](const QString& state, QWidget* w) {
            // Layouts answer a change of text with a request they handle
            // when the events are next processed.
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
            }
            measure(state, w);
        };
        // The warning label shows after a roll of only lowest faces.
        click(window.get(), "optD6mode_1");
        rollWith("1", {8});
        look("main window, D8", window.get());
        // Back to D6, which the states that follow and a second pass in the same test start from.
        click(window.get(), "optD6mode_0");
        look("main window, D6", window.get());

        auto* odds = openOdds();
        QVERIFY(odds);
        look("odds, chances", odds);
        click(odds, "cmdPin");
        look("odds, chances, pinned", odds);
        // The second click takes the pin off again. Each change made in this function is undone,
        // because a test calls it twice and compares the states of both passes by name.
        click(odds, "cmdPin");
        auto* tabs = find<QTabWidget>(odds, "tabOdds");
        tabs->setCurrentIndex(1);
        // The label holds "..." until the plan has been worked out. Measuring before that would
        // judge the placeholder and not the sentence that replaces it.
        QTRY_VERIFY(!find<QLabel>(odds, "lblFewest")->text().contains("..."));
        look("odds, plan", odds);
        // The check box is in the main window, yet it changes the plan in the odds window, hence
        // the new wait for the result. The click after the look clears it again.
        click(window.get(), "chkOpenTest");
        QTRY_VERIFY(!find<QLabel>(odds, "lblFewest")->text().contains("..."));
        look("odds, plan, Open Test", odds);
        click(window.get(), "chkOpenTest");
        tabs->setCurrentIndex(0);
        odds->close();

        auto* log = openLog();
        QVERIFY(log);
        look("roll log", log);
        log->close();

        about_dialog::AboutDialog about(fakes->services());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        look("about", &about);
        about.close();

        history::PoolStore store(fakes->logDatabase);
        history::Pool pool{.name = "Firearms", .dice = 7, .target = 5};
        // The second pass finds the pool already in the database and adds no duplicate, which
        // would make the list differ from the first pass. `add` returns a value that tests false
        // when it succeeds.
        if (store.list().empty()) QVERIFY(!store.add(pool));
        pools_dialog::PoolsDialog pools(fakes->services(), store, window.get());
        pools.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pools));
        look("pools", &pools);
        // Declared after its parent `pools`, so it is destroyed first and has left the parent's
        // list of children by the time that one goes. In the other order the parent would delete
        // an object on the stack.
        pools_dialog::PoolEditor editor(QStringLiteral("Edit"), pool, &pools);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        look("pool editor", &editor);
        editor.close();
        pools.close();

#ifdef KORVESSAN_TABLE_WINDOW
        auto* table = openWithShortcut<table_window::TableWindow>(Qt::Key_J, "frmTable");
        QVERIFY(table);
        look("table", table);
        // Queued before the action is triggered, because the join dialog is modal and the trigger
        // returns when it closes. The timer fires inside the dialog's own event loop, fills in the
        // fields and presses OK. Set up after the trigger, it would come too late and the test
        // would hang.
        QTimer::singleShot(0, [] {
            QWidget* join = QApplication::activeModalWidget();
            QVERIFY(join);
            find<QLineEdit>(join, "txtServer")->setText(QStringLiteral("http://127.0.0.1:8470"));
            // The game master's link, which brings the seat's token.
            find<QLineEdit>(join, "txtRoom")
                ->setText(QStringLiteral("http://127.0.0.1:8470/r/%1#gm=%2")
                              .arg(ScriptedTableNetwork::kCode, ScriptedTableNetwork::kToken));
            find<QLineEdit>(join, "txtName")->setText(QStringLiteral("Gamemaster"));
            click(join, "cmdOK");
        });
        window->findChild<QAction*>(QStringLiteral("JoinTable"))->trigger();
        auto* feed = find<QTableView>(table, "grdFeed");
        // Joining goes on after the dialog has closed, so the full feed and the game master's
        // controls are waited for. An earlier look would measure a table that is half filled.
        QTRY_COMPARE(feed->model()->rowCount(), 8);
        QTRY_VERIFY(find<QWidget>(table, "cmdReveal")->isVisible());
        QTRY_VERIFY(find<QWidget>(table, "txtGameMasterLink")->isVisible());
        look("table, game master", table);
        // Leaves the room, so that the second pass can look at the table before joining and then
        // join anew.
        window->findChild<QAction*>(QStringLiteral("LeaveTable"))->trigger();
        table->close();
        for (const auto kind : {table_window::JoinDialog::Kind::Create,
                                table_window::JoinDialog::Kind::Join}) {
            table_window::JoinDialog join(kind, QString(), window.get());
            join.show();
            QVERIFY(QTest::qWaitForWindowExposed(&join));
            // The object name serves as the state's name, so the two kinds of dialog need
            // different ones: with the same name the second would overwrite the first in the
            // caller's map, and its count of states would no longer agree.
            look(join.objectName(), &join);
        }
#endif
    }

  private slots:
    void init() {
#ifdef KORVESSAN_TABLE_WINDOW
        // Has to be set before the window is opened below, so that the window finds the scripted
        // network in place.
        tableNetwork = &m_table;
#endif
        // When this fails, Qt Test skips the test itself but still calls `cleanup`.
        QVERIFY(openWindow());
    }
    void cleanup() { closeWindow(); }

    void everyCaptionFitsAndNamesItsControlInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const QString& code : languageCodes()) QTest::newRow(qPrintable(code)) << code;
    }
    void everyCaptionFitsAndNamesItsControlInEveryLanguage() {
        QFETCH(QString, language);
        // The rooms measured before the language is changed, by state. They are the measure for
        // the same state in the other language, so state names must not be translated.
        QMap<QString, QMap<QString, CaptionRoom>> english;
        showEveryWindow(
            [&](const QString& state, QWidget* w) { english[state] = captionRooms(w); });
        // A QVERIFY that fails inside `showEveryWindow` returns from that function alone, and the
        // test would go on with half of the states. This stops it here.
        QVERIFY(!QTest::currentTestFailed());

        speak(language);
        QStringList faults;
        int looked = 0;
        showEveryWindow([&](const QString& state, QWidget* w) {
            ++looked;
            for (const QString& misfit : captionMisfits(captionRooms(w), english[state])) {
                // Faults are gathered and reported together at the end, so one run shows all that
                // has to be changed for a language.
                faults << state + QStringLiteral(": ") + misfit;
            }
            for (const QString& fault : accessibilityFaults(w)) faults << state + ": " + fault;
            // Every column of a table's feed is read without scrolling.
            if (auto* feed = w->findChild<QTableView*>(QStringLiteral("grdFeed"));
                feed && feed->isVisible()) {
                for (const QString& misfit : columnMisfits(feed)) faults << state + ": " + misfit;
            }
            QList<QMenu*> menus;
            // The main window is the one with a menu bar. For the other windows `menus` stays
            // empty and the controls alone are checked for clashes.
            if (w == window.get()) {
                for (const char* name : {"Shortcuts", "Language", "Pools"}) {
                    menus << find<QMenu>(w, QString::fromLatin1(name));
                }
                // Looked up apart from the others and allowed to be absent, as the Table window is
                // an optional part of the build.
                if (auto* table = w->findChild<QMenu*>(QStringLiteral("Table"))) menus << table;
                for (const QString& menu : hiddenMenus(window->menuBar())) {
                    faults << state + QStringLiteral(": the menu %1 does not show").arg(menu);
                }
            }
            for (const QString& clash : accessKeyClashes(w, menus)) faults << state + ": " + clash;
        });
        // A second pass that broke off early has looked at fewer states than the first. Without
        // this check it would pass with no faults found.
        QCOMPARE(looked, english.size());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Choosing a language speaks it in every open window at once, numbers
    // included, and the system's language brings English back word for word.
    void choosingALanguageRetranslatesTheOpenWindows() {
        rollWith("3", {6, 6, 2, 5, 1});
        // Both open at once, from the menu.
        find<QAction>(window.get(), "Odds")->trigger();
        find<QAction>(window.get(), "RollLog")->trigger();
        auto* odds = find<odds_window::OddsWindow>(window.get(), "frmOdds");
        auto* log = find<log_window::LogWindow>(window.get(), "frmRollLog");
        QVERIFY(QTest::qWaitForWindowExposed(odds) && QTest::qWaitForWindowExposed(log));
        auto* rolls = find<QTableView>(log, "tblRolls");
        // The detail box shows the faces of the selected roll, so the one row there is has to be
        // selected first.
        rolls->setCurrentIndex(rolls->model()->index(0, 0));
        // The roll's faces, in the result box's tooltip and the log's detail.
        auto faces = [&] {
            return QStringList{find<QPlainTextEdit>(window.get(), "txtResult")->toolTip(),
                               find<QPlainTextEdit>(log, "txtRollFaces")->toPlainText()};
        };
        QCOMPARE(faces(), (QStringList{"Faces of the totals:\n14 = 6 + 6 + 2 (exploded)\n5\n1",
                                       "14 = 6 + 6 + 2 (exploded)\n5\n1"}));
        // Reads the texts anew on each call, in a fixed order: the first five are compared word
        // for word in English below, and the whole list again after each return to a language.
        auto words = [&] {
            return QStringList{text(window.get(), "Frame1"),
                               text(window.get(), "cmdRoll"),
                               window->menuBar()->actions().value(0)->text(),
                               odds->windowTitle(),
                               text(odds, "lblSummary"),
                               find<QTabWidget>(odds, "tabOdds")->tabText(1),
                               log->windowTitle(),
                               text(log, "lblSession"),
                               text(log, "cmdNewSession")};
        };
        const QStringList english = words();
        // The numbers belong to 3 dice with target number 4, where each die succeeds half the
        // time: 1 - (1/2)^3 = 87.50%, 3 x 1/2 = 1.50, and three ones come up in (1/6)^3 = 1/216 =
        // 0.46%.
        QCOMPARE(
            english.mid(0, 5),
            (QStringList{"&Number of Dice", "&Roll", "Shortcuts", "Odds - Korvessan Dice Roller",
                         "At least one success: 87.50%\nExpected successes: 1.50\nChance of "
                         "Rule of One!: 0.46%"}));

        speak(QStringLiteral("de"));
        // The session line stands in as its own expected value, because it ends in a computed
        // average. Its fixed beginning is checked separately below. German numbers have a decimal
        // comma and a no-break space before the percent sign.
        QCOMPARE(words(),
                 (QStringList{"&Anzahl der Würfel", "&Würfeln", "Schnellzugriff",
                              "Chancen - Korvessan Dice Roller",
                              "Mindestens ein Erfolg: 87,50\u00a0%\nErwartete Erfolge: 1,50\n"
                              "Chance auf „Regel der Eins!“: 0,46\u00a0%",
                              "&Plan", "Wurfprotokoll - Korvessan Dice Roller",
                              text(log, "lblSession"), "&Neue Sitzung"}));
        QVERIFY(text(log, "lblSession").startsWith("Diese Sitzung: 1 Wurf, Glück im Schnitt "));
        QVERIFY(find<QAction>(window.get(), "Language_de")->isChecked());
        QCOMPARE(faces(), (QStringList{"Augen der Summen:\n14 = 6 + 6 + 2 (explodiert)\n5\n1",
                                       "14 = 6 + 6 + 2 (explodiert)\n5\n1"}));

        // Straight from German to Russian, without English in between: a text made by replacing
        // the English words on show would stay German here.
        speak(QStringLiteral("ru"));
        QCOMPARE(text(window.get(), "Frame1"), QString("&Число кубиков"));
        QVERIFY(text(odds, "lblSummary").startsWith("Хотя бы один успех: 87,50\u00a0%"));
        QCOMPARE(text(log, "cmdNewSession"), QString("&Новая сессия"));

        speak(QString());
        // The whole list this time, including the four texts that were not spelled out above,
        // against what was read before the first change.
        QCOMPARE(words(), english);
        QVERIFY(faces().at(1).contains("(exploded)"));
        QVERIFY(find<QAction>(window.get(), "Language_system")->isChecked());
    }

    // The choice outlives the program: the roll log keeps it.
    void theChoiceIsRemembered() {
        speak(QStringLiteral("pl"));
        QCOMPARE(fakes->rollLog.language(), std::string("pl"));
        speak(QString());
        // The system's language is kept as an empty string, not as the code of the language it
        // happens to be.
        QCOMPARE(fakes->rollLog.language(), std::string());
    }

    // The libraries tell what went wrong with its values; the windows word
    // it in the player's language.
    void whatTheLibrariesTellIsWordedInTheChosenLanguage() {
        using Where = LibraryCase::Where;
        for (const LibraryCase& c : libraryCases()) {
            // Each case gets a new window, so that neither a file nor a recorded warning of the
            // case before is left. The first round closes the window that `init` opened.
            closeWindow();
            // The full disk is played by files that fail in the step of writing. The folder case
            // needs no such help, as a real folder stands in the way.
            QVERIFY(c.where == Where::SettingsWarning && !c.folder
                        ? openWindow(std::make_unique<FaultyFiles>(FaultyFiles::Step::Write))
                        : openWindow());
            const std::string file = fakes->folder.file(c.file);
            if (c.folder) {
                // A folder cannot be made where a file of that name exists. Removing a file that
                // is not there is no error.
                std::filesystem::remove(file);
                std::filesystem::create_directories(file);
            } else if (c.bytes.empty()) {
                // SQLite creates a missing file but not the folder around it.
                std::filesystem::create_directories(std::filesystem::path(file).parent_path());
                storage::Connection newer(file, true);
                // The version 99 is the one the expected texts quote. The connection goes out of
                // scope at the end of this block, before the roll log or the pools window turns to
                // the file.
                newer.execute("CREATE TABLE future (x); PRAGMA user_version = 99;");
            } else {
                fakes->folder.write(c.file, c.bytes);
            }
            speak(QStringLiteral("de"));
            const QString expected = QString(c.shown).arg(QString::fromStdString(file));
            QString shown;
            if (c.where == Where::SettingsWarning) {
                about_dialog::AboutDialog about(fakes->services());
                about.show();
                QVERIFY(QTest::qWaitForWindowExposed(&about));
                click(&about, "cmdOK");
                QCOMPARE(fakes->messages.warnings.size(), 1);
                // Drops what comes before the first ": " and keeps the rest with any later ones,
                // so "a: b: c" gives "b: c". The expected texts contain ": " themselves, so
                // cutting at the last one would lose part of them.
                shown = fakes->messages.warnings[0].section(QStringLiteral(": "), 1);
            } else if (c.where == Where::LogStatus) {
                auto* log = openLog();
                QVERIFY2(log, c.name);
                shown = find<QLabel>(log, "lblLogStatus")->text();
            } else {
                history::PoolStore store(fakes->logDatabase);
                pools_dialog::PoolsDialog pools(fakes->services(), store, window.get());
                pools.show();
                QVERIFY(QTest::qWaitForWindowExposed(&pools));
                if (c.where == Where::PoolsStatus) {
                    shown = find<QLabel>(&pools, "lblPoolsStatus")->text();
                } else {
                    // Set before the click, because the import asks for its file while the click
                    // is being handled.
                    fakes->fileChooser.answer = QString::fromStdString(file);
                    click(&pools, "cmdImportPools");
                    QCOMPARE(fakes->messages.warnings.size(), 1);
                    shown = fakes->messages.warnings[0].section(QStringLiteral(": "), 1);
                }
            }
            // Compared by hand so that the failure can name the case, which a plain QCOMPARE in a
            // loop would not tell.
            QVERIFY2(shown == expected,
                     qPrintable(QStringLiteral("%1:\n%2\nnot\n%3")
                                    .arg(QLatin1String(c.name), shown, expected)));
        }
    }

    void whatIsWrittenForOtherProgramsIsTheSameInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const QString& code : languageCodes()) QTest::newRow(qPrintable(code)) << code;
    }
    void whatIsWrittenForOtherProgramsIsTheSameInEveryLanguage() {
        QFETCH(QString, language);
        // Rolled, copied and exported before the language changes: these results are what the
        // later ones are held against.
        rollWith("3", {6, 6, 2, 5, 1});
        auto* log = openLog();
        QVERIFY(log);
        // The first die exploded (6 + 6 + 2): its line carries a word.
        auto* rolls = find<QTableView>(log, "tblRolls");
        rolls->setCurrentIndex(rolls->model()->index(0, 0));
        click(log, "cmdCopyFaces");
        const QString faces = QApplication::clipboard()->text();
        QCOMPARE(faces, QStringLiteral("14 = 6 + 6 + 2 (exploded)\r\n5\r\n1"));
        const std::string csvFile = fakes->folder.file("rolls.csv");
        fakes->fileChooser.answer = QString::fromStdString(csvFile);
        click(log, "cmdExport");
        const std::string englishCsv = fakes->folder.read("rolls.csv");
        // An empty export would count as the beginning of any file, and the comparison at the end
        // would then prove nothing.
        QVERIFY(englishCsv.size() > 20);
        // With the old file gone, what is read later can come from the second export alone.
        std::filesystem::remove(csvFile);

        speak(language);
        // The totals from high to low, padded to two digits, then 3 dice, target number 4, the
        // highest total 14 and two successes, 14 and 5.
        const QString resultText = QStringLiteral("14 05 01 \r\n#D:3 TN:4 H#:14 S:2");
        // Checked twice: the text already on show must survive the change of language, and a roll
        // made afterwards must be written the same way.
        QCOMPARE(window->resultText(), resultText);
        rollWith("3", {6, 6, 2, 5, 1});
        QCOMPARE(window->resultText(), resultText);
        click(window.get(), "cmdCopy");
        QCOMPARE(QApplication::clipboard()->text(), resultText);

        // The newest roll, the same faces.
        rolls->setCurrentIndex(rolls->model()->index(0, 0));
        click(log, "cmdCopyFaces");
        QCOMPARE(QApplication::clipboard()->text(), faces);

        // The file chooser still holds the answer given for the first export, so this one goes to
        // the same path.
        click(log, "cmdExport");
        // Both rolls now: the first one's line as it was.
        const std::string csv = fakes->folder.read("rolls.csv");
        // A search for the last match limited to position 0 asks whether the file begins with the
        // earlier export. The newer roll has to come after the older one for this to hold.
        QVERIFY2(csv.rfind(englishCsv, 0) == 0, csv.c_str());

        // The user's locale here has the point as its decimal separator,
        // whatever the language's is.
        about_dialog::AboutDialog about(fakes->services());
        about.show();
        // Waits for the window to be active, not just exposed, since a field takes keyboard input
        // in an active window.
        QVERIFY(QTest::qWaitForWindowActive(&about));
        paste(find<QLineEdit>(&about, "txtOverNum"), QStringLiteral("2.5"));
        click(&about, "cmdOK");
        // Compared byte for byte, with the spaces around the 0 and the line ends. A number written
        // by the rules of German would read 2,5 here.
        QCOMPARE(fakes->folder.read("velk.ini"),
                 std::string("[Settings]\r\nAllowSuccess= 0 \r\nOverNum=2.5\r\n"));
    }
};

// Makes the `main` with its QApplication. The include after it brings in the moc output, which a
// class with Q_OBJECT defined in a .cpp file needs in order to link.
QTEST_MAIN(TranslatedWindowsTest)
#include "translated_windows_test.moc"
