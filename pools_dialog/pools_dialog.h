// Manage Pools: the saved pools in their order, with Add, Edit, Delete,
// Move Up, Move Down, and Import and Export of a pools file. Modal, like
// the About and Options dialog: Enter and Esc close it.
//
// Every change goes straight to the pool store (one transaction each) and
// the list is read back from it; a refused change says why and leaves
// everything as it was. The main window rebuilds its Pools menu when the
// dialog closes.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "history/pool.h"
#include "history/pool_store.h"
#include "ui_common/window_services.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace history {
class PoolStore;
}

namespace pools_dialog {

class PoolsDialog final : public QDialog {
    Q_OBJECT

  public:
    PoolsDialog(ui_common::WindowServices services, history::PoolStore& store, QWidget* parent);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // Sets the dialog's texts in the language spoken now.
    void retranslate();
    void reload(std::int64_t selectId = 0);
    std::int64_t selectedId() const;
    void onAdd();
    void onEdit();
    void onDelete();
    void onMove(int by);
    void onImport();
    void onExport();
    void showSelection();
    // True when there is no refusal; says the refusal when there is one.
    bool noRefusal(const QString& refusal);
    bool noRefusal(const history::PoolRefusal& refusal);
    // Asks for a pool in the editor until the store takes it or the player
    // cancels; `keep` stores it and says why not.
    void editUntilKept(const QString& caption, history::Pool pool,
                       const std::function<history::PoolRefusal(history::Pool&)>& keep);

    ui_common::WindowServices m_services;
    history::PoolStore& m_store;
    std::vector<history::Pool> m_pools;
    QListWidget* m_list = nullptr;
    QLabel* m_lblStatus = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdEdit = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QPushButton* m_cmdUp = nullptr;
    QPushButton* m_cmdDown = nullptr;
    QPushButton* m_cmdImport = nullptr;
    QPushButton* m_cmdExport = nullptr;
    QPushButton* m_cmdClose = nullptr;
};

// A pool as the list and the menu show it: "Firearms (7 D6 vs 4)", or
// "7 D6 vs 4" alone for a pool saved under that name (the pool's words in
// the language spoken, ui_common::poolText).
QString poolCaption(const history::Pool& pool);

}  // namespace pools_dialog
