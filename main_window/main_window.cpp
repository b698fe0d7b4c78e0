/*
 * Builds the main window in code and ties its controls to one roll path. roll() turns the entry
 * texts, die mode and settings into a request, then either evaluates it at once or sends it to a
 * table and files it under a nonce. A counted result from either route goes to showRoll(), which
 * displays it and passes it to logRoll(). Repeated rolls and saved pools are first entered into
 * the same controls by enterPool(). Translated captions come from retranslate(), which needs the
 * controls and menus to exist already.
 */
#include "main_window/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "about_dialog/about_dialog.h"
#include "engine/engine.h"
#include "history/pool.h"
#include "history/roll_log.h"
#include "history/roll_record.h"
#include "log_window/log_window.h"
#include "log_window/roll_session.h"
#include "main_window/entry_box.h"
#include "main_window/main_window_layout.h"
#include "main_window/pools_menu.h"
#include "main_window/roll_recorder.h"
#include "main_window/table_menu.h"
#include "odds_window/odds_window.h"
#include "startup/settings_store.h"
#include "translations/languages.h"
#include "translations/translator.h"
#include "ui_common/accessible_names.h"
#include "ui_common/faces_text.h"
#include "ui_common/log_texts.h"
#include "ui_common/resources.h"
#include "ui_common/rewrite_on_change.h"
#include "ui_common/texts.h"
#include "ui_common/units.h"
#include "ui_common/window_place.h"

namespace main_window {

namespace {

// The size is a double because some controls ask for 9.75 points; setPointSizeF() keeps the
// fraction that the integer setter could not take.
QFont tahoma(double points, bool bold = false) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Works on a copy of the widget's palette, so roles other than Text and Base keep their colours;
// nothing changes on screen until the copy is set back.
void setColours(QWidget* w, QColor text, QColor background) {
    QPalette p = w->palette();
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Base, background);
    w->setPalette(p);
}

// Writes only real changes: an identical write would still move the caret
// and clear the selection and the undo history.
void writeText(QLineEdit* box, const QString& text) {
    if (box->text() != text) box->setText(text);
}

using ui_common::fromStd;

// The place of a control of this window, in pixels. Every name asked for is
// in the table; a missing one is a programming error caught by the tests.
QRect placeOf(std::string_view name) {
    return ui_common::units(ui_common::findPlace(kMainWindowPlaces, name).value());
}

engine::DieMode modeOf(bool d8) { return d8 ? engine::DieMode::D8 : engine::DieMode::D6; }

}  // namespace

// Returns an empty string when there are no faces to list, which as a tooltip means that none
// appears. The heading speaks of the 20 highest totals only when some were left out; otherwise the
// list is complete and it says so. As a free function it borrows MainWindow's tr() for its
// translations.
QString highestFacesText(engine::DieMode mode, std::span<const std::uint8_t> faces) {
    const auto lines = ui_common::facesLines(mode, faces, kFacesInTooltip);
    if (!lines || lines->lines.isEmpty()) return {};
    const QString heading =
        lines->more > 0 ? MainWindow::tr("Faces of the %1 highest totals:").arg(kFacesInTooltip)
                        : MainWindow::tr("Faces of the totals:");
    return heading + QLatin1Char('\n') + lines->lines.join(QLatin1Char('\n'));
}

// Members are initialised in the order the class declares them, and the recorder's initialiser
// dereferences m_session. The session must therefore stay declared before the recorder.
MainWindow::MainWindow(ui_common::WindowServices services)
    : m_services(services),
      m_session(std::make_unique<log_window::RollSession>(services.rollLog)),
      m_recorder(std::make_unique<RollRecorder>(services.rollLog, *m_session)) {
    setObjectName("velk");
    ui_common::loadBundledFonts();
    // Resizable, with minimize and close but no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(ui_common::appTitle());
    setWindowIcon(ui_common::dieIcon());

    // The order matters: retranslate() dereferences the controls, the actions and both extra
    // menus. The height taken from the menu bar further down is asked for only once the menu
    // titles are in place.
    buildControls();
    buildMenu();
    retranslate();

    // The client area below the menu bar is exactly 304 x 367 pixels.
    const QRect client = placeOf("client");
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
    // The window is not shown yet, so this only marks the box that will take the focus. When the
    // window first becomes active, EntryBox counts that as its first focus and selects the text,
    // so the first digit typed replaces the 1.
    m_txtNumDice->setFocus(Qt::OtherFocusReason);
}

// Defaulted here rather than in the header, because the unique_ptr members point to types that are
// only forward declared there, and deleting them needs the full definitions.
MainWindow::~MainWindow() = default;

// Creates the controls, mostly without captions, and connects them as it goes. Handlers can
// therefore already run in here, and whatever they touch must have been created before the change
// that sets them off.
void MainWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    setCentralWidget(client);

    m_frame1 = new QGroupBox(client);
    m_frame1->setObjectName("Frame1");
    m_frame1->setGeometry(placeOf("Frame1"));
    m_frame2 = new QGroupBox(client);
    m_frame2->setObjectName("Frame2");
    m_frame2->setGeometry(placeOf("Frame2"));

    // The starting text goes in through the constructor, before anything is connected, so neither
    // the rewrite nor updateOdds() runs for it.
    auto makeEntry = [this](QGroupBox* frame, const char* name, const QString& text) {
        auto* box = new EntryBox(text, frame);
        box->setObjectName(name);
        box->setGeometry(placeOf(name));
        box->setFont(tahoma(12));
        box->setAlignment(Qt::AlignCenter);
        ui_common::rewriteOnChange(box, engine::normaliseEntryText);
        // After the rewrite above, which was connected first.
        connect(box, &QLineEdit::textChanged, this, &MainWindow::updateOdds);
        return box;
    };
    m_txtNumDice = makeEntry(m_frame1, "txtNumDice", "1");
    m_txtTargetNum = makeEntry(m_frame2, "txtTargetNum", "4");

    // The shortcut buttons: digits 0 to 9 in two rows and "+10" below.
    // Not tab stops, but a click gives them the focus, as it gives any
    // command button: coming back to the box then selects its whole text,
    // so the next digit typed replaces the value.
    auto makeShortcuts = [this](QGroupBox* frame, const char* arrayName, EntryBox* box,
                                std::array<QPushButton*, 11>& buttons) {
        for (int index = 0; index <= 10; ++index) {
            const QString caption = index == 10 ? QStringLiteral("+10") : QString::number(index);
            auto* button = new QPushButton(caption, frame);
            const QString name = QStringLiteral("%1_%2").arg(arrayName).arg(index);
            button->setObjectName(name);
            button->setProperty("index", index);
            // The object name is also the key into the table of places, so renaming a button here
            // without its table entry would make placeOf() fail while the window is being built.
            button->setGeometry(placeOf(name.toStdString()));
            button->setFocusPolicy(Qt::ClickFocus);
            // The box and the index are captured by value, since both are locals that are gone by
            // the time of a click.
            connect(button, &QPushButton::clicked, this,
                    [this, box, index] { onShortcutClicked(box, index); });
            buttons[static_cast<std::size_t>(index)] = button;
        }
    };
    makeShortcuts(m_frame1, "cmdNumDie", m_txtNumDice, m_cmdNumDie);
    makeShortcuts(m_frame2, "cmdTarNum", m_txtTargetNum, m_cmdTarNum);

    for (int index = 0; index < 2; ++index) {
        auto* option = new QRadioButton(m_frame1);
        const QString name = QStringLiteral("optD6mode_%1").arg(index);
        option->setObjectName(name);
        option->setProperty("index", index);
        option->setGeometry(placeOf(name.toStdString()));
        option->setFocusPolicy(Qt::ClickFocus);
        m_optD6mode[index] = option;
        // The two buttons share a parent, so Qt unchecks one when the other is checked, and both
        // emit toggled. Each then adjusts its own focus policy, but only the one turned on reports
        // the mode, so the handler runs once per change.
        connect(option, &QRadioButton::toggled, this, [this, index](bool on) {
            // The group is one tab stop, on its selected button.
            m_optD6mode[index]->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
            if (on) onDieModeSelected(index);
        });
    }
    m_chkOpenTest = new QCheckBox(m_frame2);
    m_chkOpenTest->setObjectName("chkOpenTest");
    m_chkOpenTest->setGeometry(placeOf("chkOpenTest"));
    connect(m_chkOpenTest, &QCheckBox::toggled, this, &MainWindow::onOpenTestToggled);

    m_txtResult = new QPlainTextEdit(client);
    m_txtResult->setObjectName("txtResult");
    m_txtResult->setGeometry(placeOf("txtResult"));
    m_txtResult->setFont(tahoma(9));
    m_txtResult->setReadOnly(true);
    // Must follow setReadOnly(), which resets these flags to its own choice; set earlier,
    // selecting by keyboard would be lost.
    m_txtResult->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_txtResult->setFocusPolicy(Qt::StrongFocus);
    m_txtResult->setTabChangesFocus(true);
    m_txtResult->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Lines wrap at the width of the view, so a scroll bar that is always present keeps that width
    // the same for short and long results.
    m_txtResult->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtResult->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_cmdRoll = new QPushButton(client);
    m_cmdRoll->setObjectName("cmdRoll");
    m_cmdRoll->setGeometry(placeOf("cmdRoll"));
    m_cmdRoll->setFont(tahoma(9.75, true));
    m_cmdRoll->setAutoDefault(false);
    connect(m_cmdRoll, &QPushButton::clicked, this, &MainWindow::onRollClicked);

    auto makeLabel = [client](const char* name, QFont font) {
        auto* label = new QLabel(client);
        label->setObjectName(name);
        label->setGeometry(placeOf(name));
        label->setFont(font);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        return label;
    };
    m_label2 = makeLabel("Label2", tahoma(9));
    m_label1 = makeLabel("Label1", tahoma(9));

    auto makeDisplay = [client](const char* name, QColor colour) {
        auto* box = new QLineEdit("0", client);
        box->setObjectName(name);
        box->setGeometry(placeOf(name));
        box->setFont(tahoma(12, true));
        box->setAlignment(Qt::AlignCenter);
        setColours(box, colour, Qt::black);
        return box;
    };
    m_txtHighest = makeDisplay("txtHighest", QColor(192, 192, 0));
    m_txtSuccess = makeDisplay("txtSuccess", QColor(0, 255, 0));
    m_label2->setBuddy(m_txtHighest);
    m_label1->setBuddy(m_txtSuccess);

    m_cmdCopy = new QPushButton(client);
    m_cmdCopy->setObjectName("cmdCopy");
    m_cmdCopy->setGeometry(placeOf("cmdCopy"));
    m_cmdCopy->setIcon(QIcon(ui_common::copyGlyphPixmap()));
    m_cmdCopy->setIconSize(QSize(16, 15));
    m_cmdCopy->setAutoDefault(false);
    {
        QPalette p = m_cmdCopy->palette();
        p.setColor(QPalette::Button, Qt::white);
        m_cmdCopy->setPalette(p);
    }
    connect(m_cmdCopy, &QPushButton::clicked, this, &MainWindow::onCopyClicked);

    m_chkSynopsis = new QCheckBox(client);
    m_chkSynopsis->setObjectName("chkSynopsis");
    m_chkSynopsis->setGeometry(placeOf("chkSynopsis"));
    // Nothing is connected to this box. It is read when a result is shown and again when it is
    // logged, so switching it leaves a text already on display as it is.
    m_chkSynopsis->setChecked(true);

    m_lblRuleOfOne = makeLabel("lblRuleOfOne", tahoma(9.75, true));
    {
        QPalette p = m_lblRuleOfOne->palette();
        p.setColor(QPalette::WindowText, QColor(255, 0, 0));
        m_lblRuleOfOne->setPalette(p);
    }
    // Stays hidden until showRoll() meets a result with allLowest set. Its text is kept up to date
    // meanwhile, by onDieModeSelected() and retranslate().
    m_lblRuleOfOne->setVisible(false);
    // Selected last: selecting runs the mode handler, which sets the label.
    m_optD6mode[0]->setChecked(true);
    // The check box sits under the label's left end; keep it clickable.
    m_lblRuleOfOne->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Each call places one widget directly after another, so the pairs must be linked from front
    // to back: 11 entries make 10 calls. Both die mode buttons are listed although only the
    // checked one accepts Tab. The digit buttons are left out, as they take the focus by click
    // only.
    QWidget* tabStops[] = {m_txtNumDice,   m_txtTargetNum, m_cmdRoll,    m_txtResult,
                           m_txtSuccess,   m_txtHighest,   m_cmdCopy,    m_chkSynopsis,
                           m_optD6mode[1], m_optD6mode[0], m_chkOpenTest};
    for (std::size_t i = 0; i + 1 < std::size(tabStops); ++i) {
        setTabOrder(tabStops[i], tabStops[i + 1]);
    }
}

// Items appear in the order they are added. Their texts stay empty until retranslate(), so here
// they are told apart by object name.
void MainWindow::buildMenu() {
    m_shortcuts = menuBar()->addMenu(QString());
    m_shortcuts->setObjectName("Shortcuts");
    auto add = [this](const char* name, QKeySequence key) {
        QAction* action = m_shortcuts->addAction(QString());
        action->setObjectName(name);
        action->setShortcut(key);
        return action;
    };
    m_numDice = add("NumDice", QKeySequence(Qt::CTRL | Qt::Key_N));
    m_targNum = add("TargNum", QKeySequence(Qt::CTRL | Qt::Key_T));
    m_roll = add("Roll", QKeySequence(Qt::CTRL | Qt::Key_R));
    m_oddsItem = add("Odds", QKeySequence(Qt::CTRL | Qt::Key_O));
    m_rollLogItem = add("RollLog", QKeySequence(Qt::CTRL | Qt::Key_L));
    // Language, before About and Options, which stays the last item.
    buildLanguageMenu(m_shortcuts);
    m_about = add("About", QKeySequence());
    connect(m_numDice, &QAction::triggered, this, [this] { focusEntry(m_txtNumDice); });
    connect(m_targNum, &QAction::triggered, this, [this] { focusEntry(m_txtTargetNum); });
    connect(m_roll, &QAction::triggered, this, &MainWindow::onRollClicked);
    connect(m_oddsItem, &QAction::triggered, this, &MainWindow::onOddsTriggered);
    connect(m_rollLogItem, &QAction::triggered, this, &MainWindow::onRollLogTriggered);
    connect(m_about, &QAction::triggered, this, &MainWindow::onAboutTriggered);
    // The menu gets a function rather than a pool, so that it reads the boxes as they are at the
    // moment it asks, not as they were at start-up.
    m_poolsMenu = new PoolsMenu(this, m_services, [this] { return currentPool(); });
    connect(m_poolsMenu, &PoolsMenu::poolChosen, this, &MainWindow::rollPool);
    m_tableMenu = new TableMenu(this, m_services, [this] { return currentPool(); });
    connect(m_tableMenu, &TableMenu::rollAnswered, this, &MainWindow::onTableRoll);
    connect(m_tableMenu, &TableMenu::rollRefused, this,
            [this](const std::string& nonce, const QString& sentence) {
                // With the entry gone, a late answer carrying this nonce finds nothing in
                // onTableRoll() and is ignored.
                m_tableRolls.erase(nonce);
                m_services.messages.warn(this, ui_common::appTitle(), sentence);
            });
}

// Each item carries its language code as data, and the empty code stands for the system's
// language, giving the object name Language_system. The group reports only items the user
// triggers, so ticking the current choice while building does not call chooseLanguage(). Languages
// listed by their own names need no translation; only the system item gets its text from
// retranslate().
void MainWindow::buildLanguageMenu(QMenu* menu) {
    m_language = menu->addMenu(QString());
    m_language->setObjectName("Language");
    // One choice at a time: the system's language, or one by its own name.
    m_languages = new QActionGroup(m_language);
    auto add = [this](const QString& code, const QString& name) {
        QAction* item = m_language->addAction(name);
        item->setObjectName(
            QStringLiteral("Language_%1").arg(code.isEmpty() ? QStringLiteral("system") : code));
        item->setData(code);
        item->setCheckable(true);
        item->setChecked(code == m_services.translator.chosen());
        m_languages->addAction(item);
        return item;
    };
    m_systemLanguage = add(QString(), QString());
    m_language->addSeparator();
    for (const translations::Language& language : translations::kLanguages) {
        add(QString::fromLatin1(language.code), QString::fromUtf8(language.name));
    }
    connect(m_languages, &QActionGroup::triggered, this,
            [this](QAction* item) { chooseLanguage(item->data().toString()); });
}

// Sets no texts itself: they follow when Qt delivers the LanguageChange event to changeEvent().
// What is stored is the choice the translator reports afterwards, not the code passed in.
void MainWindow::chooseLanguage(const QString& code) {
    m_services.translator.choose(code);
    // Remembered for the next start; a log that cannot be written keeps
    // the choice for this run only, and says why in the log window.
    m_services.rollLog.setLanguage(m_services.translator.chosen().toStdString());
}

// Can run any number of times, as it only overwrites texts. The result text is left in the
// language it was built in, but its tooltip can be made anew from the stored faces. A caption must
// be set before nameAfterCaption() is called, since that call is handed the caption as it then
// stands.
void MainWindow::retranslate() {
    m_frame1->setTitle(tr("&Number of Dice"));
    m_frame2->setTitle(tr("&Target Number"));
    m_txtNumDice->setAccessibleName(tr("Number of dice"));
    m_txtTargetNum->setAccessibleName(tr("Target number"));
    for (int index = 0; index <= 10; ++index) {
        const auto at = static_cast<std::size_t>(index);
        ui_common::nameAfterCaption(m_cmdNumDie[at], m_cmdNumDie[at]->text(),
                                    index == 10 ? tr("Add 10 to the number of dice")
                                                : tr("Set the number of dice to %1").arg(index));
        ui_common::nameAfterCaption(m_cmdTarNum[at], m_cmdTarNum[at]->text(),
                                    index == 10 ? tr("Add 10 to the target number")
                                                : tr("Set the target number to %1").arg(index));
    }
    const engine::DieMode modes[2] = {engine::DieMode::D6, engine::DieMode::D8};
    for (int index = 0; index < 2; ++index) {
        m_optD6mode[index]->setText(ui_common::dieName(modes[index]));
        ui_common::nameAfterCaption(m_optD6mode[index], m_optD6mode[index]->text(),
                                    index == 0 ? tr("Six-sided dice") : tr("Eight-sided dice"));
    }
    m_chkOpenTest->setText(tr("Open Test"));
    m_txtResult->setAccessibleName(tr("Result"));
    // m_faces is empty until a roll has been shown, and then there is no tooltip to translate.
    if (!m_faces.empty()) m_txtResult->setToolTip(highestFacesText(m_facesMode, m_faces));
    m_cmdRoll->setText(tr("&Roll"));
    ui_common::nameAfterCaption(m_cmdRoll, m_cmdRoll->text(), QString());
    m_label2->setText(tr("Highest Roll"));
    m_label1->setText(tr("Successes"));
    m_txtHighest->setAccessibleName(tr("Highest roll"));
    m_txtSuccess->setAccessibleName(tr("Successes"));
    m_cmdCopy->setToolTip(tr("Copy to clipboard"));
    m_cmdCopy->setAccessibleName(tr("Copy to clipboard"));
    m_chkSynopsis->setText(tr("Synopsis"));
    m_chkSynopsis->setToolTip(tr("include a summary of results"));
    m_lblRuleOfOne->setText(ui_common::lowestFacesWarning(modeOf(m_d8Mode)));

    m_shortcuts->setTitle(tr("Shortcuts"));
    m_numDice->setText(tr("&Number of Dice"));
    m_targNum->setText(tr("&Target Number"));
    m_roll->setText(tr("&Roll"));
    m_oddsItem->setText(tr("Odds"));
    m_rollLogItem->setText(tr("Roll Log"));
    m_about->setText(tr("About and Options"));
    m_language->setTitle(tr("&Language"));
    m_systemLanguage->setText(tr("System language"));
    m_poolsMenu->retranslate();
    m_tableMenu->retranslate();
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QMainWindow::changeEvent(event);
}

// Uses the frame's size, so the title bar counts once the window has one, and the screen's free
// area, which leaves out the taskbar. With a free area of 1920 x 1040 at the origin and a frame of
// 320 x 420, the centre is (959, 519) and the window goes to (799, 309). On a second screen the
// centre already includes that screen's offset.
void MainWindow::centreOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect area = screen->availableGeometry();
    QSize size = frameGeometry().size();
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

// Returns the stored string rather than reading the box, because QPlainTextEdit gives its text
// back with bare line feeds.
QString MainWindow::resultText() const { return m_resultText; }

// The button and Ctrl+R both come here, and their rolls carry no label.
void MainWindow::onRollClicked() { roll({}); }

void MainWindow::roll(const std::string& label) {
    // Read and compute everything before writing anything: a roll that
    // fails leaves the window as it was.
    const QString diceText = m_txtNumDice->text();
    const QString targetText = m_txtTargetNum->text();
    const std::string dice = diceText.toStdString();
    const std::string target = targetText.toStdString();

    const startup::Settings& settings = m_services.settings.current();
    const engine::RollRequest request = engine::requestFromEntries(
        dice, target, modeOf(m_d8Mode), settings.allowSuccess, settings.overNum);

    const bool openTest = m_chkOpenTest->isChecked();
    if (m_tableMenu->seated()) {
        // At a table the table rolls: never here instead, even when it
        // cannot be reached.
        QString why;
        // An empty nonce means the request was not sent, and the reason is then in `why`. Nothing
        // in the window has changed at that point.
        const std::string nonce = m_tableMenu->roll(request, openTest, label, why);
        if (nonce.empty()) {
            m_services.messages.warn(this, ui_common::appTitle(), why);
            return;
        }
        // Filed only after the call has returned, because the nonce is the key; an answer emitted
        // from inside that call would find no entry and be dropped. The entry texts are kept as
        // they were when sent, since the player may change the boxes before the answer comes.
        m_tableRolls[nonce] = {.request = request,
                               .dice = dice,
                               .target = target,
                               .openTest = openTest,
                               .label = label};
        return;
    }

    // The faces go to the log and the result box's tooltip.
    engine::RollOutcome outcome =
        engine::evaluateRoll(request, m_services.dice, engine::KeepFaces::Yes);
    if (!outcome.ok()) {
        m_services.messages.warn(this, ui_common::appTitle(),
                                 ui_common::rollErrorText(outcome.error));
        return;
    }
    // The empty room and request at the end mark a roll made here rather than at a table.
    showRoll({.request = request, .dice = dice, .target = target, .openTest = openTest,
              .label = label},
             std::move(outcome.result), {}, {});
}

// Takes everything about the pool from `shown`, not from the controls, because a table's answer
// can arrive after the player has changed them. The synopsis switch is the exception: it is read
// now, for both kinds of roll.
void MainWindow::showRoll(const ShownRoll& shown, engine::RollResult result,
                          const std::string& tableRoom, const std::string& tableRequest) {
    const engine::RollRequest& request = shown.request;
    const bool openTest = shown.openTest;
    const QString text = fromStd(engine::buildResultText(result, shown.dice, shown.target,
                                                         m_chkSynopsis->isChecked(), openTest));

    m_resultText = text;
    m_txtResult->setPlainText(text);
    m_txtResult->setToolTip(highestFacesText(request.mode, result.faces));
    // An open test has no target to count against, so its successes are shown as 0 and the highest
    // total is what matters.
    writeText(m_txtSuccess,
              openTest ? QStringLiteral("0") : fromStd(engine::numberText(result.successes)));
    writeText(m_txtHighest, fromStd(engine::numberText(result.highest)));
    m_lblRuleOfOne->setVisible(result.allLowest);

    m_services.beeper.beep();
    logRoll(request, result, openTest, shown.label, tableRoom, tableRequest);
    m_facesMode = request.mode;
    // The faces are moved out last: the tooltip and the log both read them from `result` above.
    // They are stored with the mode they were rolled in, so that retranslate() does not depend on
    // the die mode selected later.
    m_faces = std::move(result.faces);
}

// Matches an answer to the roll that asked for it; a nonce that is not waiting here is ignored.
// The answer is then shown if it counted, only logged if it was hidden, and otherwise reported as
// an error.
void MainWindow::onTableRoll(const TableRoll& roll) {
    const auto found = m_tableRolls.find(roll.nonce);
    if (found == m_tableRolls.end()) return;
    // Copied, because erasing the entry would leave a reference dangling. Erasing before anything
    // is shown also means that a second answer with the same nonce has no effect.
    const ShownRoll shown = found->second;
    m_tableRolls.erase(found);
    if (roll.counted) {
        showRoll(shown, roll.result, roll.room, roll.request);
    } else if (roll.hidden) {
        // A blind roll: the table keeps its result from this player; the
        // log keeps the request, for checking the room's log later.
        logRoll(shown.request, {}, shown.openTest, shown.label, roll.room, roll.request);
    } else {
        m_services.messages.warn(this, ui_common::appTitle(), fromStd(roll.error));
    }
}

void MainWindow::logRoll(const engine::RollRequest& request, const engine::RollResult& result,
                         bool openTest, const std::string& label, const std::string& tableRoom,
                         const std::string& tableRequest) {
    // When nothing was recorded, both the notice and the log window's update are skipped.
    if (!m_recorder->record({.source = history::Source::Window,
                             .label = label,
                             .request = request,
                             .openTest = openTest,
                             .synopsis = m_chkSynopsis->isChecked(),
                             .result = result,
                             .facesKept = !result.totals.empty(),
                             .tableRoom = tableRoom,
                             .tableRequest = tableRequest})) {
        return;
    }
    // A damaged log set aside is said once; a paused one, in the log window.
    if (const std::optional<history::LogSetAside> setAside = m_services.rollLog.takeSetAside()) {
        m_services.messages.inform(this, ui_common::appTitle(),
                                   ui_common::logSetAsideText(*setAside));
    }
    // The log window exists only once it has been opened; before that there is nothing to update.
    if (m_rollLog) m_rollLog->rollLogged();
}

// Changes the controls themselves, so their usual handlers run: the mode and the warning text
// follow, the target box is enabled or disabled, and the odds window is told. For 6 eight-sided
// dice against 5, the boxes get 6 and 5 and button 1 is checked. The target is written for an open
// test too, as a disabled box still accepts text from code.
void MainWindow::enterPool(std::int16_t dice, double target, engine::DieMode mode, bool openTest) {
    writeText(m_txtNumDice, fromStd(engine::numberText(dice)));
    writeText(m_txtTargetNum, fromStd(engine::numberText(target)));
    m_optD6mode[mode == engine::DieMode::D8 ? 1 : 0]->setChecked(true);
    m_chkOpenTest->setChecked(openTest);
}

void MainWindow::repeatRoll(const history::RollRecord& roll) {
    enterPool(roll.request.diceCount, roll.request.targetNumber, roll.request.mode, roll.openTest);
    // The parameter hides the method of the same name, hence `this->`.
    this->roll(roll.label);
}

void MainWindow::rollPool(const history::Pool& pool) {
    enterPool(pool.dice, pool.target, pool.mode, pool.openTest);
    roll(pool.name);
}

history::Pool MainWindow::currentPool() const {
    return {.name = {},
            .dice = engine::entryValue(m_txtNumDice->text().toStdString()),
            .target = engine::entryValue(m_txtTargetNum->text().toStdString()),
            .mode = modeOf(m_d8Mode),
            .openTest = m_chkOpenTest->isChecked()};
}

// Copies the whole stored result, whatever is selected in the box, with its CR LF line breaks.
void MainWindow::onCopyClicked() {
    m_services.clipboard.clear();
    m_services.clipboard.setText(m_resultText);
}

// The mode is stored first because both calls below read it. This also runs once from
// buildControls(), when there is no odds window yet.
void MainWindow::onDieModeSelected(int index) {
    m_d8Mode = index != 0;
    m_lblRuleOfOne->setText(ui_common::lowestFacesWarning(modeOf(m_d8Mode)));
    updateOdds();
}

// The disabled box keeps its text, so switching Open Test off again brings back the earlier
// target.
void MainWindow::onOpenTestToggled() {
    m_txtTargetNum->setEnabled(!m_chkOpenTest->isChecked());
    updateOdds();
}

void MainWindow::onOddsTriggered() {
    // Made when first asked for, so that start-up pays nothing for it.
    if (!m_odds) {
        m_odds = new odds_window::OddsWindow(m_services, this);
        ui_common::placeBeside(m_odds, this);
        // A pool chosen on the Plan tab is typed into the boxes, as if by
        // hand, and the odds follow it like any other change.
        connect(m_odds, &odds_window::OddsWindow::diceCountChosen, this,
                [this](int dice) { writeText(m_txtNumDice, QString::number(dice)); });
        connect(m_odds, &odds_window::OddsWindow::poolChosen, this, [this](int dice, int target) {
            writeText(m_txtNumDice, QString::number(dice));
            writeText(m_txtTargetNum, QString::number(target));
        });
    }
    // Changes made before the window existed never reached it, so it is given the current state on
    // each opening. It was placed beside this one only when it was created, and a later opening
    // does not move it.
    updateOdds();
    m_odds->show();
    m_odds->raise();
    m_odds->activateWindow();
}

void MainWindow::onRollLogTriggered() {
    if (!m_rollLog) {
        // Given the same session object as the recorder, so that the log window and the recorder
        // agree on where the session starts, also after a restart.
        m_rollLog = new log_window::LogWindow(m_services, *m_session, this);
        connect(m_rollLog, &log_window::LogWindow::repeatRequested, this, &MainWindow::repeatRoll);
        ui_common::placeBeside(m_rollLog, this);
    }
    m_rollLog->show();
    m_rollLog->raise();
    m_rollLog->activateWindow();
}

// Sends the full state each time rather than the one change, so callers need not say what changed.
void MainWindow::updateOdds() {
    if (!m_odds) return;
    m_odds->setInputs({.diceText = m_txtNumDice->text(),
                       .targetText = m_txtTargetNum->text(),
                       .mode = modeOf(m_d8Mode),
                       .openTest = m_chkOpenTest->isChecked()});
}

// The two windows are children by ownership but windows of their own, so each is closed
// explicitly. What close() returns is not looked at: the main window goes on closing either way.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_odds) m_odds->close();
    if (m_rollLog) m_rollLog->close();
    QMainWindow::closeEvent(event);
}

// Resets the success count, since it belongs to a roll made with other entries; the result text
// and the highest total stay. Digits replace the value and +10 adds to it: from 7, +10 gives 17,
// and then 3 gives 3, not 173.
void MainWindow::onShortcutClicked(QLineEdit* box, int index) {
    writeText(m_txtSuccess, QStringLiteral("0"));
    if (index > 9) {
        double sum = engine::leadingNumber(box->text().toStdString()) + 10;
        writeText(box, fromStd(engine::numberText(sum)));
    } else {
        writeText(box, QString::number(index));
    }
}

void MainWindow::focusEntry(QLineEdit* box) {
    // A box that already has the focus keeps its caret: typing 12, Ctrl+N,
    // 3 gives 123. A disabled box cannot take the focus; the command then
    // does nothing.
    if (!box->isEnabled() || box->hasFocus()) return;
    // EntryBox answers this focus reason by selecting its whole text, so the next digit typed
    // replaces the value.
    box->setFocus(Qt::ShortcutFocusReason);
}

// The dialog is made on first use and kept, so later openings show the same object. exec() returns
// only when the dialog has been closed.
void MainWindow::onAboutTriggered() {
    if (!m_aboutDialog) m_aboutDialog = std::make_unique<about_dialog::AboutDialog>(m_services);
    m_aboutDialog->exec();
}

}  // namespace main_window
