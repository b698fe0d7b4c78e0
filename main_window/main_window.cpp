#include "main_window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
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
#include "odds_window/odds_window.h"
#include "startup/settings_store.h"
#include "ui_common/accessible_names.h"
#include "ui_common/faces_text.h"
#include "ui_common/resources.h"
#include "ui_common/rewrite_on_change.h"
#include "ui_common/texts.h"
#include "ui_common/units.h"
#include "ui_common/window_place.h"

namespace main_window {

namespace {

QFont tahoma(double points, bool bold = false) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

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

QString highestFacesText(engine::DieMode mode, const engine::RollResult& result) {
    const auto faces = ui_common::facesLines(mode, result.faces, kFacesInTooltip);
    if (!faces || faces->lines.isEmpty()) return {};
    const QString heading =
        faces->more > 0 ? MainWindow::tr("Faces of the %1 highest totals:").arg(kFacesInTooltip)
                        : MainWindow::tr("Faces of the totals:");
    return heading + QLatin1Char('\n') + faces->lines.join(QLatin1Char('\n'));
}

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

    buildControls();
    buildMenu();

    // The client area below the menu bar is exactly 304 x 367 pixels.
    const QRect client = placeOf("client");
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
    m_txtNumDice->setFocus(Qt::OtherFocusReason);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    setCentralWidget(client);

    auto* frame1 = new QGroupBox(tr("&Number of Dice"), client);
    frame1->setObjectName("Frame1");
    frame1->setGeometry(placeOf("Frame1"));
    auto* frame2 = new QGroupBox(tr("&Target Number"), client);
    frame2->setObjectName("Frame2");
    frame2->setGeometry(placeOf("Frame2"));

    auto makeEntry = [this](QGroupBox* frame, const char* name, const QString& text,
                            const QString& accessible) {
        auto* box = new EntryBox(text, frame);
        box->setObjectName(name);
        box->setGeometry(placeOf(name));
        box->setFont(tahoma(12));
        box->setAlignment(Qt::AlignCenter);
        box->setAccessibleName(accessible);
        ui_common::rewriteOnChange(box, engine::normaliseEntryText);
        // After the rewrite above, which was connected first.
        connect(box, &QLineEdit::textChanged, this, &MainWindow::updateOdds);
        return box;
    };
    m_txtNumDice = makeEntry(frame1, "txtNumDice", "1", tr("Number of dice"));
    m_txtTargetNum = makeEntry(frame2, "txtTargetNum", "4", tr("Target number"));

    // The shortcut buttons: digits 0 to 9 in two rows and "+10" below.
    // Not tab stops, but a click gives them the focus, as it gives any
    // command button: coming back to the box then selects its whole text,
    // so the next digit typed replaces the value.
    auto makeShortcuts = [this](QGroupBox* frame, const char* arrayName, EntryBox* box,
                                const QString& what) {
        for (int index = 0; index <= 10; ++index) {
            const bool plusTen = index == 10;
            const QString caption = plusTen ? QStringLiteral("+10") : QString::number(index);
            auto* button = new QPushButton(caption, frame);
            const QString name = QStringLiteral("%1_%2").arg(arrayName).arg(index);
            button->setObjectName(name);
            button->setProperty("index", index);
            button->setGeometry(placeOf(name.toStdString()));
            button->setFocusPolicy(Qt::ClickFocus);
            ui_common::nameAfterCaption(button, caption,
                                        plusTen ? tr("Add 10 to the %1").arg(what)
                                                : tr("Set the %1 to %2").arg(what).arg(index));
            connect(button, &QPushButton::clicked, this,
                    [this, box, index] { onShortcutClicked(box, index); });
        }
    };
    makeShortcuts(frame1, "cmdNumDie", m_txtNumDice, tr("number of dice"));
    makeShortcuts(frame2, "cmdTarNum", m_txtTargetNum, tr("target number"));

    const char* modeCaptions[2] = {"D6", "D8"};
    for (int index = 0; index < 2; ++index) {
        auto* option = new QRadioButton(modeCaptions[index], frame1);
        const QString name = QStringLiteral("optD6mode_%1").arg(index);
        option->setObjectName(name);
        option->setProperty("index", index);
        option->setGeometry(placeOf(name.toStdString()));
        ui_common::nameAfterCaption(option, option->text(),
                                    index == 0 ? tr("Six-sided dice") : tr("Eight-sided dice"));
        option->setFocusPolicy(Qt::ClickFocus);
        m_optD6mode[index] = option;
        connect(option, &QRadioButton::toggled, this, [this, index](bool on) {
            // The group is one tab stop, on its selected button.
            m_optD6mode[index]->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
            if (on) onDieModeSelected(index);
        });
    }
    m_chkOpenTest = new QCheckBox(tr("Open Test"), frame2);
    m_chkOpenTest->setObjectName("chkOpenTest");
    m_chkOpenTest->setGeometry(placeOf("chkOpenTest"));
    connect(m_chkOpenTest, &QCheckBox::toggled, this, &MainWindow::onOpenTestToggled);

    m_txtResult = new QPlainTextEdit(client);
    m_txtResult->setObjectName("txtResult");
    m_txtResult->setGeometry(placeOf("txtResult"));
    m_txtResult->setFont(tahoma(9));
    m_txtResult->setReadOnly(true);
    m_txtResult->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_txtResult->setFocusPolicy(Qt::StrongFocus);
    m_txtResult->setTabChangesFocus(true);
    m_txtResult->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_txtResult->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtResult->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_txtResult->setAccessibleName(tr("Result"));

    auto* cmdRoll = new QPushButton(tr("&Roll"), client);
    cmdRoll->setObjectName("cmdRoll");
    cmdRoll->setGeometry(placeOf("cmdRoll"));
    cmdRoll->setFont(tahoma(9.75, true));
    cmdRoll->setAutoDefault(false);
    cmdRoll->setAccessibleName(tr("Roll"));
    connect(cmdRoll, &QPushButton::clicked, this, &MainWindow::onRollClicked);

    auto makeLabel = [client](const char* name, const QString& caption, QFont font) {
        auto* label = new QLabel(caption, client);
        label->setObjectName(name);
        label->setGeometry(placeOf(name));
        label->setFont(font);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        return label;
    };
    QLabel* label2 = makeLabel("Label2", tr("Highest Roll"), tahoma(9));
    QLabel* label1 = makeLabel("Label1", tr("Successes"), tahoma(9));

    auto makeDisplay = [client](const char* name, QColor colour, const QString& accessible) {
        auto* box = new QLineEdit("0", client);
        box->setObjectName(name);
        box->setGeometry(placeOf(name));
        box->setFont(tahoma(12, true));
        box->setAlignment(Qt::AlignCenter);
        setColours(box, colour, Qt::black);
        box->setAccessibleName(accessible);
        return box;
    };
    m_txtHighest = makeDisplay("txtHighest", QColor(192, 192, 0), tr("Highest roll"));
    m_txtSuccess = makeDisplay("txtSuccess", QColor(0, 255, 0), tr("Successes"));
    label2->setBuddy(m_txtHighest);
    label1->setBuddy(m_txtSuccess);

    auto* cmdCopy = new QPushButton(client);
    cmdCopy->setObjectName("cmdCopy");
    cmdCopy->setGeometry(placeOf("cmdCopy"));
    cmdCopy->setIcon(QIcon(ui_common::copyGlyphPixmap()));
    cmdCopy->setIconSize(QSize(16, 15));
    cmdCopy->setAutoDefault(false);
    {
        QPalette p = cmdCopy->palette();
        p.setColor(QPalette::Button, Qt::white);
        cmdCopy->setPalette(p);
    }
    cmdCopy->setToolTip(tr("Copy to clipboard"));
    cmdCopy->setAccessibleName(tr("Copy to clipboard"));
    connect(cmdCopy, &QPushButton::clicked, this, &MainWindow::onCopyClicked);

    m_chkSynopsis = new QCheckBox(tr("Synopsis"), client);
    m_chkSynopsis->setObjectName("chkSynopsis");
    m_chkSynopsis->setGeometry(placeOf("chkSynopsis"));
    m_chkSynopsis->setChecked(true);
    m_chkSynopsis->setToolTip(tr("include a summary of results"));

    m_lblRuleOfOne = makeLabel("lblRuleOfOne", ui_common::lowestFacesWarning(engine::DieMode::D6),
                               tahoma(9.75, true));
    {
        QPalette p = m_lblRuleOfOne->palette();
        p.setColor(QPalette::WindowText, QColor(255, 0, 0));
        m_lblRuleOfOne->setPalette(p);
    }
    m_lblRuleOfOne->setVisible(false);
    // Selected last: selecting runs the mode handler, which sets the label.
    m_optD6mode[0]->setChecked(true);
    // The check box sits under the label's left end; keep it clickable.
    m_lblRuleOfOne->setAttribute(Qt::WA_TransparentForMouseEvents);

    QWidget* tabStops[] = {m_txtNumDice,   m_txtTargetNum, cmdRoll,      m_txtResult,
                           m_txtSuccess,   m_txtHighest,   cmdCopy,      m_chkSynopsis,
                           m_optD6mode[1], m_optD6mode[0], m_chkOpenTest};
    for (std::size_t i = 0; i + 1 < std::size(tabStops); ++i) {
        setTabOrder(tabStops[i], tabStops[i + 1]);
    }
}

void MainWindow::buildMenu() {
    QMenu* menu = menuBar()->addMenu(tr("Shortcuts"));
    menu->setObjectName("Shortcuts");
    auto add = [menu](const char* name, const QString& caption, QKeySequence key) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(key);
        return action;
    };
    connect(add("NumDice", tr("&Number of Dice"), QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, this, [this] { focusEntry(m_txtNumDice); });
    connect(add("TargNum", tr("&Target Number"), QKeySequence(Qt::CTRL | Qt::Key_T)),
            &QAction::triggered, this, [this] { focusEntry(m_txtTargetNum); });
    connect(add("Roll", tr("&Roll"), QKeySequence(Qt::CTRL | Qt::Key_R)), &QAction::triggered, this,
            &MainWindow::onRollClicked);
    connect(add("Odds", tr("Odds"), QKeySequence(Qt::CTRL | Qt::Key_O)), &QAction::triggered, this,
            &MainWindow::onOddsTriggered);
    connect(add("RollLog", tr("Roll Log"), QKeySequence(Qt::CTRL | Qt::Key_L)), &QAction::triggered,
            this, &MainWindow::onRollLogTriggered);
    connect(add("About", tr("About and Options"), QKeySequence()), &QAction::triggered, this,
            &MainWindow::onAboutTriggered);
    m_poolsMenu = new PoolsMenu(this, m_services, [this] { return currentPool(); });
    connect(m_poolsMenu, &PoolsMenu::poolChosen, this, &MainWindow::rollPool);
}

void MainWindow::centreOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect area = screen->availableGeometry();
    QSize size = frameGeometry().size();
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

QString MainWindow::resultText() const { return m_resultText; }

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

    // The faces go to the log and the result box's tooltip.
    engine::RollOutcome outcome =
        engine::evaluateRoll(request, m_services.dice, engine::KeepFaces::Yes);
    if (!outcome.ok()) {
        m_services.messages.warn(this, ui_common::appTitle(),
                                 fromStd(engine::rollErrorMessage(outcome.error)));
        return;
    }
    const engine::RollResult& result = outcome.result;
    const bool openTest = m_chkOpenTest->isChecked();
    const QString text = fromStd(
        engine::buildResultText(result, dice, target, m_chkSynopsis->isChecked(), openTest));

    m_resultText = text;
    m_txtResult->setPlainText(text);
    m_txtResult->setToolTip(highestFacesText(request.mode, result));
    writeText(m_txtSuccess,
              openTest ? QStringLiteral("0") : fromStd(engine::numberText(result.successes)));
    writeText(m_txtHighest, fromStd(engine::numberText(result.highest)));
    m_lblRuleOfOne->setVisible(result.allLowest);

    m_services.beeper.beep();
    logRoll(request, result, openTest, label);
}

void MainWindow::logRoll(const engine::RollRequest& request, const engine::RollResult& result,
                         bool openTest, const std::string& label) {
    if (!m_recorder->record({.source = history::Source::Window,
                             .label = label,
                             .request = request,
                             .openTest = openTest,
                             .synopsis = m_chkSynopsis->isChecked(),
                             .result = result,
                             .facesKept = true})) {
        return;
    }
    // A damaged log set aside is said once; a paused one, in the log window.
    if (const std::string notice = m_services.rollLog.takeNotice(); !notice.empty()) {
        m_services.messages.inform(this, ui_common::appTitle(), fromStd(notice));
    }
    if (m_rollLog) m_rollLog->rollLogged();
}

void MainWindow::enterPool(std::int16_t dice, double target, engine::DieMode mode, bool openTest) {
    writeText(m_txtNumDice, fromStd(engine::numberText(dice)));
    writeText(m_txtTargetNum, fromStd(engine::numberText(target)));
    m_optD6mode[mode == engine::DieMode::D8 ? 1 : 0]->setChecked(true);
    m_chkOpenTest->setChecked(openTest);
}

void MainWindow::repeatRoll(const history::RollRecord& roll) {
    enterPool(roll.request.diceCount, roll.request.targetNumber, roll.request.mode, roll.openTest);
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

void MainWindow::onCopyClicked() {
    m_services.clipboard.clear();
    m_services.clipboard.setText(m_resultText);
}

void MainWindow::onDieModeSelected(int index) {
    m_d8Mode = index != 0;
    m_lblRuleOfOne->setText(ui_common::lowestFacesWarning(modeOf(m_d8Mode)));
    updateOdds();
}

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
    updateOdds();
    m_odds->show();
    m_odds->raise();
    m_odds->activateWindow();
}

void MainWindow::onRollLogTriggered() {
    if (!m_rollLog) {
        m_rollLog = new log_window::LogWindow(m_services, *m_session, this);
        connect(m_rollLog, &log_window::LogWindow::repeatRequested, this, &MainWindow::repeatRoll);
        ui_common::placeBeside(m_rollLog, this);
    }
    m_rollLog->show();
    m_rollLog->raise();
    m_rollLog->activateWindow();
}

void MainWindow::updateOdds() {
    if (!m_odds) return;
    m_odds->setInputs({.diceText = m_txtNumDice->text(),
                       .targetText = m_txtTargetNum->text(),
                       .mode = modeOf(m_d8Mode),
                       .openTest = m_chkOpenTest->isChecked()});
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_odds) m_odds->close();
    if (m_rollLog) m_rollLog->close();
    QMainWindow::closeEvent(event);
}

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
    box->setFocus(Qt::ShortcutFocusReason);
}

void MainWindow::onAboutTriggered() {
    if (!m_about) m_about = std::make_unique<about_dialog::AboutDialog>(m_services);
    m_about->exec();
}

}  // namespace main_window
