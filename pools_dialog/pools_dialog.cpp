/*
 * Shows the saved pools in a modal list and turns the buttons into calls on the pool store.
 * m_pools is a copy of the store's list, and row r of m_list shows m_pools[r], so reload() refills
 * the two together. A handler that changes pools finds the selected row, calls the store, reports
 * a refusal through noRefusal() and reloads. The reload also decides which buttons can be pressed,
 * by way of showSelection().
 */
#include "pools_dialog/pools_dialog.h"

#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "history/pool_store.h"
#include "history/pools_file.h"
#include "pools_dialog/pool_editor.h"
#include "pools_dialog/pools_file_texts.h"
#include "startup/file_layer.h"
#include "ui_common/accessible_names.h"
#include "ui_common/file_reason_text.h"
#include "ui_common/controls.h"
#include "ui_common/log_texts.h"
#include "ui_common/refusal_texts.h"
#include "ui_common/texts.h"
#include "ui_common/user_files.h"

namespace pools_dialog {

namespace {

using ui_common::fromStd;

QString documentsFolder() { return ui_common::startFolder(QStandardPaths::DocumentsLocation); }

}  // namespace

QString poolCaption(const history::Pool& pool) {
    // The success rule is passed as fixed values, not read from the settings, so the caption
    // depends on the pool and the language alone.
    const QString poolText = ui_common::poolText(
        history::poolRequest(pool, false, engine::kDefaultOverNum), pool.openTest);
    // A pool saved under the name proposed says what it is already.
    if (fromStd(pool.name) == poolText) return poolText;
    // Both texts go in through one arg() call, which fills the markers in a single pass: a pool
    // named "50%2" keeps its own %2.
    return QStringLiteral("%1 (%2)").arg(fromStd(pool.name), poolText);
}

PoolsDialog::PoolsDialog(ui_common::WindowServices services, history::PoolStore& store,
                         QWidget* parent)
    : QDialog(parent), m_services(services), m_store(store) {
    setObjectName("frmPools");
    setModal(true);
    resize(460, 340);

    m_list = new QListWidget;
    m_list->setObjectName("lstPools");

    m_lblStatus = ui_common::makeStatusLabel("lblPoolsStatus", QString());

    m_cmdAdd = ui_common::makeButton("cmdAddPool");
    m_cmdEdit = ui_common::makeButton("cmdEditPool");
    m_cmdDelete = ui_common::makeButton("cmdDeletePool");
    m_cmdUp = ui_common::makeButton("cmdMoveUp");
    m_cmdDown = ui_common::makeButton("cmdMoveDown");
    m_cmdImport = ui_common::makeButton("cmdImportPools");
    m_cmdExport = ui_common::makeButton("cmdExportPools");
    m_cmdClose = new QPushButton;
    m_cmdClose->setObjectName("cmdClosePools");
    // Enter closes the dialog, as OK does in About and Options; Esc too.
    m_cmdClose->setDefault(true);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b :
         {m_cmdAdd, m_cmdEdit, m_cmdDelete, m_cmdUp, m_cmdDown, m_cmdImport, m_cmdExport}) {
        buttons->addWidget(b);
    }
    buttons->addStretch();
    buttons->addWidget(m_cmdClose);

    // Setting the layout on the dialog gives it ownership of the list, the label and the buttons,
    // which were created without a parent.
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_list, 0, 0);
    layout->addLayout(buttons, 0, 1);
    layout->addWidget(m_lblStatus, 1, 0, 1, 2);

    connect(m_cmdAdd, &QPushButton::clicked, this, &PoolsDialog::onAdd);
    connect(m_cmdEdit, &QPushButton::clicked, this, &PoolsDialog::onEdit);
    connect(m_cmdDelete, &QPushButton::clicked, this, &PoolsDialog::onDelete);
    connect(m_cmdUp, &QPushButton::clicked, this, [this] { onMove(-1); });
    connect(m_cmdDown, &QPushButton::clicked, this, [this] { onMove(+1); });
    connect(m_cmdImport, &QPushButton::clicked, this, &PoolsDialog::onImport);
    connect(m_cmdExport, &QPushButton::clicked, this, &PoolsDialog::onExport);
    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    // Connected before the first reload(), so selecting row 0 at the end of the constructor
    // already updates the buttons.
    connect(m_list, &QListWidget::currentRowChanged, this, &PoolsDialog::showSelection);

    retranslate();
    reload();
    if (!m_pools.empty()) m_list->setCurrentRow(0);
}

void PoolsDialog::retranslate() {
    setWindowTitle(tr("Pools - %1").arg(ui_common::appTitle()));
    m_list->setAccessibleName(tr("Saved pools, in order"));
    m_lblStatus->setAccessibleDescription(tr("Why the pools cannot be changed"));
    ui_common::setCaption(m_cmdAdd, tr("&Add..."), tr("Add a pool"));
    ui_common::setCaption(m_cmdEdit, tr("&Edit..."), tr("Edit the selected pool"));
    ui_common::setCaption(m_cmdDelete, tr("&Delete..."), tr("Delete the selected pool"));
    ui_common::setCaption(m_cmdUp, tr("Move &Up"), tr("Move the selected pool up"));
    ui_common::setCaption(m_cmdDown, tr("Move Do&wn"), tr("Move the selected pool down"));
    ui_common::setCaption(m_cmdImport, tr("&Import..."), tr("Add the pools of a file"));
    ui_common::setCaption(m_cmdExport, tr("E&xport..."), tr("Write the pools to a file"));
    ui_common::setCaption(m_cmdClose, tr("Close"), tr("Close the pools"));
}

// selectedId() is evaluated before reload() clears the list, so the same pool stays selected when
// the language changes.
void PoolsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The pools' own words ("7 D6 vs 4") too.
        reload(selectedId());
    }
    QDialog::changeEvent(event);
}

// Refills m_pools and the list from the store and selects the pool with selectId. The default 0 is
// meant to match no pool, which leaves the choice of a row to the caller.
void PoolsDialog::reload(std::int64_t selectId) {
    m_pools = m_store.list();
    m_list->clear();
    for (const history::Pool& pool : m_pools) {
        auto* item = new QListWidgetItem(poolCaption(pool), m_list);
        item->setData(Qt::AccessibleTextRole, poolCaption(pool));
        if (pool.id == selectId) m_list->setCurrentItem(item);
    }
    ui_common::showStatus(m_lblStatus, ui_common::logPausedText(m_store.pause()));
    // Needed although selection changes call it too: selecting a row in the loop above runs it
    // while the list is still filling. With row 1 of 3 selected, count() is 2 at that moment and
    // Move Down would stay disabled.
    showSelection();
}

// Gives 0 when no row is selected; onMove() takes that as nothing to do.
std::int64_t PoolsDialog::selectedId() const {
    const int row = m_list->currentRow();
    return row >= 0 && row < static_cast<int>(m_pools.size())
               ? m_pools[static_cast<std::size_t>(row)].id
               : 0;
}

void PoolsDialog::showSelection() {
    const int row = m_list->currentRow();
    const bool any = row >= 0;
    m_cmdEdit->setEnabled(any);
    m_cmdDelete->setEnabled(any);
    m_cmdUp->setEnabled(any && row > 0);
    m_cmdDown->setEnabled(any && row + 1 < m_list->count());
}

// Returns true for an empty text without showing anything. Callers that reload in either case
// ignore the result; editUntilKept() needs it to decide whether to ask again.
bool PoolsDialog::noRefusal(const QString& refusal) {
    if (refusal.isEmpty()) return true;
    m_services.messages.warn(this, ui_common::appTitle(), refusal);
    return false;
}

bool PoolsDialog::noRefusal(const history::PoolRefusal& refusal) {
    return noRefusal(ui_common::poolRefusalText(refusal));
}

// One editor serves every attempt, so what the player typed is still there after a refusal.
// Cancelling leaves the loop with no store call and no reload.
void PoolsDialog::editUntilKept(const QString& caption, history::Pool pool,
                                const std::function<history::PoolRefusal(history::Pool&)>& keep) {
    PoolEditor editor(caption, pool, this);
    while (editor.exec() == QDialog::Accepted) {
        history::Pool edited = editor.pool();
        if (noRefusal(keep(edited))) {
            // The id is read after keep() has had the pool by reference, so an id the store writes
            // into it is the one selected.
            reload(edited.id);
            return;
        }
    }
}

void PoolsDialog::onAdd() {
    editUntilKept(tr("Add a Pool"), history::Pool{},
                  [this](history::Pool& pool) { return m_store.add(pool); });
}

void PoolsDialog::onEdit() {
    const int row = m_list->currentRow();
    if (row < 0) return;
    editUntilKept(tr("Edit a Pool"), m_pools[static_cast<std::size_t>(row)],
                  [this](history::Pool& pool) { return m_store.update(pool); });
}

void PoolsDialog::onDelete() {
    const int row = m_list->currentRow();
    if (row < 0) return;
    // This reference points into m_pools, which reload() replaces, so it must not be used after
    // that call.
    const history::Pool& pool = m_pools[static_cast<std::size_t>(row)];
    if (!m_services.messages.ask(this, ui_common::appTitle(),
                                 tr("Delete the pool \"%1\"?").arg(fromStd(pool.name)))) {
        return;
    }
    noRefusal(m_store.remove(pool.id));
    reload();
    // Selects the row that moved into the gap, or the new last one: deleting row 2 of 3 selects
    // row 1. When the list is now empty this is -1, no selection.
    m_list->setCurrentRow(std::min(row, m_list->count() - 1));
}

// Moves the selected pool by -1 (up) or +1 (down) and selects it again by its id, since its row
// has changed.
void PoolsDialog::onMove(int by) {
    const std::int64_t id = selectedId();
    if (id == 0) return;
    noRefusal(m_store.move(id, by));
    reload(id);
}

// Stops at the first of three obstacles: a file that cannot be read, contents that are refused, or
// a refusal by the store. Only the last is followed by a reload, as the store is not called before
// it.
void PoolsDialog::onImport() {
    const QString path = m_services.fileChooser.chooseOpenFile(
        this, tr("Import Pools"), documentsFolder(), tr("Pools files (*.json)"));
    if (path.isEmpty()) return;
    // The path is built from UTF-16, so characters outside the system's narrow encoding survive on
    // Windows.
    history::PoolsFileLoad load =
        history::loadPoolsFile(std::filesystem::path(path.toStdU16String()));
    if (!load.readError.empty()) {
        noRefusal(tr("%1 cannot be read: %2.").arg(path, fromStd(load.readError)));
        return;
    }
    history::PoolsFileReading& reading = load.reading;
    if (reading.refusal) {
        noRefusal(tr("%1: %2", "a pools file; why it was refused")
                      .arg(path, pools_dialog::poolsFileRefusalText(reading.refusal)));
        return;
    }
    noRefusal(m_store.importPools(std::move(reading.pools)));
    reload();
}

void PoolsDialog::onExport() {
    const QString path = m_services.fileChooser.chooseSaveFile(
        this, tr("Export Pools"), documentsFolder() + QStringLiteral("/pools.json"),
        tr("Pools files (*.json)"));
    if (path.isEmpty()) return;
    // Exports the store's list as it is now, not the copy in m_pools.
    const std::string text = history::writePoolsFile(m_store.list());
    // An empty string means the file was written; otherwise it holds the reason, which is put into
    // the player's language for the message.
    if (const std::string error = startup::replaceFileContents(
            m_services.files, QFile::encodeName(path).toStdString(), text);
        !error.empty()) {
        noRefusal(tr("The pools could not be written to %1: %2. Choose another folder or name "
                     "and export again.")
                      .arg(path, ui_common::fileReasonText(error)));
    }
}

}  // namespace pools_dialog
