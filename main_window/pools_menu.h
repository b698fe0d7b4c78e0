// The main window's Pools menu: Save Pool (Ctrl+S), Manage Pools, and the
// saved pools themselves, read anew each time the menu opens (so that
// starting the program opens no file, and a pool saved from a terminal
// shows). The first nine pools have the keys Ctrl+1 to Ctrl+9, shown
// beside them as any item's key is; the keys work without the menu ever
// being opened, and each looks its pool up when pressed.
#pragma once

#include <QList>
#include <QObject>
#include <array>
#include <functional>
#include <memory>

#include "history/pool.h"
#include "ui_common/window_services.h"

class QAction;
class QMainWindow;
class QMenu;

namespace history {
class PoolStore;
}

namespace main_window {

class PoolsMenu final : public QObject {
    Q_OBJECT

  public:
    // How many pools have a key: Ctrl+1 to Ctrl+9.
    static constexpr int kPoolKeys = 9;

    // Adds the menu to `window`'s menu bar and the pools' keys to `window`.
    // `currentPool` is the pool the window would roll now, without a name.
    PoolsMenu(QMainWindow* window, ui_common::WindowServices services,
              std::function<history::Pool()> currentPool);
    ~PoolsMenu() override;

    // Sets the menu's own texts in the language spoken now.
    void retranslate();

  signals:
    // The player chose `pool`, from the menu or by its key.
    void poolChosen(const history::Pool& pool);

  private:
    void refresh();
    void onSave();
    void onManage();
    void chooseAt(int index);

    QMainWindow* m_window;
    ui_common::WindowServices m_services;
    std::function<history::Pool()> m_currentPool;
    std::unique_ptr<history::PoolStore> m_store;
    QMenu* m_menu = nullptr;
    QAction* m_save = nullptr;
    QAction* m_manage = nullptr;
    // Pool_1 to Pool_9: the window's own always, so that their keys work;
    // in the menu while there is a pool for them.
    std::array<QAction*, kPoolKeys> m_keyed = {};
    // The items made when the menu last opened: the pools past the ninth,
    // and the line that says why the pools are paused.
    QList<QAction*> m_madeForShowing;
};

}  // namespace main_window
