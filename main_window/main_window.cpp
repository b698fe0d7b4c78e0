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
#include "main_window/entry_box.h"
#include "odds_window/odds_window.h"
#include "startup/settings_store.h"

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

QString fromStd(const std::string& s) { return QString::fromStdString(s); }

constexpr int kClientWidth = 4560 / 15;
constexpr int kClientHeight = 5505 / 15;

}  // namespace

MainWindow::MainWindow(ui_common::WindowServices services) : m_services(services) {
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
    setTabStops();

    // The client area below the menu bar is exactly 304 x 367 pixels.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    m_txtNumDice->setFocus(Qt::OtherFocusReason);

    loadRoutine();
}

MainWindow::~MainWindow() = default;

void MainWindow::loadRoutine() {
    // The generator came seeded with the services; only the mode starts here.
    m_d8Mode = false;
}

void MainWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    setCentralWidget(client);

    m_frame1 = new QGroupBox(tr("&Number of Dice"), client);
    m_frame1->setObjectName("Frame1");
    m_frame1->setGeometry(ui_common::units(120, 120, 4215, 1215));
    m_frame2 = new QGroupBox(tr("&Target Number"), client);
    m_frame2->setObjectName("Frame2");
    m_frame2->setGeometry(ui_common::units(120, 1440, 4215, 1215));

    auto makeEntry = [this](QGroupBox* frame, const char* name, const QString& text,
                            const QString& accessible) {
        auto* box = new EntryBox(text, frame);
        box->setObjectName(name);
        box->setGeometry(ui_common::units(2520, 240, 1095, 375));
        box->setFont(tahoma(12));
        box->setAlignment(Qt::AlignCenter);
        box->setAccessibleName(accessible);
        ui_common::rewriteOnChange(box, engine::normaliseEntryText);
        // After the rewrite above, which was connected first.
        connect(box, &QLineEdit::textChanged, this, &MainWindow::updateOdds);
        return box;
    };
    m_txtNumDice = makeEntry(m_frame1, "txtNumDice", "1", tr("Number of dice"));
    m_txtTargetNum = makeEntry(m_frame2, "txtTargetNum", "4", tr("Target number"));

    // The shortcut buttons: digits 0 to 9 in two rows and "+10" below.
    // Not tab stops, but a click gives them the focus, as it gives any
    // command button: coming back to the box then selects its whole text,
    // so the next digit typed replaces the value.
    auto makeShortcuts = [this](QGroupBox* frame, const char* arrayName, EntryBox* box,
                                const QString& what) {
        for (int index = 0; index <= 10; ++index) {
            const bool plusTen = index == 10;
            auto* button = new QPushButton(plusTen ? "+10" : QString::number(index), frame);
            button->setObjectName(QStringLiteral("%1_%2").arg(arrayName).arg(index));
            button->setProperty("index", index);
            button->setGeometry(plusTen ? ui_common::units(360, 840, 615, 255)
                                        : ui_common::units(120 + 360 * (index % 5),
                                                           index < 5 ? 240 : 480, 375, 255));
            button->setFocusPolicy(Qt::ClickFocus);
            button->setAccessibleName(plusTen ? tr("Add 10 to the %1").arg(what)
                                              : tr("Set the %1 to %2").arg(what).arg(index));
            connect(button, &QPushButton::clicked, this,
                    [this, box, index] { onShortcutClicked(box, index); });
        }
    };
    makeShortcuts(m_frame1, "cmdNumDie", m_txtNumDice, tr("number of dice"));
    makeShortcuts(m_frame2, "cmdTarNum", m_txtTargetNum, tr("target number"));

    const char* modeCaptions[2] = {"D6", "D8"};
    const int modeLeft[2] = {2280, 3240};
    for (int index = 0; index < 2; ++index) {
        auto* option = new QRadioButton(modeCaptions[index], m_frame1);
        option->setObjectName(QStringLiteral("optD6mode_%1").arg(index));
        option->setProperty("index", index);
        option->setGeometry(ui_common::units(modeLeft[index], 840, 615, 195));
        option->setAccessibleName(index == 0 ? tr("Six-sided dice") : tr("Eight-sided dice"));
        option->setFocusPolicy(Qt::ClickFocus);
        m_optD6mode[index] = option;
        connect(option, &QRadioButton::toggled, this, [this, index](bool on) {
            // The group is one tab stop, on its selected button.
            m_optD6mode[index]->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
            if (on) onDieModeSelected(index);
        });
    }
    m_chkOpenTest = new QCheckBox(tr("Open Test"), m_frame2);
    m_chkOpenTest->setObjectName("chkOpenTest");
    m_chkOpenTest->setGeometry(ui_common::units(2400, 840, 1335, 195));
    connect(m_chkOpenTest, &QCheckBox::toggled, this, &MainWindow::onOpenTestToggled);

    m_txtResult = new QPlainTextEdit(client);
    m_txtResult->setObjectName("txtResult");
    m_txtResult->setGeometry(ui_common::units(120, 2760, 2295, 2175));
    m_txtResult->setFont(tahoma(9));
    m_txtResult->setReadOnly(true);
    m_txtResult->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_txtResult->setFocusPolicy(Qt::StrongFocus);
    m_txtResult->setTabChangesFocus(true);
    m_txtResult->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_txtResult->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtResult->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_txtResult->setAccessibleName(tr("Result"));

    m_cmdRoll = new QPushButton(tr("&Roll"), client);
    m_cmdRoll->setObjectName("cmdRoll");
    m_cmdRoll->setGeometry(ui_common::units(2640, 2760, 1695, 495));
    m_cmdRoll->setFont(tahoma(9.75, true));
    m_cmdRoll->setAutoDefault(false);
    m_cmdRoll->setAccessibleName(tr("Roll"));
    connect(m_cmdRoll, &QPushButton::clicked, this, &MainWindow::onRollClicked);

    auto makeLabel = [client](const char* name, const QString& caption, QRect rect, QFont font) {
        auto* label = new QLabel(caption, client);
        label->setObjectName(name);
        label->setGeometry(rect);
        label->setFont(font);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        return label;
    };
    QLabel* label2 =
        makeLabel("Label2", tr("Highest Roll"), ui_common::units(2640, 3360, 1695, 255), tahoma(9));
    QLabel* label1 =
        makeLabel("Label1", tr("Successes"), ui_common::units(2640, 4200, 1695, 255), tahoma(9));

    auto makeDisplay = [client](const char* name, QRect rect, QColor colour,
                                const QString& accessible) {
        auto* box = new QLineEdit("0", client);
        box->setObjectName(name);
        box->setGeometry(rect);
        box->setFont(tahoma(12, true));
        box->setAlignment(Qt::AlignCenter);
        setColours(box, colour, Qt::black);
        box->setAccessibleName(accessible);
        return box;
    };
    m_txtHighest = makeDisplay("txtHighest", ui_common::units(2640, 3720, 1695, 375),
                               QColor(192, 192, 0), tr("Highest roll"));
    m_txtSuccess = makeDisplay("txtSuccess", ui_common::units(2640, 4560, 1695, 375),
                               QColor(0, 255, 0), tr("Successes"));
    label2->setBuddy(m_txtHighest);
    label1->setBuddy(m_txtSuccess);

    m_cmdCopy = new QPushButton(client);
    m_cmdCopy->setObjectName("cmdCopy");
    m_cmdCopy->setGeometry(ui_common::units(240, 5040, 495, 375));
    m_cmdCopy->setIcon(QIcon(ui_common::copyGlyphPixmap()));
    m_cmdCopy->setIconSize(QSize(16, 15));
    m_cmdCopy->setAutoDefault(false);
    {
        QPalette p = m_cmdCopy->palette();
        p.setColor(QPalette::Button, Qt::white);
        m_cmdCopy->setPalette(p);
    }
    m_cmdCopy->setToolTip(tr("Copy to clipboard"));
    m_cmdCopy->setAccessibleName(tr("Copy to clipboard"));
    connect(m_cmdCopy, &QPushButton::clicked, this, &MainWindow::onCopyClicked);

    m_chkSynopsis = new QCheckBox(tr("Synopsis"), client);
    m_chkSynopsis->setObjectName("chkSynopsis");
    m_chkSynopsis->setGeometry(ui_common::units(960, 5040, 1215, 255));
    m_chkSynopsis->setChecked(true);
    m_chkSynopsis->setToolTip(tr("include a summary of results"));

    m_lblRuleOfOne = makeLabel("lblRuleOfOne", tr("Rule of One!"),
                               ui_common::units(2040, 5040, 2295, 255), tahoma(9.75, true));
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
    connect(add("About", tr("About and Options"), QKeySequence()), &QAction::triggered, this,
            &MainWindow::onAboutTriggered);
}

void MainWindow::setTabStops() {
    QWidget* order[] = {m_txtNumDice,   m_txtTargetNum, m_cmdRoll,    m_txtResult,
                        m_txtSuccess,   m_txtHighest,   m_cmdCopy,    m_chkSynopsis,
                        m_optD6mode[1], m_optD6mode[0], m_chkOpenTest};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

void MainWindow::centreOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect area = screen->availableGeometry();
    QSize size = frameGeometry().size();
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

QString MainWindow::resultText() const { return m_resultText; }

void MainWindow::onRollClicked() {
    // Read and compute everything before writing anything: a roll that
    // fails leaves the window as it was.
    const QString diceText = m_txtNumDice->text();
    const QString targetText = m_txtTargetNum->text();
    const std::string dice = diceText.toStdString();
    const std::string target = targetText.toStdString();

    const startup::Settings& settings = m_services.settings.current();
    const engine::RollRequest request = engine::requestFromEntries(
        dice, target, m_d8Mode ? engine::DieMode::D8 : engine::DieMode::D6, settings.allowSuccess,
        settings.overNum);

    engine::RollOutcome outcome = engine::evaluateRoll(request, m_services.dice);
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
    writeText(m_txtSuccess,
              openTest ? QStringLiteral("0") : fromStd(engine::numberText(result.successes)));
    writeText(m_txtHighest, fromStd(engine::numberText(result.highest)));
    m_lblRuleOfOne->setVisible(result.allLowest);

    m_services.beeper.beep();
}

void MainWindow::onCopyClicked() {
    m_services.clipboard.clear();
    m_services.clipboard.setText(m_resultText);
}

void MainWindow::onDieModeSelected(int index) {
    m_d8Mode = index != 0;
    m_lblRuleOfOne->setText(m_d8Mode ? tr("Rule of Zero!") : tr("Rule of One!"));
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
        placeBeside(m_odds);
    }
    updateOdds();
    m_odds->show();
    m_odds->raise();
    m_odds->activateWindow();
}

void MainWindow::placeBeside(QWidget* other) const {
    // To the right of this window, else to its left, and on the screen.
    const QRect main = frameGeometry();
    QRect place(main.topRight() + QPoint(8, 0), other->size());
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        if (place.right() > area.right()) place.moveRight(main.left() - 8);
        if (place.left() < area.left()) place.moveLeft(area.left());
        if (place.bottom() > area.bottom()) place.moveBottom(area.bottom());
        if (place.top() < area.top()) place.moveTop(area.top());
    }
    other->move(place.topLeft());
}

void MainWindow::updateOdds() {
    if (!m_odds) return;
    m_odds->setInputs({.diceText = m_txtNumDice->text(),
                       .targetText = m_txtTargetNum->text(),
                       .mode = m_d8Mode ? engine::DieMode::D8 : engine::DieMode::D6,
                       .openTest = m_chkOpenTest->isChecked()});
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_odds) m_odds->close();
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
