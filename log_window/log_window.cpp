/*
 * Builds the roll log dialog and keeps its table, detail boxes and status lines in step with the
 * roll log service. The constructor makes and connects the widgets and leaves their texts and
 * column widths to retranslate(), which also runs at every change of language. Opening the window
 * reads the log anew through refresh(), while a roll logged as it stands open takes the shorter
 * way through rollLogged(). Table rows serve only to find a roll's id: the detail boxes and the
 * copy commands look the full record up in the log by that id. The session object is shared with
 * the caller and marks where the luck line starts counting.
 */
#include "log_window/log_window.h"

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>

#include "history/csv.h"
#include "history/roll_log.h"
#include "log_window/roll_log_model.h"
#include "log_window/roll_session.h"
#include "log_window/roll_table.h"
#include "startup/file_layer.h"
#include "ui_common/controls.h"
#include "ui_common/faces_text.h"
#include "ui_common/file_reason_text.h"
#include "ui_common/log_texts.h"
#include "ui_common/luck_text.h"
#include "ui_common/percent_text.h"
#include "ui_common/resources.h"
#include "ui_common/texts.h"
#include "ui_common/user_files.h"

namespace log_window {

// An empty list is answered before luckSummary is asked for an average. The three parts go into
// one arg() call, which fills all places in a single pass, so a percent sign and digit inside one
// part is never taken for a place to fill.
QString sessionText(const std::vector<engine::RollLuck>& lucks) {
    if (lucks.empty()) return LogWindow::tr("This session: no rolls yet");
    const ui_common::LuckSummary summary = ui_common::luckSummary(lucks);
    return LogWindow::tr("This session: %1, luck %2 on average (%3)")
        .arg(summary.rolls, summary.meanLuck, summary.chance);
}

// The checks run from the most general reason to the most particular: faces never kept, no dice at
// all, faces that do not fit the roll's mode. Only past all three is there text to cut at maxDice.
QString facesDetail(const history::RollRecord& roll, int maxDice) {
    if (!roll.facesKept) {
        return LogWindow::tr(
            "The faces of this roll were not kept: it was logged before the log "
            "kept them.");
    }
    if (roll.result.totals.empty()) return LogWindow::tr("No dice were rolled.");
    const auto faces = ui_common::facesLines(roll.request.mode, roll.result.faces, maxDice);
    // Only a file edited by hand holds faces that are not a roll's.
    if (!faces) return LogWindow::tr("The faces kept for this roll cannot be read.");
    QString text = faces->lines.join(QLatin1Char('\n'));
    // With 250 dice and maxDice 200 the text has 200 lines and then one for the 50 left over. The
    // count goes in as %n, so that a translation can pick its plural form; that parameter is an
    // int, hence the cast.
    if (faces->more > 0) {
        text +=
            QLatin1Char('\n') + LogWindow::tr("... and %n more dice: Copy Faces copies them all.",
                                              nullptr, static_cast<int>(faces->more));
    }
    return text;
}

// Most widgets are made without a parent: adding them to the layouts under this dialog's own
// layout makes the dialog their owner. `session` is kept as a reference and must outlive the
// window.
LogWindow::LogWindow(ui_common::WindowServices services, RollSession& session, QWidget* parent)
    : QDialog(parent), m_services(services), m_session(session) {
    setObjectName("frmRollLog");
    // A window of its own beside the main one, never modal; Esc closes it.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setWindowIcon(ui_common::dieIcon());
    resize(560, 540);

    m_lblSession = new QLabel;
    m_lblSession->setObjectName("lblSession");
    m_lblSession->setWordWrap(true);
    m_lblSession->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    m_lblStatus = ui_common::makeStatusLabel("lblLogStatus", QString());

    m_model = new RollLogModel(services.rollLog, this);
    m_table = new RollTable(RollLogModel::LabelColumn);
    m_table->setObjectName("tblRolls");
    // The model has to be set before the label column's resize mode, which needs the column to
    // exist, and before the connections to selectionModel() below, since setModel gives the table
    // a new selection model.
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    // Fixed widths from the widest texts a column holds, one line a row: a
    // long log is never measured row by row. The label takes what is left.
    m_table->setWordWrap(false);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One text line and 6 pixels: a font 16 pixels high gives rows of 22.
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionResizeMode(RollLogModel::LabelColumn,
                                                      QHeaderView::Stretch);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // F2 and double clicks are the table's own: they edit the label.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control instead of walking from cell to cell; the two text
    // boxes below are set to pass Tab on as well.
    m_table->setTabKeyNavigation(false);

    m_txtRollResult = new QPlainTextEdit;
    m_txtRollResult->setObjectName("txtRollResult");
    m_txtRollResult->setReadOnly(true);
    m_txtRollResult->setTabChangesFocus(true);
    m_txtRollResult->setMaximumHeight(110);

    // Beside the result text, never in it: the text stays as the window
    // showed it.
    m_txtRollFaces = new QPlainTextEdit;
    m_txtRollFaces->setObjectName("txtRollFaces");
    m_txtRollFaces->setReadOnly(true);
    m_txtRollFaces->setTabChangesFocus(true);
    // Without wrapping, a line on the screen is always a line of the text, so a die with many
    // faces still reads as one die.
    m_txtRollFaces->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_txtRollFaces->setMaximumHeight(110);

    m_cmdRepeat = ui_common::makeButton("cmdRepeat");
    m_cmdCopy = ui_common::makeButton("cmdCopyRolls");
    m_cmdCopyFaces = ui_common::makeButton("cmdCopyFaces");
    m_cmdExport = ui_common::makeButton("cmdExport");
    m_cmdClear = ui_common::makeButton("cmdClearLog");
    m_cmdNewSession = ui_common::makeButton("cmdNewSession");
    m_cmdClose = ui_common::makeButton("cmdClose");

    m_chkKeepLog = new QCheckBox;
    m_chkKeepLog->setObjectName("chkKeepLog");

    auto* commands = new QHBoxLayout;
    for (QPushButton* b : {m_cmdRepeat, m_cmdCopy, m_cmdCopyFaces, m_cmdExport, m_cmdClear}) {
        commands->addWidget(b);
    }
    commands->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_chkKeepLog);
    bottom->addStretch();
    bottom->addWidget(m_cmdNewSession);
    bottom->addWidget(m_cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblSession);
    layout->addWidget(m_lblStatus);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_txtRollResult);
    layout->addWidget(m_txtRollFaces);
    layout->addLayout(commands);
    layout->addLayout(bottom);

    setTabOrder(m_table, m_txtRollResult);
    setTabOrder(m_txtRollResult, m_txtRollFaces);

    connect(m_table, &RollTable::repeatRequested, this, &LogWindow::onRepeat);
    // The button works on the current row, not on the selection. Without a current row the index
    // is invalid and its row is -1, which must not reach the model.
    connect(m_cmdRepeat, &QPushButton::clicked, this, [this] {
        if (m_table->currentIndex().isValid()) onRepeat(m_table->currentIndex().row());
    });
    connect(m_cmdCopy, &QPushButton::clicked, this, &LogWindow::onCopy);
    connect(m_cmdCopyFaces, &QPushButton::clicked, this, &LogWindow::onCopyFaces);
    connect(m_cmdExport, &QPushButton::clicked, this, &LogWindow::onExport);
    connect(m_cmdClear, &QPushButton::clicked, this, &LogWindow::onClearLog);
    connect(m_cmdNewSession, &QPushButton::clicked, this, &LogWindow::onNewSession);
    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::close);
    connect(m_chkKeepLog, &QCheckBox::toggled, this, &LogWindow::onKeepLogToggled);
    // Both signals are needed, as showSelectedRoll reads both states: the current row decides the
    // texts and Repeat, the selection also decides Copy. Either can change without the other.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LogWindow::showSelectedRoll);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &LogWindow::showSelectedRoll);
    connect(m_model, &RollLogModel::labelRefused, this, [this](const QString& reason) {
        m_services.messages.warn(this, ui_common::appTitle(), reason);
    });
    // A reset of the model drops the selection and the current row without sending the two signals
    // above; without this connection the boxes would go on showing a roll that is no longer
    // selected.
    connect(m_model, &QAbstractItemModel::modelReset, this, &LogWindow::showSelectedRoll);
    retranslate();
}

LogWindow::~LogWindow() = default;

void LogWindow::retranslate() {
    setWindowTitle(tr("Roll Log - %1").arg(ui_common::appTitle()));
    // Its sentence is what a screen reader reads, and is told of anew.
    m_lblSession->setAccessibleDescription(tr("Luck of this session"));
    m_lblStatus->setAccessibleDescription(tr("Why the log is paused"));
    m_table->setAccessibleName(tr("Logged rolls, newest first"));
    m_txtRollResult->setAccessibleName(tr("Result text of the selected roll"));
    m_txtRollFaces->setAccessibleName(tr("Faces of the selected roll, a line for each die"));
    ui_common::setCaption(m_cmdRepeat, tr("&Repeat"), tr("Roll the selected pool again"));
    ui_common::setCaption(m_cmdCopy, tr("&Copy"), tr("Copy the selected rolls' result texts"));
    ui_common::setCaption(m_cmdCopyFaces, tr("Copy &Faces"),
                          tr("Copy every face of the selected roll"));
    ui_common::setCaption(m_cmdExport, tr("&Export..."), tr("Export the log as CSV"));
    ui_common::setCaption(m_cmdClear, tr("C&lear Log..."), tr("Clear the whole log"));
    ui_common::setCaption(m_cmdNewSession, tr("&New Session"), tr("Start a new session"));
    ui_common::setCaption(m_cmdClose, tr("Close"), tr("Close the roll log"));
    ui_common::setCaption(m_chkKeepLog, tr("&Keep a log of rolls"), QString());

    // Fixed widths from the widest texts a column holds, one line a row: a
    // long log is never measured row by row. The label takes what is left.
    QHeaderView* columns = m_table->horizontalHeader();
    // The 16 pixels leave room for the cell's margins: a text 120 pixels wide gets a column of
    // 136.
    const auto widthOf = [this](const QString& widest) {
        return fontMetrics().horizontalAdvance(widest) + 16;
    };
    // Never rolled, only measured: -32768 takes six characters, one more than 32767.
    const engine::RollRequest widestPool = {.diceCount = -32768,
                                            .targetNumber = -32768,
                                            .mode = engine::DieMode::D8,
                                            .allowSuccess = false,
                                            .overNum = engine::kDefaultOverNum};
    columns->resizeSection(RollLogModel::TimeColumn,
                           widthOf(QStringLiteral("8888-88-88 88:88:88")));
    columns->resizeSection(RollLogModel::PoolColumn,
                           widthOf(ui_common::poolText(widestPool, true)));
    const auto header = [this](RollLogModel::Column column) {
        return m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    };
    // Measured from the header and two digits more, not from the rolls, so this width has to be
    // set again whenever the language changes the header.
    columns->resizeSection(RollLogModel::ResultColumn,
                           widthOf(header(RollLogModel::ResultColumn) + QStringLiteral("88")));
    columns->resizeSection(RollLogModel::LuckColumn,
                           widthOf(header(RollLogModel::LuckColumn) + QStringLiteral("88")));
    m_model->retranslate();
    // What the window shows of the log is worked out when it is shown.
    if (isVisible()) {
        showSession();
        showSelectedRoll();
    }
}

// Qt sends LanguageChange when a translator is installed or removed. The event goes on to QDialog
// in either case.
void LogWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

// A spontaneous show event comes from the window system, as when a minimized window is restored.
// Qt counts a minimized window as visible, so rollLogged() has kept it up to date and no reload is
// needed.
void LogWindow::showEvent(QShowEvent* event) {
    // Whatever was logged while it was closed shows when it opens again.
    if (!event->spontaneous()) refresh();
    QDialog::showEvent(event);
}

void LogWindow::refresh() {
    m_model->reload();
    // Asks for a batch of rows at once if the model has more to give; {} is the invalid index that
    // stands for the root.
    if (m_model->canFetchMore({})) m_model->fetchMore({});
    {
        // setChecked would otherwise send toggled, and onKeepLogToggled would write the setting
        // just read back to the log. The block ends with the braces.
        const QSignalBlocker quiet(m_chkKeepLog);
        m_chkKeepLog->setChecked(m_services.rollLog.keepLog());
    }
    showSession();
    showStatus();
    showSelectedRoll();
}

// A hidden window does nothing here, because showEvent reads the log again when it opens.
void LogWindow::rollLogged() {
    if (!isVisible()) return;
    m_model->fetchNewer();
    showSession();
    showStatus();
}

// The window keeps no tally of its own: the line is worked out each time from the rolls logged
// after the session's start.
void LogWindow::showSession() {
    m_lblSession->setText(sessionText(m_services.rollLog.lucksAfter(m_session.startsAfter())));
}

void LogWindow::showStatus() {
    ui_common::showStatus(m_lblStatus, ui_common::logPausedText(m_services.rollLog.pause()));
}

// The selection model does not promise rows in table order. Sorted, rows picked as 5 and then 2
// come back as 2, 5, so copies and selected exports follow the table from top to bottom.
std::vector<int> LogWindow::selectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Shows the current row, even when several are selected. Texts start out empty and stay so when
// there is no current row or the log no longer finds the roll, which clears what the boxes showed
// before.
void LogWindow::showSelectedRoll() {
    const QModelIndex current = m_table->currentIndex();
    const bool any = current.isValid();
    m_cmdRepeat->setEnabled(any);
    m_cmdCopy->setEnabled(any || !selectedRows().empty());
    QString text;
    QString faces;
    bool anyFaces = false;
    if (any) {
        if (auto roll = m_services.rollLog.find(m_model->roll(current.row()).id)) {
            text = ui_common::fromStd(history::resultText(*roll));
            faces = facesDetail(*roll);
            anyFaces = roll->facesKept && !roll->result.faces.empty();
        }
    }
    m_txtRollResult->setPlainText(text);
    m_txtRollFaces->setPlainText(faces);
    m_cmdCopyFaces->setEnabled(anyFaces);
}

void LogWindow::onRepeat(int row) { emit repeatRequested(m_model->roll(row)); }

// Falls back to the current row when nothing is selected, matching the condition under which
// showSelectedRoll enables Copy. A roll the log cannot find is left out.
void LogWindow::onCopy() {
    std::vector<int> rows = selectedRows();
    if (rows.empty() && m_table->currentIndex().isValid()) {
        rows.push_back(m_table->currentIndex().row());
    }
    QStringList texts;
    for (int row : rows) {
        if (auto roll = m_services.rollLog.find(m_model->roll(row).id)) {
            texts << ui_common::fromStd(history::resultText(*roll));
        }
    }
    m_services.clipboard.clear();
    // The line break stands between texts only, so a single roll is copied exactly as its result
    // text.
    m_services.clipboard.setText(texts.join(QStringLiteral("\r\n")));
}

// Copies the current roll alone, whatever else is selected. The limit of -1 asks for all dice,
// where the box shows at most kFacesShown. Each early return comes before the clipboard is
// cleared, leaving its contents as they were.
void LogWindow::onCopyFaces() {
    if (!m_table->currentIndex().isValid()) return;
    const auto roll = m_services.rollLog.find(m_model->roll(m_table->currentIndex().row()).id);
    if (!roll || !roll->facesKept) return;
    // For another program, as the result text is: the same in every
    // language.
    const auto faces = ui_common::facesLines(roll->request.mode, roll->result.faces, -1,
                                             ui_common::FacesWords::English);
    if (!faces) return;
    m_services.clipboard.clear();
    m_services.clipboard.setText(faces->lines.join(QStringLiteral("\r\n")));
}

void LogWindow::onExport() {
    // Several rows selected: those; otherwise the whole log.
    const std::vector<int> rows = selectedRows();
    // One selected row does not count as a choice, since merely clicking a row selects it: one row
    // exports the whole log, two rows export those two. The caption tells the user which it will
    // be.
    const bool selection = rows.size() > 1;
    const QString caption =
        selection ? tr("Export %n Selected Rolls", nullptr, static_cast<int>(rows.size()))
                  : tr("Export the Roll Log");
    const QString path = m_services.fileChooser.chooseSaveFile(
        this, caption,
        ui_common::startFolder(QStandardPaths::DocumentsLocation) + QStringLiteral("/rolls.csv"),
        tr("CSV files (*.csv)"));
    // An empty path means the user cancelled the dialog.
    if (path.isEmpty()) return;

    std::string csv;
    if (selection) {
        std::vector<std::int64_t> ids;
        for (int row : rows) ids.push_back(m_model->roll(row).id);
        csv = history::rollsCsv(m_services.rollLog, ids);
    } else {
        csv = history::logCsv(m_services.rollLog);
    }
    // The CSV is complete in memory before the file is touched. An empty string means success;
    // anything else is the reason, put into words for the warning.
    if (const std::string error = startup::replaceFileContents(
            m_services.files, QFile::encodeName(path).toStdString(), csv);
        !error.empty()) {
        m_services.messages.warn(
            this, ui_common::appTitle(),
            tr("The rolls could not be exported to %1: %2. Choose another folder or name and "
               "export again.")
                .arg(path, ui_common::fileReasonText(error)));
    }
}

void LogWindow::onClearLog() {
    if (!m_services.messages.ask(this, ui_common::appTitle(),
                                 tr("Clear the roll log? Every logged roll is removed; this "
                                    "cannot be undone."))) {
        return;
    }
    if (!m_services.rollLog.clear()) {
        m_services.messages.warn(this, ui_common::appTitle(),
                                 ui_common::logPausedText(m_services.rollLog.pause()));
    }
    // The session restarts before the refresh, whose session line reads the new start. The refresh
    // reads the log again instead of assuming it empty, so after a refused clear the table shows
    // what is still there.
    m_session.restart();
    refresh();
}

// The logged rolls stay, and so does the table; only the luck line is worked out again from the
// new start.
void LogWindow::onNewSession() {
    m_session.restart();
    showSession();
}

// Reached only when the box is toggled outside refresh(), which blocks the signal. If the log
// refuses the setting, the status line is brought up to date to show why it is paused.
void LogWindow::onKeepLogToggled(bool keep) {
    if (!m_services.rollLog.setKeepLog(keep)) showStatus();
}

}  // namespace log_window
