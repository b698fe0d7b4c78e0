/*
 * Builds the dice window and turns clicks, menu commands and shortcut keys into rolls. The
 * constructor makes the controls first, because the tab order and the first focus need them, and
 * picks the random source last; no roll can start before that. Each roll gathers the entry texts,
 * D8Mode and the statup settings into one request, has the engine evaluate it, and writes the
 * display only when that succeeded. resultText_ then keeps the text for the copy command. Child
 * widgets belong to Qt's parent tree, while the window's own source and the About dialog are held
 * by unique_ptr.
 */
#include "main_window/velk.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "engine/engine.h"
#include "main_window/entry_box.h"
#include "startup/statup.h"

namespace {

// Sizes are in points and may be fractional: setPointSizeF takes 9.75 as it is, which the integer
// setPointSize could not.
QFont Tahoma(double points, bool bold = false) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Changes two roles in a copy of the widget's own palette, so its other colours stay. Text and
// Base are what a line edit draws its characters and its field with; a label uses WindowText, so
// lblRuleOfOne_ is coloured separately.
void SetColours(QWidget* w, QColor text, QColor background) {
    QPalette p = w->palette();
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Base, background);
    w->setPalette(p);
}

// Writes only real changes: an identical write would still move the caret
// and clear the selection and the undo history.
void WriteText(QLineEdit* box, const QString& text) {
    if (box->text() != text) box->setText(text);
}

QString FromStd(const std::string& s) { return QString::fromStdString(s); }

// Both divisions are exact, 4560 / 15 = 304 and 5505 / 15 = 367. Integer division would silently
// drop the remainder of a number that 15 does not divide.
constexpr int kClientWidth = 4560 / 15;
constexpr int kClientHeight = 5505 / 15;

}  // namespace

velk::velk(VelkServices services) : services_(services) {
    setObjectName("velk");
    ui_common::LoadBundledFonts();
    // Resizable, with minimize and close but no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(ui_common::AppTitle());
    setWindowIcon(ui_common::DieIcon());

    BuildControls();
    // Must come before the resize below, which adds the menu bar's height hint: the hint depends
    // on the entries in the bar.
    BuildMenu();
    SetTabOrder();

    // The client area below the menu bar is exactly 304 x 367 pixels.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    // With this reason a plain QLineEdit does not select its text, unlike the shortcut reason used
    // in FocusEntry.
    txtNumDice_->setFocus(Qt::OtherFocusReason);

    LoadRoutine();
}

velk::~velk() = default;

// Leaves source_ non-null, which cmdRoll_Click relies on when it dereferences it. A source passed
// in through VelkServices is only borrowed and must outlive the last roll; otherwise ownSource_
// owns a clock-seeded one and source_ merely points to it. Resetting D8Mode agrees with the D6
// button that BuildControls has already selected.
void velk::LoadRoutine() {
    if (services_.source) {
        source_ = services_.source;
    } else {
        ownSource_ = std::make_unique<engine::ClockSeededSource>();
        source_ = ownSource_.get();
    }
    D8Mode = false;
}

// Places every control at fixed coordinates without a layout, so nothing moves or grows when the
// window is resized. Controls inside a frame are placed relative to that frame. The mode buttons
// are connected before one of them is selected, or the first selection would not reach
// optD6mode_Click.
void velk::BuildControls() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    setCentralWidget(client);

    Frame1_ = new QGroupBox(tr("&Number of Dice"), client);
    Frame1_->setObjectName("Frame1");
    Frame1_->setGeometry(ui_common::Units(120, 120, 4215, 1215));
    Frame2_ = new QGroupBox(tr("&Target Number"), client);
    Frame2_->setObjectName("Frame2");
    Frame2_->setGeometry(ui_common::Units(120, 1440, 4215, 1215));

    // One position serves both boxes because it counts from the parent frame. RewriteOnChange ties
    // NormaliseEntryText to the box, so text set by a shortcut button is normalised just as typed
    // text is.
    auto makeEntry = [](QGroupBox* frame, const char* name, const QString& text,
                        const QString& accessible) {
        auto* box = new EntryBox(text, frame);
        box->setObjectName(name);
        box->setGeometry(ui_common::Units(2520, 240, 1095, 375));
        box->setFont(Tahoma(12));
        box->setAlignment(Qt::AlignCenter);
        box->setAccessibleName(accessible);
        ui_common::RewriteOnChange(box, engine::NormaliseEntryText);
        return box;
    };
    txtNumDice_ = makeEntry(Frame1_, "txtNumDice", "1", tr("Number of dice"));
    txtTargetNum_ = makeEntry(Frame2_, "txtTargetNum", "4", tr("Target number"));

    // The shortcut buttons: digits 0 to 9 in two rows and "+10" below.
    // Not tab stops, and they take no focus on a click, so typing goes on
    // in the box the user was in.
    auto makeShortcuts = [this](QGroupBox* frame, const char* arrayName, EntryBox* box,
                                const QString& what) {
        // Five digits to a row, 360 units apart: index 7 gives 120 + 360 * 2 = 840 across and,
        // being 5 or more, 480 down. Index 10 is the +10 button, on a line of its own at 840.
        for (int index = 0; index <= 10; ++index) {
            const bool plusTen = index == 10;
            auto* button = new QPushButton(plusTen ? "+10" : QString::number(index), frame);
            button->setObjectName(QStringLiteral("%1_%2").arg(arrayName).arg(index));
            button->setProperty("index", index);
            button->setGeometry(plusTen ? ui_common::Units(360, 840, 615, 255)
                                        : ui_common::Units(120 + 360 * (index % 5),
                                                           index < 5 ? 240 : 480, 375, 255));
            button->setFocusPolicy(Qt::NoFocus);
            button->setAccessibleName(plusTen ? tr("Add 10 to the %1").arg(what)
                                              : tr("Set the %1 to %2").arg(what).arg(index));
            // box and index are captured by value, since the loop and its variables are long gone
            // when a click arrives.
            connect(button, &QPushButton::clicked, this,
                    [this, box, index] { ShortcutStep(box, index); });
        }
    };
    makeShortcuts(Frame1_, "cmdNumDie", txtNumDice_, tr("number of dice"));
    makeShortcuts(Frame2_, "cmdTarNum", txtTargetNum_, tr("target number"));

    const char* modeCaptions[2] = {"D6", "D8"};
    const int modeLeft[2] = {2280, 3240};
    // Both buttons have the parent Frame1_, so Qt makes them exclusive: switching one on switches
    // the other off. Both then emit toggled, but the one going off only gives up its tab stop, so
    // the mode handler runs once per change.
    for (int index = 0; index < 2; ++index) {
        auto* option = new QRadioButton(modeCaptions[index], Frame1_);
        option->setObjectName(QStringLiteral("optD6mode_%1").arg(index));
        option->setProperty("index", index);
        option->setGeometry(ui_common::Units(modeLeft[index], 840, 615, 195));
        option->setAccessibleName(index == 0 ? tr("Six-sided dice") : tr("Eight-sided dice"));
        option->setFocusPolicy(Qt::ClickFocus);
        optD6mode_[index] = option;
        connect(option, &QRadioButton::toggled, this, [this, index](bool on) {
            // The group is one tab stop, on its selected button.
            optD6mode_[index]->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
            if (on) optD6mode_Click(index);
        });
    }
    chkOpenTest_ = new QCheckBox(tr("Open Test"), Frame2_);
    chkOpenTest_->setObjectName("chkOpenTest");
    chkOpenTest_->setGeometry(ui_common::Units(2400, 840, 1335, 195));
    connect(chkOpenTest_, &QCheckBox::toggled, this, &velk::chkOpenTest_Click);

    txtResult_ = new QPlainTextEdit(client);
    txtResult_->setObjectName("txtResult");
    txtResult_->setGeometry(ui_common::Units(120, 2760, 2295, 2175));
    txtResult_->setFont(Tahoma(9));
    txtResult_->setReadOnly(true);
    // Must follow setReadOnly, which sets the interaction flags itself and would drop the keyboard
    // selection again.
    txtResult_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtResult_->setFocusPolicy(Qt::StrongFocus);
    txtResult_->setTabChangesFocus(true);
    txtResult_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtResult_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtResult_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtResult_->setAccessibleName(tr("Result"));

    cmdRoll_ = new QPushButton(tr("&Roll"), client);
    cmdRoll_->setObjectName("cmdRoll");
    cmdRoll_->setGeometry(ui_common::Units(2640, 2760, 1695, 495));
    cmdRoll_->setFont(Tahoma(9.75, true));
    cmdRoll_->setAutoDefault(false);
    cmdRoll_->setAccessibleName(tr("Roll"));
    connect(cmdRoll_, &QPushButton::clicked, this, &velk::cmdRoll_Click);

    auto makeLabel = [client](const char* name, const QString& caption, QRect rect, QFont font) {
        auto* label = new QLabel(caption, client);
        label->setObjectName(name);
        label->setGeometry(rect);
        label->setFont(font);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        return label;
    };
    QLabel* label2 =
        makeLabel("Label2", tr("Highest Roll"), ui_common::Units(2640, 3360, 1695, 255), Tahoma(9));
    QLabel* label1 =
        makeLabel("Label1", tr("Successes"), ui_common::Units(2640, 4200, 1695, 255), Tahoma(9));

    auto makeDisplay = [client](const char* name, QRect rect, QColor colour,
                                const QString& accessible) {
        auto* box = new QLineEdit("0", client);
        box->setObjectName(name);
        box->setGeometry(rect);
        box->setFont(Tahoma(12, true));
        box->setAlignment(Qt::AlignCenter);
        SetColours(box, colour, Qt::black);
        box->setAccessibleName(accessible);
        return box;
    };
    txtHighest_ = makeDisplay("txtHighest", ui_common::Units(2640, 3720, 1695, 375),
                              QColor(192, 192, 0), tr("Highest roll"));
    txtSuccess_ = makeDisplay("txtSuccess", ui_common::Units(2640, 4560, 1695, 375),
                              QColor(0, 255, 0), tr("Successes"));
    label2->setBuddy(txtHighest_);
    label1->setBuddy(txtSuccess_);

    cmdCopy_ = new QPushButton(client);
    cmdCopy_->setObjectName("cmdCopy");
    cmdCopy_->setGeometry(ui_common::Units(240, 5040, 495, 375));
    cmdCopy_->setIcon(QIcon(ui_common::CopyGlyphPixmap()));
    cmdCopy_->setIconSize(QSize(16, 15));
    cmdCopy_->setAutoDefault(false);
    {
        QPalette p = cmdCopy_->palette();
        p.setColor(QPalette::Button, Qt::white);
        cmdCopy_->setPalette(p);
    }
    cmdCopy_->setToolTip(tr("Copy to clipboard"));
    cmdCopy_->setAccessibleName(tr("Copy to clipboard"));
    connect(cmdCopy_, &QPushButton::clicked, this, &velk::cmdCopy_Click);

    chkSynopsis_ = new QCheckBox(tr("Synopsis"), client);
    chkSynopsis_->setObjectName("chkSynopsis");
    chkSynopsis_->setGeometry(ui_common::Units(960, 5040, 1215, 255));
    // Nothing is connected to this box. cmdRoll_Click reads its state, so a change shows only in
    // the next roll's text.
    chkSynopsis_->setChecked(true);
    chkSynopsis_->setToolTip(tr("include a summary of results"));

    // Created after chkSynopsis_, so it is stacked above it. The check box ends at 960 + 1215 =
    // 2175 units and the label starts at 2040, so they share a strip 135 units wide.
    lblRuleOfOne_ = makeLabel("lblRuleOfOne", tr("Rule of One!"),
                              ui_common::Units(2040, 5040, 2295, 255), Tahoma(9.75, true));
    {
        QPalette p = lblRuleOfOne_->palette();
        p.setColor(QPalette::WindowText, QColor(255, 0, 0));
        lblRuleOfOne_->setPalette(p);
    }
    lblRuleOfOne_->setVisible(false);
    // Selected last: selecting runs the mode handler, which sets the label.
    optD6mode_[0]->setChecked(true);
    // The check box sits under the label's left end; keep it clickable.
    lblRuleOfOne_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The key sequences work while the menu is closed; a letter marked with & picks its entry only in
// the open menu. The empty QKeySequence leaves About without a key. Roll uses the same handler as
// the button, so both act alike.
void velk::BuildMenu() {
    QMenu* menu = menuBar()->addMenu(tr("Shortcuts"));
    menu->setObjectName("Shortcuts");
    auto add = [menu](const char* name, const QString& caption, QKeySequence key) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(key);
        return action;
    };
    connect(add("NumDice", tr("&Number of Dice"), QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, this, [this] { FocusEntry(txtNumDice_); });
    connect(add("TargNum", tr("&Target Number"), QKeySequence(Qt::CTRL | Qt::Key_T)),
            &QAction::triggered, this, [this] { FocusEntry(txtTargetNum_); });
    connect(add("Roll", tr("&Roll"), QKeySequence(Qt::CTRL | Qt::Key_R)), &QAction::triggered, this,
            &velk::cmdRoll_Click);
    connect(add("About", tr("About and Options"), QKeySequence()), &QAction::triggered, this,
            &velk::About_Click);
}

// Chains eleven controls with ten calls in list order, as each call puts its second widget right
// after its first. BuildControls must have set the pointers. The unselected mode button is in the
// chain too, but its click-only focus makes Tab pass over it.
void velk::SetTabOrder() {
    QWidget* order[] = {txtNumDice_,   txtTargetNum_, cmdRoll_,    txtResult_,
                        txtSuccess_,   txtHighest_,   cmdCopy_,    chkSynopsis_,
                        optD6mode_[1], optD6mode_[0], chkOpenTest_};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

// Works with the frame, so title bar and borders count, and with the area that task bars and docks
// leave free. An area of 1920 x 1040 at the origin has its centre at (959, 519); a frame of 320 x
// 420 then goes to (799, 309). Without a screen the window stays where it is.
void velk::CentreOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect area = screen->availableGeometry();
    QSize size = frameGeometry().size();
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

// Gives the stored text and not the box's: QPlainTextEdit hands its lines back with a plain LF, so
// the CR LF breaks would be lost.
QString velk::ResultText() const { return resultText_; }

// Serves the button and Ctrl+R. The target text is read even when Open Test has disabled its box,
// so it still goes into the request.
void velk::cmdRoll_Click() {
    // Read and compute everything before writing anything: a roll that
    // fails leaves the window as it was.
    const QString diceText = txtNumDice_->text();
    const QString targetText = txtTargetNum_->text();
    const std::string dice = diceText.toStdString();
    const std::string target = targetText.toStdString();

    engine::RollRequest request;
    request.DiceCount = engine::ToInt16Clamped(engine::LeadingNumber(dice));
    request.TargetNumber = engine::LeadingNumber(target);
    request.Mode = D8Mode ? engine::DieMode::D8 : engine::DieMode::D6;
    // Read afresh for each roll, so a change to these shared settings counts from the next roll
    // on.
    request.AllowSuccess = statup::AllowSuccess;
    request.OverNum = statup::OverNum;

    engine::RollOutcome outcome = engine::EvaluateRoll(request, *source_);
    // Returning here leaves resultText_ alone as well, so the copy command still gives the last
    // successful roll.
    if (!outcome.ok()) {
        ui_common::Warnings& warnings =
            services_.warnings ? *services_.warnings : ui_common::SystemWarnings();
        warnings.Warn(this, ui_common::AppTitle(),
                      FromStd(engine::RollErrorMessage(outcome.error)));
        return;
    }
    const engine::RollResult& result = outcome.result;
    // Open Test is not part of the request. It only shapes the output: BuildResultText is told of
    // it, and the successes box shows 0 whatever the engine counted.
    const bool openTest = chkOpenTest_->isChecked();
    const QString text =
        FromStd(engine::BuildResultText(result, dice, target, chkSynopsis_->isChecked(), openTest));

    resultText_ = text;
    txtResult_->setPlainText(text);
    WriteText(txtSuccess_,
              openTest ? QStringLiteral("0") : FromStd(engine::NumberText(result.Successes)));
    WriteText(txtHighest_, FromStd(engine::NumberText(result.Highest)));
    // Every successful roll shows or hides the label anew; its wording comes from optD6mode_Click.
    lblRuleOfOne_->setVisible(result.AllLowest);

    ui_common::Beeper& beeper = services_.beeper ? *services_.beeper : ui_common::SystemBeeper();
    beeper.Beep();
}

// Copies the whole stored text, whatever is selected in the result box. Before the first
// successful roll that text is empty, so the clipboard loses its earlier contents and gets no
// characters in return.
void velk::cmdCopy_Click() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(resultText_);
}

// Runs only for the button being switched on; index 0 is D6 and 1 is D8. The mode counts from the
// next roll, while the label's wording changes at once.
void velk::optD6mode_Click(int index) {
    D8Mode = index != 0;
    lblRuleOfOne_->setText(D8Mode ? tr("Rule of Zero!") : tr("Rule of One!"));
}

// Disabling the box keeps its text, so the former target is there again when Open Test is cleared.
void velk::chkOpenTest_Click() { txtTargetNum_->setEnabled(!chkOpenTest_->isChecked()); }

// A digit replaces the entry and +10 adds to it, so pressing 3, +10, +10 gives 3, 13, 23. The
// successes go back to 0 even when the entry ends up unchanged; the result text and the highest
// roll stay.
void velk::ShortcutStep(QLineEdit* box, int index) {
    WriteText(txtSuccess_, QStringLiteral("0"));
    if (index > 9) {
        double sum = engine::LeadingNumber(box->text().toStdString()) + 10;
        WriteText(box, FromStd(engine::NumberText(sum)));
    } else {
        WriteText(box, QString::number(index));
    }
}

void velk::FocusEntry(QLineEdit* box) {
    // A box that already has the focus keeps its caret: typing 12, Ctrl+N,
    // 3 gives 123. A disabled box cannot take the focus; the command then
    // does nothing.
    if (!box->isEnabled() || box->hasFocus()) return;
    // A plain QLineEdit selects all its text when focused for this reason, so the next digit typed
    // replaces the entry.
    box->setFocus(Qt::ShortcutFocusReason);
}

// The dialog is created on first use and kept, so later calls open the same object. exec() returns
// only when it is closed.
void velk::About_Click() {
    if (!about_) about_ = std::make_unique<frmAbout>(services_.about);
    about_->exec();
}
