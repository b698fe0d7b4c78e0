#include "pools_dialog/pools_dialog.h"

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
#include "ui_common/accessible_names.h"
#include "startup/file_layer.h"
#include "ui_common/controls.h"
#include "ui_common/texts.h"
#include "ui_common/user_files.h"

namespace pools_dialog {

namespace {

using ui_common::fromStd;

QString documentsFolder() { return ui_common::startFolder(QStandardPaths::DocumentsLocation); }

}  // namespace

QString poolCaption(const history::Pool& pool) {
    const std::string poolText =
        engine::poolText(history::poolRequest(pool, false, engine::kDefaultOverNum), pool.openTest);
    // A pool saved under the name proposed says what it is already.
    if (pool.name == poolText) return fromStd(pool.name);
    return QStringLiteral("%1 (%2)").arg(fromStd(pool.name), fromStd(poolText));
}

PoolsDialog::PoolsDialog(ui_common::WindowServices services, history::PoolStore& store,
                         QWidget* parent)
    : QDialog(parent), m_services(services), m_store(store) {
    setObjectName("frmPools");
    setWindowTitle(tr("Pools - %1").arg(ui_common::appTitle()));
    setModal(true);
    resize(460, 340);

    m_list = new QListWidget;
    m_list->setObjectName("lstPools");
    m_list->setAccessibleName(tr("Saved pools, in order"));

    m_lblStatus =
        ui_common::makeStatusLabel("lblPoolsStatus", tr("Why the pools cannot be changed"));

    auto* cmdAdd = ui_common::makeButton(tr("&Add..."), "cmdAddPool", tr("Add a pool"));
    m_cmdEdit = ui_common::makeButton(tr("&Edit..."), "cmdEditPool", tr("Edit the selected pool"));
    m_cmdDelete =
        ui_common::makeButton(tr("&Delete..."), "cmdDeletePool", tr("Delete the selected pool"));
    m_cmdUp = ui_common::makeButton(tr("Move &Up"), "cmdMoveUp", tr("Move the selected pool up"));
    m_cmdDown =
        ui_common::makeButton(tr("Move Do&wn"), "cmdMoveDown", tr("Move the selected pool down"));
    auto* cmdImport =
        ui_common::makeButton(tr("&Import..."), "cmdImportPools", tr("Add the pools of a file"));
    auto* cmdExport =
        ui_common::makeButton(tr("E&xport..."), "cmdExportPools", tr("Write the pools to a file"));
    auto* cmdClose = new QPushButton(tr("Close"));
    cmdClose->setObjectName("cmdClosePools");
    ui_common::nameAfterCaption(cmdClose, cmdClose->text(), tr("Close the pools"));
    // Enter closes the dialog, as OK does in About and Options; Esc too.
    cmdClose->setDefault(true);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b :
         {cmdAdd, m_cmdEdit, m_cmdDelete, m_cmdUp, m_cmdDown, cmdImport, cmdExport}) {
        buttons->addWidget(b);
    }
    buttons->addStretch();
    buttons->addWidget(cmdClose);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_list, 0, 0);
    layout->addLayout(buttons, 0, 1);
    layout->addWidget(m_lblStatus, 1, 0, 1, 2);

    connect(cmdAdd, &QPushButton::clicked, this, &PoolsDialog::onAdd);
    connect(m_cmdEdit, &QPushButton::clicked, this, &PoolsDialog::onEdit);
    connect(m_cmdDelete, &QPushButton::clicked, this, &PoolsDialog::onDelete);
    connect(m_cmdUp, &QPushButton::clicked, this, [this] { onMove(-1); });
    connect(m_cmdDown, &QPushButton::clicked, this, [this] { onMove(+1); });
    connect(cmdImport, &QPushButton::clicked, this, &PoolsDialog::onImport);
    connect(cmdExport, &QPushButton::clicked, this, &PoolsDialog::onExport);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_list, &QListWidget::currentRowChanged, this, &PoolsDialog::showSelection);

    reload();
    if (!m_pools.empty()) m_list->setCurrentRow(0);
}

void PoolsDialog::reload(std::int64_t selectId) {
    m_pools = m_store.list();
    m_list->clear();
    for (const history::Pool& pool : m_pools) {
        auto* item = new QListWidgetItem(poolCaption(pool), m_list);
        item->setData(Qt::AccessibleTextRole, poolCaption(pool));
        if (pool.id == selectId) m_list->setCurrentItem(item);
    }
    ui_common::showStatus(m_lblStatus, fromStd(m_store.pausedReason()));
    showSelection();
}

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

bool PoolsDialog::noRefusal(const std::string& refusal) {
    if (refusal.empty()) return true;
    m_services.messages.warn(this, ui_common::appTitle(), fromStd(refusal));
    return false;
}

void PoolsDialog::editUntilKept(const QString& caption, history::Pool pool,
                                const std::function<std::string(history::Pool&)>& keep) {
    PoolEditor editor(caption, pool, this);
    while (editor.exec() == QDialog::Accepted) {
        history::Pool edited = editor.pool();
        if (noRefusal(keep(edited))) {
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
    const history::Pool& pool = m_pools[static_cast<std::size_t>(row)];
    if (!m_services.messages.ask(this, ui_common::appTitle(),
                                 tr("Delete the pool \"%1\"?").arg(fromStd(pool.name)))) {
        return;
    }
    noRefusal(m_store.remove(pool.id));
    reload();
    m_list->setCurrentRow(std::min(row, m_list->count() - 1));
}

void PoolsDialog::onMove(int by) {
    const std::int64_t id = selectedId();
    if (id == 0) return;
    noRefusal(m_store.move(id, by));
    reload(id);
}

void PoolsDialog::onImport() {
    const QString path = m_services.fileChooser.chooseOpenFile(
        this, tr("Import Pools"), documentsFolder(), tr("Pools files (*.json)"));
    if (path.isEmpty()) return;
    history::PoolsFileLoad load =
        history::loadPoolsFile(std::filesystem::path(path.toStdU16String()));
    if (!load.readError.empty()) {
        noRefusal(tr("%1 cannot be read: %2.").arg(path, fromStd(load.readError)).toStdString());
        return;
    }
    history::PoolsFileReading& reading = load.reading;
    if (!noRefusal(reading.refusal.empty() ? std::string()
                                          : path.toStdString() + ": " + reading.refusal)) {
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
    const std::string text = history::writePoolsFile(m_store.list());
    if (const std::string error = startup::replaceFileContents(
            m_services.files, QFile::encodeName(path).toStdString(), text);
        !error.empty()) {
        noRefusal(tr("The pools could not be written to %1: %2. Choose another folder or name "
                    "and export again.")
                     .arg(path, fromStd(error))
                     .toStdString());
    }
}

}  // namespace pools_dialog
